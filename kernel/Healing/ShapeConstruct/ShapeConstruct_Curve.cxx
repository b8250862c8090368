#include <ShapeConstruct_Curve.hxx>

#include <Standard_NotImplemented.hxx>

quorvane::handle<Geom_BSplineCurve> ShapeConstruct_Curve::ConvertToBSpline(const quorvane::handle<Geom_Curve>& theC,
                                                                           const Standard_Real theFirst,
                                                                           const Standard_Real theLast,
                                                                           const Standard_Real thePrec)
{
  throw Standard_NotImplemented("ShapeConstruct_Curve::ConvertToBSpline");
}

quorvane::handle<Geom2d_BSplineCurve> ShapeConstruct_Curve::ConvertToBSpline(const quorvane::handle<Geom2d_Curve>& theC,
                                                                             const Standard_Real theFirst,
                                                                             const Standard_Real theLast,
                                                                             const Standard_Real thePrec)
{
  throw Standard_NotImplemented("ShapeConstruct_Curve::ConvertToBSpline");
}
