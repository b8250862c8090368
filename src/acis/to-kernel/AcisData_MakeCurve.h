#ifndef AcisData_MakeCurve_HeaderFile
#define AcisData_MakeCurve_HeaderFile

#include "AcisData_MakeGeometry.h"

#include <Geom_BSplineCurve.hxx>
#include <Geom_Conic.hxx>
#include <Geom_Curve.hxx>
#include <gp_XYZ.hxx>

class AcisGeom_Curve;
class AcisOther_Bs3CurveDef;
class TColStd_HArray1OfReal;

//! Translates ACIS curves into kernel curves: straights into lines,
//! ellipses into circles or ellipses, trimmed to their range when both
//! ends are set.
class AcisData_MakeCurve : public AcisData_MakeGeometry
{
public:
  using AcisData_MakeGeometry::AcisData_MakeGeometry;
  explicit AcisData_MakeCurve(const AcisData_MakeGeometry& theContext) : AcisData_MakeGeometry(theContext) {}

  //! The kernel curve of theCurve; null when it cannot be translated (the
  //! process then holds a fail on it, except for an unread record).
  quorvane::handle<Geom_Curve> Build(const quorvane::handle<AcisGeom_Curve>& theCurve);

  //! The circle or ellipse of an ACIS ellipse's fields, scaled by theFactor;
  //! null for a zero major axis or a ratio that is not positive. Raises the
  //! kernel's construction error for a normal along the major axis.
  static quorvane::handle<Geom_Conic> MakeConic(const gp_XYZ& theCentre, const gp_XYZ& theNormal, const gp_XYZ& theMajor,
                                                double theRatio, double theFactor);


  //! The kernel B-spline of a stored curve: end multiplicities one more
  //! than stored for an open curve, the repeated last pole left out of a
  //! periodic one, poles scaled; null when the block holds no curve.
  quorvane::handle<Geom_BSplineCurve> BuildApproxCurve(const quorvane::handle<AcisOther_Bs3CurveDef>& theData);

  //! Makes theKnots strictly increasing in place: a knot not above the one
  //! before it by more than a unit in the last place of that one becomes
  //! it plus two such units. True when a knot changed.
  static bool FixKnots(const quorvane::handle<TColStd_HArray1OfReal>& theKnots);

private:
  //! An intcurve from the B-spline its subtype stores in full.
  quorvane::handle<Geom_Curve> intCurve(const quorvane::handle<AcisGeom_Curve>& theCurve);
  quorvane::handle<Geom_Curve> build(const quorvane::handle<AcisGeom_Curve>& theCurve);
};

#endif
