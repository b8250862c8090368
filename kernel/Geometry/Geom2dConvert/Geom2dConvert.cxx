#include <Geom2dConvert.hxx>

#include <Convert_CurveToBSpline.pxx>
#include <Geom2dConvert_Traits.pxx>

quorvane::handle<Geom2d_BSplineCurve>
Geom2dConvert::CurveToBSplineCurve(const quorvane::handle<Geom2d_Curve>& theC,
                                   const Convert_ParameterisationType theParameterisation)
{
  return Convert_CurveToBSpline<Geom2dConvert_Traits>::Convert(theC, theParameterisation);
}
