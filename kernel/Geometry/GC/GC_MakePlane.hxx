#ifndef GC_MakePlane_HeaderFile
#define GC_MakePlane_HeaderFile

#include <GC_Root.hxx>
#include <Geom_Plane.hxx>

//! A Geom_Plane, with the rules of gce_MakePln.
class GC_MakePlane : public GC_Root
{
public:
  explicit GC_MakePlane(const gp_Pln& thePl);
  GC_MakePlane(const gp_Pnt& theP, const gp_Dir& theV);
  GC_MakePlane(const Standard_Real theA, const Standard_Real theB, const Standard_Real theC, const Standard_Real theD);
  GC_MakePlane(const gp_Pnt& theP1, const gp_Pnt& theP2, const gp_Pnt& theP3);
  GC_MakePlane(const gp_Pln& thePln, const gp_Pnt& thePoint);
  GC_MakePlane(const gp_Pln& thePln, const Standard_Real theDist);
  explicit GC_MakePlane(const gp_Ax1& theAxis);

  //! The result; StdFail_NotDone "GC_MakePlane::Value() - not done" when not done.
  const quorvane::handle<Geom_Plane>& Value() const;
  operator const quorvane::handle<Geom_Plane>&() const { return Value(); }

private:
  quorvane::handle<Geom_Plane> myResult;
};

#endif
