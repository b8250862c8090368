#include <ShapeConstruct.hxx>

#include <Standard_NotImplemented.hxx>

quorvane::handle<Geom_BSplineCurve>
ShapeConstruct::ConvertCurveToBSpline(const quorvane::handle<Geom_Curve>& theC3D, const Standard_Real theFirst,
                                      const Standard_Real theLast, const Standard_Real theTol3d,
                                      const GeomAbs_Shape theContinuity, const Standard_Integer theMaxSegments,
                                      const Standard_Integer theMaxDegree)
{
  throw Standard_NotImplemented("ShapeConstruct::ConvertCurveToBSpline");
}

quorvane::handle<Geom2d_BSplineCurve>
ShapeConstruct::ConvertCurveToBSpline(const quorvane::handle<Geom2d_Curve>& theC2D, const Standard_Real theFirst,
                                      const Standard_Real theLast, const Standard_Real theTol2d,
                                      const GeomAbs_Shape theContinuity, const Standard_Integer theMaxSegments,
                                      const Standard_Integer theMaxDegree)
{
  throw Standard_NotImplemented("ShapeConstruct::ConvertCurveToBSpline");
}
