#include <ShapeAnalysis_Curve.hxx>

#include <Standard_NotImplemented.hxx>

Standard_Real ShapeAnalysis_Curve::Project(const quorvane::handle<Geom_Curve>& theC3D, const gp_Pnt& theP3D,
                                           const Standard_Real thePreci, gp_Pnt& theProj, Standard_Real& theParam,
                                           const Standard_Boolean theAdjustToEnds)
{
  throw Standard_NotImplemented("ShapeAnalysis_Curve::Project");
}

Standard_Real ShapeAnalysis_Curve::Project(const quorvane::handle<Geom_Curve>& theC3D, const gp_Pnt& theP3D,
                                           const Standard_Real thePreci, gp_Pnt& theProj, Standard_Real& theParam,
                                           const Standard_Real theCf, const Standard_Real theCl,
                                           const Standard_Boolean theAdjustToEnds)
{
  throw Standard_NotImplemented("ShapeAnalysis_Curve::Project");
}

Standard_Real ShapeAnalysis_Curve::Project(const Adaptor3d_Curve& theC3D, const gp_Pnt& theP3D,
                                           const Standard_Real thePreci, gp_Pnt& theProj, Standard_Real& theParam,
                                           const Standard_Boolean theAdjustToEnds)
{
  throw Standard_NotImplemented("ShapeAnalysis_Curve::Project");
}

Standard_Boolean ShapeAnalysis_Curve::ValidateRange(const quorvane::handle<Geom_Curve>& theCurve,
                                                    Standard_Real& theFirst, Standard_Real& theLast,
                                                    const Standard_Real thePrec)
{
  throw Standard_NotImplemented("ShapeAnalysis_Curve::ValidateRange");
}

Standard_Boolean ShapeAnalysis_Curve::IsPlanar(const quorvane::handle<Geom_Curve>& theCurve, gp_XYZ& theNormal,
                                               const Standard_Real thePreci)
{
  throw Standard_NotImplemented("ShapeAnalysis_Curve::IsPlanar");
}

Standard_Boolean ShapeAnalysis_Curve::IsPlanar(const TColgp_Array1OfPnt& thePoints, gp_XYZ& theNormal,
                                               const Standard_Real thePreci)
{
  throw Standard_NotImplemented("ShapeAnalysis_Curve::IsPlanar");
}
