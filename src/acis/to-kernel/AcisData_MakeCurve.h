#ifndef AcisData_MakeCurve_HeaderFile
#define AcisData_MakeCurve_HeaderFile

#include "AcisData_MakeGeometry.h"

#include <Geom_Conic.hxx>
#include <Geom_Curve.hxx>
#include <gp_XYZ.hxx>

class AcisGeom_Curve;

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


private:
  quorvane::handle<Geom_Curve> build(const quorvane::handle<AcisGeom_Curve>& theCurve);
};

#endif
