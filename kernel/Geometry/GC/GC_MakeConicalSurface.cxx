#include <GC_MakeConicalSurface.hxx>

#include <StdFail_NotDone.hxx>
#include <gce_MakeCone.hxx>

namespace
{
  gce_ErrorType fromGce(const gce_MakeCone& theMaker, quorvane::handle<Geom_ConicalSurface>& theResult)
  {
    if (theMaker.IsDone())
      theResult = new Geom_ConicalSurface(theMaker.Value());
    return theMaker.Status();
  }
}

GC_MakeConicalSurface::GC_MakeConicalSurface(const gp_Ax2& theA2, const Standard_Real theAng,
                                             const Standard_Real theRadius)
{
  myStatus = fromGce(gce_MakeCone(theA2, theAng, theRadius), myResult);
}

GC_MakeConicalSurface::GC_MakeConicalSurface(const gp_Cone& theC)
{
  myStatus = fromGce(gce_MakeCone(theC, 0.0), myResult);
}

GC_MakeConicalSurface::GC_MakeConicalSurface(const gp_Ax1& theAxis, const gp_Pnt& theP1, const gp_Pnt& theP2)
{
  myStatus = fromGce(gce_MakeCone(theAxis, theP1, theP2), myResult);
}

GC_MakeConicalSurface::GC_MakeConicalSurface(const gp_Pnt& theP1, const gp_Pnt& theP2, const Standard_Real theR1,
                                             const Standard_Real theR2)
{
  myStatus = fromGce(gce_MakeCone(theP1, theP2, theR1, theR2), myResult);
}

const quorvane::handle<Geom_ConicalSurface>& GC_MakeConicalSurface::Value() const
{
  if (!IsDone())
    throw StdFail_NotDone("GC_MakeConicalSurface::Value() - not done");
  return myResult;
}
