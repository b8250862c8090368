#include <GC_MakePlane.hxx>

#include <StdFail_NotDone.hxx>
#include <gce_MakePln.hxx>

namespace
{
  gce_ErrorType fromGce(const gce_MakePln& theMaker, quorvane::handle<Geom_Plane>& theResult)
  {
    if (theMaker.IsDone())
      theResult = new Geom_Plane(theMaker.Value());
    return theMaker.Status();
  }
}

GC_MakePlane::GC_MakePlane(const gp_Pln& thePl)
{
  myStatus = fromGce(gce_MakePln(thePl, thePl.Location()), myResult);
}

GC_MakePlane::GC_MakePlane(const gp_Pnt& theP, const gp_Dir& theV)
{
  myStatus = fromGce(gce_MakePln(theP, theV), myResult);
}

GC_MakePlane::GC_MakePlane(const Standard_Real theA, const Standard_Real theB, const Standard_Real theC,
                           const Standard_Real theD)
{
  myStatus = fromGce(gce_MakePln(theA, theB, theC, theD), myResult);
}

GC_MakePlane::GC_MakePlane(const gp_Pnt& theP1, const gp_Pnt& theP2, const gp_Pnt& theP3)
{
  myStatus = fromGce(gce_MakePln(theP1, theP2, theP3), myResult);
}

GC_MakePlane::GC_MakePlane(const gp_Pln& thePln, const gp_Pnt& thePoint)
{
  myStatus = fromGce(gce_MakePln(thePln, thePoint), myResult);
}

GC_MakePlane::GC_MakePlane(const gp_Pln& thePln, const Standard_Real theDist)
{
  myStatus = fromGce(gce_MakePln(thePln, theDist), myResult);
}

GC_MakePlane::GC_MakePlane(const gp_Ax1& theAxis)
{
  myStatus = fromGce(gce_MakePln(theAxis), myResult);
}

const quorvane::handle<Geom_Plane>& GC_MakePlane::Value() const
{
  if (!IsDone())
    throw StdFail_NotDone("GC_MakePlane::Value() - not done");
  return myResult;
}
