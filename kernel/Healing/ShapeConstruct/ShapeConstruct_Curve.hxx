#ifndef ShapeConstruct_Curve_HeaderFile
#define ShapeConstruct_Curve_HeaderFile

#include <Geom2d_BSplineCurve.hxx>
#include <Geom_BSplineCurve.hxx>

//! Curve conversions used by translators.
class ShapeConstruct_Curve
{
public:
  ShapeConstruct_Curve() = default;

  //! theC over [theFirst, theLast] as a B-spline within thePrec:
  //! ShapeConstruct::ConvertCurveToBSpline with C1, 9 segments of degree at
  //! most 9, then more segments (up to 1000) while the error exceeds
  //! thePrec. Null under the same conditions.
  static quorvane::handle<Geom_BSplineCurve> ConvertToBSpline(const quorvane::handle<Geom_Curve>& theC,
                                                             const Standard_Real theFirst,
                                                             const Standard_Real theLast,
                                                             const Standard_Real thePrec);
  static quorvane::handle<Geom2d_BSplineCurve> ConvertToBSpline(const quorvane::handle<Geom2d_Curve>& theC,
                                                               const Standard_Real theFirst,
                                                               const Standard_Real theLast,
                                                               const Standard_Real thePrec);
};

#endif
