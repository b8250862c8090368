#ifndef GeomInt_IntSS_HeaderFile
#define GeomInt_IntSS_HeaderFile

#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <NCollection_Sequence.hxx>
#include <gp_Pnt.hxx>
#include <gp_Pnt2d.hxx>

//! Intersection of two surfaces, in closed form for the pairs: plane and
//! plane (a line), plane and cylinder (a circle, an ellipse, two parallel
//! lines, one line where tangent), plane and sphere (a circle, a point where
//! tangent), plane and cone (a circle, an ellipse, a parabola, the two
//! hyperbola branches, the lines through the apex, the apex point), in
//! either order. Surfaces are taken through Geom_RectangularTrimmedSurface;
//! lines are cut to the bounds of both surfaces where they are finite (a
//! Geom_TrimmedCurve per piece, a closed conic cut by a bound giving its
//! arcs), unbounded directions leaving them unbounded (lines, parabolas and
//! hyperbolas of untrimmed surfaces). theTol decides tangency, parallelism
//! and coincidence (coincident surfaces give no line and are done).
//! Every other pair is searched: seeds from a subdivision of both surfaces
//! on box trees (unbounded ranges within +-1e5), each branch traced by
//! marching and interpolated by a B-spline (periodic when it closes);
//! seeds on a branch already traced are skipped. Such a pair is not done
//! when the surfaces touch at a seed, a cap of the search or the march is
//! met, or a surface is null or not finite; surfaces that do not meet are
//! done without lines.
//!
//! theApproxS1 / theApproxS2 ask for each line's curve in the parameter
//! space of the first / second surface; it is made, exactly, on planes only
//! (HasLineOnS1 / HasLineOnS2 false elsewhere). theApprox is accepted for
//! the form: the lines are exact. NbBoundaries() is 0: analytic lines are
//! never split into boundary pieces.
class GeomInt_IntSS
{
public:
  GeomInt_IntSS() = default;
  GeomInt_IntSS(const quorvane::handle<Geom_Surface>& theS1, const quorvane::handle<Geom_Surface>& theS2,
                const Standard_Real theTol, const Standard_Boolean theApprox = Standard_True,
                const Standard_Boolean theApproxS1 = Standard_False,
                const Standard_Boolean theApproxS2 = Standard_False);

  void Perform(const quorvane::handle<Geom_Surface>& theS1, const quorvane::handle<Geom_Surface>& theS2,
               const Standard_Real theTol, const Standard_Boolean theApprox = Standard_True,
               const Standard_Boolean theApproxS1 = Standard_False,
               const Standard_Boolean theApproxS2 = Standard_False);
  //! The same with a start point on each surface (U1, V1 on the first, U2,
  //! V2 on the second); the analytic pairs give every line whatever the start.
  //! Other pairs give the one branch through the start, traced by marching
  //! (corrected onto both surfaces within theTol) and interpolated by a
  //! B-spline, periodic when it closes; not done when the start is not on
  //! both surfaces, they touch there, or the march meets its caps.
  void Perform(const quorvane::handle<Geom_Surface>& theS1, const quorvane::handle<Geom_Surface>& theS2,
               const Standard_Real theTol, const Standard_Real theU1, const Standard_Real theV1,
               const Standard_Real theU2, const Standard_Real theV2, const Standard_Boolean theApprox = Standard_True,
               const Standard_Boolean theApproxS1 = Standard_False,
               const Standard_Boolean theApproxS2 = Standard_False);

  Standard_Boolean IsDone() const { return myDone; }
  //! The accessors below raise StdFail_NotDone "GeomInt_IntSS::<member>() -
  //! not done" when not done and Standard_OutOfRange "GeomInt_IntSS::<member>()
  //! - index out of range" for an index outside 1..count.
  //! The largest distance of the lines from the surfaces (0 for exact lines, up to rounding).
  Standard_Real TolReached3d() const;
  Standard_Real TolReached2d() const;
  Standard_Integer NbLines() const;
  const quorvane::handle<Geom_Curve>& Line(const Standard_Integer theIndex) const;
  Standard_Boolean HasLineOnS1(const Standard_Integer theIndex) const;
  //! Null when HasLineOnS1(theIndex) is false.
  const quorvane::handle<Geom2d_Curve>& LineOnS1(const Standard_Integer theIndex) const;
  Standard_Boolean HasLineOnS2(const Standard_Integer theIndex) const;
  const quorvane::handle<Geom2d_Curve>& LineOnS2(const Standard_Integer theIndex) const;
  Standard_Integer NbBoundaries() const;
  const quorvane::handle<Geom_Curve>& Boundary(const Standard_Integer theIndex) const;
  //! Isolated points (tangency of a plane and a sphere, a plane through a cone's apex only).
  Standard_Integer NbPoints() const;
  const gp_Pnt& Point(const Standard_Integer theIndex) const;
  //! The parameters of point theIndex on the first (theOnFirst) or second surface.
  gp_Pnt2d Pnt2d(const Standard_Integer theIndex, const Standard_Boolean theOnFirst) const;

private:
  //! The pairs solved in closed form; other pairs are not done.
  void performAnalytic(const quorvane::handle<Geom_Surface>& theS1, const quorvane::handle<Geom_Surface>& theS2,
                       const Standard_Real theTol, const Standard_Boolean theApproxS1,
                       const Standard_Boolean theApproxS2);
  //! Every branch of the other pairs, from seeds found by subdivision.
  void performSearch(const quorvane::handle<Geom_Surface>& theS1, const quorvane::handle<Geom_Surface>& theS2,
                     const Standard_Real theTol);
  //! A marched branch, without curves in the surfaces' parameter spaces.
  void addTraced(const quorvane::handle<Geom_Curve>& theBranch);
  //! No result: not done, nothing found.
  void clear();

  Standard_Boolean myDone = Standard_False;
  Standard_Real myTolReached3d = 0.0;
  Standard_Real myTolReached2d = 0.0;
  NCollection_Sequence<quorvane::handle<Geom_Curve>> myLines;
  NCollection_Sequence<quorvane::handle<Geom2d_Curve>> myLinesOnS1;
  NCollection_Sequence<quorvane::handle<Geom2d_Curve>> myLinesOnS2;
  NCollection_Sequence<quorvane::handle<Geom_Curve>> myBoundaries;
  NCollection_Sequence<gp_Pnt> myPoints;
  NCollection_Sequence<gp_Pnt2d> myPoints2d1;
  NCollection_Sequence<gp_Pnt2d> myPoints2d2;
};

#endif
