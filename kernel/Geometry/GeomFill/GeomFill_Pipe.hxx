#ifndef GeomFill_Pipe_HeaderFile
#define GeomFill_Pipe_HeaderFile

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
//! - A rolling ball of radius R between two contact curves: at each path
//!   point P (the ball's centre) the section is the arc of radius R about P
//!   in the plane of P and the two contact points, from the ray towards the
//!   first to the ray towards the second, the shorter way (less than half a
//!   turn). The contact points are taken at the fraction of their curves'
//!   ranges at which P is in the path's range, so contact curves that share
//!   the path's range are read at the path's parameter. A B-spline surface.
//!
//! B-spline pipes are sweeps approximated by Approx_SweepApproximation
//! within the tolerance given; sections are one rational span of degree 6
//! (the rolling ball) or the section's own B-spline form. Not done, without
//! a surface: null curves, a radius that is not positive or not finite, a
//! path without a bounded range (other than a line), a path or contact
//! points where the section has no plane (contact points at P or on one
//! line through it), a section without a B-spline form, a polynomial surface
//! asked of a rational section, the trihedron not built, or an approximation
//! that misses the tolerance within its caps (at most 10,000 segments).
class GeomFill_Pipe
{
public:
  //! theSection along thePath with theOption.
  GeomFill_Pipe(const quorvane::handle<Geom_Curve>& thePath, const quorvane::handle<Geom_Curve>& theSection,
                const GeomFill_Trihedron theOption = GeomFill_IsCorrectedFrenet);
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
    RollingBall
  };

  Kind myKind;
  quorvane::handle<Geom_Curve> myPath;
  quorvane::handle<Geom_Curve> mySection;
  quorvane::handle<Geom_Curve> myCurve1;
  quorvane::handle<Geom_Curve> myCurve2;
  Standard_Real myRadius = 0.0;
  GeomFill_Trihedron myOption = GeomFill_IsCorrectedFrenet;
  Standard_Boolean myDone = Standard_False;
  quorvane::handle<Geom_Surface> mySurface;
  Standard_Real myError = 0.0;
};

#endif
