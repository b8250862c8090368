#ifndef StdPrs_DeflectionCurve_HeaderFile
#define StdPrs_DeflectionCurve_HeaderFile

#include <Geom_Curve.hxx>
#include <Prs3d_Drawer.hxx>
#include <Prs3d_Presentation.hxx>
#include <TColgp_SequenceOfPnt.hxx>

//! Draws curves as polylines within the drawer's chordal and angular deflections.
class StdPrs_DeflectionCurve
{
public:
  //! Adds the curve over its parameter range (limited to the drawer's
  //! maximal parameter value) to a new group with the drawer's line aspect,
  //! when theDrawCurve; returns the points in theCurvePoints either way.
  static void Add(const quorvane::handle<Prs3d_Presentation>& thePrs,
                  const quorvane::handle<Geom_Curve>& theCurve,
                  const quorvane::handle<Prs3d_Drawer>& theDrawer,
                  TColgp_SequenceOfPnt& theCurvePoints,
                  Standard_Boolean theDrawCurve = Standard_True);

  static void Add(const quorvane::handle<Prs3d_Presentation>& thePrs,
                  const quorvane::handle<Geom_Curve>& theCurve,
                  const quorvane::handle<Prs3d_Drawer>& theDrawer,
                  Standard_Boolean theDrawCurve = Standard_True);

  //! The same over [theU1, theU2].
  static void Add(const quorvane::handle<Prs3d_Presentation>& thePrs,
                  const quorvane::handle<Geom_Curve>& theCurve,
                  Standard_Real theU1, Standard_Real theU2,
                  const quorvane::handle<Prs3d_Drawer>& theDrawer,
                  TColgp_SequenceOfPnt& theCurvePoints,
                  Standard_Boolean theDrawCurve = Standard_True);

  //! Samples the curve over [theU1, theU2] so that no chord deviates more
  //! than theDeflection from the curve at its middle and consecutive chords
  //! turn by at most theAngle; theCurvePoints receives the points.
  static void Sample(const quorvane::handle<Geom_Curve>& theCurve,
                     Standard_Real theU1, Standard_Real theU2,
                     Standard_Real theDeflection, Standard_Real theAngle,
                     TColgp_SequenceOfPnt& theCurvePoints);

  //! The chordal deflection the drawer asks for this curve over [theU1, theU2].
  static Standard_Real Deflection(const quorvane::handle<Geom_Curve>& theCurve,
                                  Standard_Real theU1, Standard_Real theU2,
                                  const quorvane::handle<Prs3d_Drawer>& theDrawer);
};

#endif
