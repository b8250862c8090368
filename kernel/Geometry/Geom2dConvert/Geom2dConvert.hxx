#ifndef Geom2dConvert_HeaderFile
#define Geom2dConvert_HeaderFile

#include <Convert_ParameterisationType.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Curve.hxx>

//! Conversion of plane curves into B-splines, with the rules of GeomConvert.
class Geom2dConvert
{
public:
  //! As GeomConvert::CurveToBSplineCurve; texts "Geom2dConvert: ...".
  static quorvane::handle<Geom2d_BSplineCurve>
  CurveToBSplineCurve(const quorvane::handle<Geom2d_Curve>& theC,
                      const Convert_ParameterisationType theParameterisation = Convert_TgtThetaOver2);
};

#endif
