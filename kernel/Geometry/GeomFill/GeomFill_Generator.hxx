#ifndef GeomFill_Generator_HeaderFile
#define GeomFill_Generator_HeaderFile

#include <GeomFill_Profiler.hxx>
#include <Geom_BSplineSurface.hxx>

//! The ruled B-spline surface through sections: the sections, in the
//! order added, become B-splines of one degree and one knot sequence
//! (the first one's parameter range); the surface runs along them in u
//! and from one to the next in v, linear between neighbours (v from 0 at
//! the first section to the number of sections less one at the last).
//! Sections of equal weights (conics of one placement, say) give the
//! exact ruled surface.
class GeomFill_Generator : public GeomFill_Profiler
{
public:
  GeomFill_Generator() = default;

  //! Builds the surface; theTolerance is the distance below which knots
  //! of the sections are taken as one.
  void Perform(double theTolerance) override;

  bool IsDone() const { return !mySurface.IsNull(); }
  //! The surface; null when fewer than two sections were given or one of
  //! them has no B-spline form.
  const quorvane::handle<Geom_BSplineSurface>& Surface() const { return mySurface; }

private:
  quorvane::handle<Geom_BSplineSurface> mySurface;
};

#endif
