#ifndef GeomFill_Pipe_HeaderFile
#define GeomFill_Pipe_HeaderFile

#include <Adaptor3d_HCurve.hxx>
#include <GeomAbs_Shape.hxx>
#include <GeomFill_Trihedron.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>

//! A pipe: a surface swept by a section along a path, U along the section,
//! V along the path with the path's own parameter.
//!
//! - A section carried with the fixed trihedron (GeomFill_IsFixed): the
//!   section as drawn, moved by the path's displacement. It is taken to be
//!   drawn at the path's first point; an unbounded path has no first point,
//!   and the section is then at the path point nearest the section's start.
//!   Along a line the pipe is the exact linear extrusion of the section
//!   (trimmed in V to a bounded path); along any other path, a B-spline
//!   surface.
//! - A section carried with a turning trihedron: the section as drawn at
//!   the path's first point, turned with the frame of the path's tangent.
//!   The corrected Frenet frame (GeomFill_IsCorrectedFrenet) turns
//!   without twisting about the tangent (the rotation-minimising frame,
//!   GeomFill_RotationMinimisingFrame: a table of steps in each of the
//!   path's spans, smooth between them); the Frenet frame
//!   (GeomFill_IsFrenet) follows the tangent, principal normal and
//!   binormal and is not done where the path has no curvature. Along a
//!   line both are the fixed trihedron's exact extrusion.
//! - A tube of radius R: the circle of radius R about the path's first
//!   point, in the plane normal to the path there, carried with the
//!   corrected Frenet frame. U is the circle's parameter.
//! - A section guided by a curve: the section turns with the path's
//!   tangent and with the direction from the path point towards the
//!   guide's point, which is where the guide crosses the plane normal to
//!   the path, or by arc length the guide's point at the fraction of the
//!   guide's length that the path point is of the path's.
//! - A rolling ball of radius R between two contact curves: at each path
//!   point P (the ball's centre) the section is the arc of radius R about P
//!   in the plane of P and the two contact points, from the ray towards the
//!   first to the ray towards the second, the shorter way (less than half a
//!   turn). The contact points are taken at the fraction of their curves'
//!   ranges at which P is in the path's range, so contact curves that share
//!   the path's range are read at the path's parameter; contact curves
//!   unbounded both ways (whole lines) are read at the path's parameter.
//!   A B-spline surface.
//!
//! B-spline pipes are sweeps approximated by Approx_SweepApproximation
//! within the tolerance given; sections are one rational span of degree 6
//! (the rolling ball) or the section's own B-spline form. Not done, without
//! a surface: null curves, a radius that is not positive or not finite, a
//! path without a bounded range (other than a line), contact curves
//! unbounded at one end only, a path or contact points where the section
//! has no plane (contact points at P or on one line through it), a section without a B-spline form, a polynomial surface
//! asked of a rational section, a frame that cannot be made somewhere (no
//! curvature for Frenet, a guide point on the path's tangent), a guided
//! section asked to rotate (not built), or an approximation that misses
//! the tolerance within its caps (at most 10,000 segments).
class GeomFill_Pipe
{
public:
  //! theSection along thePath with theOption.
  GeomFill_Pipe(const quorvane::handle<Geom_Curve>& thePath, const quorvane::handle<Geom_Curve>& theSection,
                const GeomFill_Trihedron theOption = GeomFill_IsCorrectedFrenet);
  //! The tube of theRadius about thePath.
  GeomFill_Pipe(const quorvane::handle<Geom_Curve>& thePath, const Standard_Real theRadius);
  //! theSection along thePath turned towards theGuide; theByArcLength
  //! pairs path and guide points by their arc lengths, theRotation (a
  //! further turn of the section with the guide) is not built.
  GeomFill_Pipe(const quorvane::handle<Geom_Curve>& thePath, const quorvane::handle<Adaptor3d_HCurve>& theGuide,
                const quorvane::handle<Geom_Curve>& theSection, const Standard_Boolean theByArcLength,
                const Standard_Boolean theRotation);
  //! The rolling ball of theRadius about thePath between theCurve1 and theCurve2.
  GeomFill_Pipe(const quorvane::handle<Geom_Curve>& thePath, const quorvane::handle<Geom_Curve>& theCurve1,
                const quorvane::handle<Geom_Curve>& theCurve2, const Standard_Real theRadius);

  //! Builds within 1e-4, joins C1, at most degree 11 and 30 segments. V
  //! always follows the path's parameter (theWithParameters changes nothing).
  void Perform(const Standard_Boolean theWithParameters = Standard_False,
               const Standard_Boolean thePolynomial = Standard_False);
  //! Builds within theTol, joins keeping theContinuity, at most theMaxDegree
  //! and theMaxSegments.
  void Perform(const Standard_Real theTol, const Standard_Boolean thePolynomial,
               const GeomAbs_Shape theContinuity = GeomAbs_C1, const Standard_Integer theMaxDegree = 11,
               const Standard_Integer theMaxSegments = 30);

  Standard_Boolean IsDone() const { return myDone; }
  //! The surface; null when not done.
  const quorvane::handle<Geom_Surface>& Surface() const { return mySurface; }
  //! The approximation's error bound (0 for exact pipes).
  Standard_Real ErrorOnSurf() const { return myError; }

private:
  enum class Kind
  {
    Section,
    Tube,
    Guided,
    RollingBall
  };

  Kind myKind;
  quorvane::handle<Geom_Curve> myPath;
  quorvane::handle<Geom_Curve> mySection;
  quorvane::handle<Geom_Curve> myCurve1;
  quorvane::handle<Geom_Curve> myCurve2;
  quorvane::handle<Adaptor3d_HCurve> myGuide;
  Standard_Boolean myByArcLength = Standard_False;
  Standard_Boolean myRotation = Standard_False;
  Standard_Real myRadius = 0.0;
  GeomFill_Trihedron myOption = GeomFill_IsCorrectedFrenet;
  Standard_Boolean myDone = Standard_False;
  quorvane::handle<Geom_Surface> mySurface;
  Standard_Real myError = 0.0;
};

#endif
