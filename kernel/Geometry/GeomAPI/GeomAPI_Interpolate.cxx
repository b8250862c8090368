#include <GeomAPI_Interpolate.hxx>

#include <Standard_NotImplemented.hxx>

GeomAPI_Interpolate::GeomAPI_Interpolate(const quorvane::handle<TColgp_HArray1OfPnt>& thePoints,
                                         const Standard_Boolean thePeriodic, const Standard_Real theTolerance)
{
  throw Standard_NotImplemented("GeomAPI_Interpolate::GeomAPI_Interpolate");
}

GeomAPI_Interpolate::GeomAPI_Interpolate(const quorvane::handle<TColgp_HArray1OfPnt>& thePoints,
                                         const quorvane::handle<TColStd_HArray1OfReal>& theParameters,
                                         const Standard_Boolean thePeriodic, const Standard_Real theTolerance)
{
  throw Standard_NotImplemented("GeomAPI_Interpolate::GeomAPI_Interpolate");
}

void GeomAPI_Interpolate::Perform()
{
  throw Standard_NotImplemented("GeomAPI_Interpolate::Perform");
}

const quorvane::handle<Geom_BSplineCurve>& GeomAPI_Interpolate::Curve() const
{
  throw Standard_NotImplemented("GeomAPI_Interpolate::Curve");
}
