#include <Approx_Curve3d.hxx>

#include <Standard_NotImplemented.hxx>

Approx_Curve3d::Approx_Curve3d(const quorvane::handle<Adaptor3d_HCurve>& theCurve, const Standard_Real theTol3d,
                               const GeomAbs_Shape theOrder, const Standard_Integer theMaxSegments,
                               const Standard_Integer theMaxDegree)
{
  throw Standard_NotImplemented("Approx_Curve3d::Approx_Curve3d");
}
