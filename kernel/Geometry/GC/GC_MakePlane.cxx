#include <GC_MakePlane.hxx>

#include <Standard_NotImplemented.hxx>

GC_MakePlane::GC_MakePlane(const gp_Pln& thePl)
{
  throw Standard_NotImplemented("GC_MakePlane::GC_MakePlane");
}

GC_MakePlane::GC_MakePlane(const gp_Pnt& theP, const gp_Dir& theV)
{
  throw Standard_NotImplemented("GC_MakePlane::GC_MakePlane");
}

GC_MakePlane::GC_MakePlane(const Standard_Real theA, const Standard_Real theB, const Standard_Real theC,
                           const Standard_Real theD)
{
  throw Standard_NotImplemented("GC_MakePlane::GC_MakePlane");
}

GC_MakePlane::GC_MakePlane(const gp_Pnt& theP1, const gp_Pnt& theP2, const gp_Pnt& theP3)
{
  throw Standard_NotImplemented("GC_MakePlane::GC_MakePlane");
}

GC_MakePlane::GC_MakePlane(const gp_Pln& thePln, const gp_Pnt& thePoint)
{
  throw Standard_NotImplemented("GC_MakePlane::GC_MakePlane");
}

GC_MakePlane::GC_MakePlane(const gp_Pln& thePln, const Standard_Real theDist)
{
  throw Standard_NotImplemented("GC_MakePlane::GC_MakePlane");
}

GC_MakePlane::GC_MakePlane(const gp_Ax1& theAxis)
{
  throw Standard_NotImplemented("GC_MakePlane::GC_MakePlane");
}

const quorvane::handle<Geom_Plane>& GC_MakePlane::Value() const
{
  throw Standard_NotImplemented("GC_MakePlane::Value");
}
