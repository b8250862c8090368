#ifndef GC_MakeConicalSurface_HeaderFile
#define GC_MakeConicalSurface_HeaderFile

#include <GC_Root.hxx>
#include <Geom_ConicalSurface.hxx>
#include <gp_Lin.hxx>

//! A Geom_ConicalSurface, with the rules of gce_MakeCone (a semi-angle
//! outside (0, PI/2) in size makes it not done).
class GC_MakeConicalSurface : public GC_Root
{
public:
  GC_MakeConicalSurface(const gp_Ax2& theA2, const Standard_Real theAng, const Standard_Real theRadius);
  explicit GC_MakeConicalSurface(const gp_Cone& theC);
  GC_MakeConicalSurface(const gp_Ax1& theAxis, const gp_Pnt& theP1, const gp_Pnt& theP2);
  GC_MakeConicalSurface(const gp_Pnt& theP1, const gp_Pnt& theP2, const Standard_Real theR1, const Standard_Real theR2);

  //! The result; StdFail_NotDone "GC_MakeConicalSurface::Value() - not done" when not done.
  const quorvane::handle<Geom_ConicalSurface>& Value() const;
  operator const quorvane::handle<Geom_ConicalSurface>&() const { return Value(); }

private:
  quorvane::handle<Geom_ConicalSurface> myResult;
};

#endif
