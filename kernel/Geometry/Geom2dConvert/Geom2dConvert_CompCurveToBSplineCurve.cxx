#include <Geom2dConvert_CompCurveToBSplineCurve.hxx>

#include <Standard_NotImplemented.hxx>

Geom2dConvert_CompCurveToBSplineCurve::Geom2dConvert_CompCurveToBSplineCurve(
    const Convert_ParameterisationType theParameterisation)
{
  throw Standard_NotImplemented("Geom2dConvert_CompCurveToBSplineCurve::Geom2dConvert_CompCurveToBSplineCurve");
}

Geom2dConvert_CompCurveToBSplineCurve::Geom2dConvert_CompCurveToBSplineCurve(
    const quorvane::handle<Geom2d_BoundedCurve>& theBasisCurve, const Convert_ParameterisationType theParameterisation)
{
  throw Standard_NotImplemented("Geom2dConvert_CompCurveToBSplineCurve::Geom2dConvert_CompCurveToBSplineCurve");
}

Standard_Boolean Geom2dConvert_CompCurveToBSplineCurve::Add(const quorvane::handle<Geom2d_BoundedCurve>& theNewCurve,
                                                            const Standard_Real theTolerance,
                                                            const Standard_Boolean theAfter,
                                                            const Standard_Boolean theWithRatio,
                                                            const Standard_Integer theMinM)
{
  throw Standard_NotImplemented("Geom2dConvert_CompCurveToBSplineCurve::Add");
}

quorvane::handle<Geom2d_BSplineCurve> Geom2dConvert_CompCurveToBSplineCurve::BSplineCurve() const
{
  throw Standard_NotImplemented("Geom2dConvert_CompCurveToBSplineCurve::BSplineCurve");
}

void Geom2dConvert_CompCurveToBSplineCurve::Clear()
{
  throw Standard_NotImplemented("Geom2dConvert_CompCurveToBSplineCurve::Clear");
}
