#ifndef BndLib_Add3dCurve_HeaderFile
#define BndLib_Add3dCurve_HeaderFile

#include <Adaptor3d_Curve.hxx>
#include <Bnd_Box.hxx>
#include <Geom_Curve.hxx>

//! Bounding boxes of curves, added to a box and widened by a tolerance.
//!
//! Exact (within rounding) for lines and conics: the extreme coordinates of
//! the arc in closed form. B-spline and Bezier curves (also under trimmed
//! curves): the box of their poles, each span refined by knot insertion
//! until its pole box exceeds the box of the span's points by at most 1e-3
//! of the span's size (at most 8 refinements per span); offset curves and
//! other adaptors: the boxes of the basis's refinement grown by the offset,
//! or samples bounded by the curve's derivative, so that every point of the
//! curve is inside.
//!
//! Unbounded ranges (an end with |t| of 1e100 or more): the finite part of
//! the curve is added and only the sides the curve runs off towards are
//! opened (a ray along +X opens Xmax alone; a line or a hyperbola branch
//! opens the sides of both its asymptotic directions). theTol enlarges the
//! box (Bnd_Box::Enlarge). NaN parameters or points leave the box unchanged.
class BndLib_Add3dCurve
{
public:
  //! theC over its own range.
  static void Add(const Adaptor3d_Curve& theC, const Standard_Real theTol, Bnd_Box& theB);
  //! theC over [theU1, theU2].
  static void Add(const Adaptor3d_Curve& theC, const Standard_Real theU1, const Standard_Real theU2,
                  const Standard_Real theTol, Bnd_Box& theB);
  //! The same for a curve handle (its range, or [theU1, theU2]).
  static void Add(const quorvane::handle<Geom_Curve>& theC, const Standard_Real theTol, Bnd_Box& theB);
  static void Add(const quorvane::handle<Geom_Curve>& theC, const Standard_Real theU1, const Standard_Real theU2,
                  const Standard_Real theTol, Bnd_Box& theB);
};

#endif
