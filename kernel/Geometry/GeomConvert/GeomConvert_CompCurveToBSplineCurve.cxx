#include <GeomConvert_CompCurveToBSplineCurve.hxx>

#include <Standard_NotImplemented.hxx>

GeomConvert_CompCurveToBSplineCurve::GeomConvert_CompCurveToBSplineCurve(
    const Convert_ParameterisationType theParameterisation)
{
  throw Standard_NotImplemented("GeomConvert_CompCurveToBSplineCurve::GeomConvert_CompCurveToBSplineCurve");
}

GeomConvert_CompCurveToBSplineCurve::GeomConvert_CompCurveToBSplineCurve(
    const quorvane::handle<Geom_BoundedCurve>& theBasisCurve, const Convert_ParameterisationType theParameterisation)
{
  throw Standard_NotImplemented("GeomConvert_CompCurveToBSplineCurve::GeomConvert_CompCurveToBSplineCurve");
}

Standard_Boolean GeomConvert_CompCurveToBSplineCurve::Add(const quorvane::handle<Geom_BoundedCurve>& theNewCurve,
                                                          const Standard_Real theTolerance,
                                                          const Standard_Boolean theAfter,
                                                          const Standard_Boolean theWithRatio,
                                                          const Standard_Integer theMinM)
{
  throw Standard_NotImplemented("GeomConvert_CompCurveToBSplineCurve::Add");
}

quorvane::handle<Geom_BSplineCurve> GeomConvert_CompCurveToBSplineCurve::BSplineCurve() const
{
  throw Standard_NotImplemented("GeomConvert_CompCurveToBSplineCurve::BSplineCurve");
}

void GeomConvert_CompCurveToBSplineCurve::Clear()
{
  throw Standard_NotImplemented("GeomConvert_CompCurveToBSplineCurve::Clear");
}
