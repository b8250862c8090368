#include <GeomLib.hxx>

#include <Standard_NotImplemented.hxx>

void GeomLib::BuildCurve3d(const Standard_Real theTolerance, Adaptor3d_CurveOnSurface& theCurve,
                           const Standard_Real theFirst, const Standard_Real theLast,
                           quorvane::handle<Geom_Curve>& theNewCurve, Standard_Real& theMaxDeviation,
                           Standard_Real& theAverageDeviation, const GeomAbs_Shape theContinuity,
                           const Standard_Integer theMaxDegree, const Standard_Integer theMaxSegment)
{
  throw Standard_NotImplemented("GeomLib::BuildCurve3d");
}
