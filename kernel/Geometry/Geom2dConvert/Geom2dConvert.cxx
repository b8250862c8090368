#include <Geom2dConvert.hxx>

#include <Standard_NotImplemented.hxx>

quorvane::handle<Geom2d_BSplineCurve>
Geom2dConvert::CurveToBSplineCurve(const quorvane::handle<Geom2d_Curve>& theC,
                                   const Convert_ParameterisationType theParameterisation)
{
  throw Standard_NotImplemented("Geom2dConvert::CurveToBSplineCurve");
}
