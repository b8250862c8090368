#include <GC_MakeLine.hxx>

#include <StdFail_NotDone.hxx>
#include <gce_MakeLin.hxx>

namespace
{
  gce_ErrorType fromGce(const gce_MakeLin& theMaker, quorvane::handle<Geom_Line>& theResult)
  {
    if (theMaker.IsDone())
      theResult = new Geom_Line(theMaker.Value());
    return theMaker.Status();
  }
}

GC_MakeLine::GC_MakeLine(const gp_Ax1& theA1)
{
  myStatus = fromGce(gce_MakeLin(theA1), myResult);
}

GC_MakeLine::GC_MakeLine(const gp_Lin& theL)
{
  myStatus = fromGce(gce_MakeLin(theL.Position()), myResult);
}

GC_MakeLine::GC_MakeLine(const gp_Pnt& theP, const gp_Dir& theV)
{
  myStatus = fromGce(gce_MakeLin(theP, theV), myResult);
}

GC_MakeLine::GC_MakeLine(const gp_Pnt& theP1, const gp_Pnt& theP2)
{
  myStatus = fromGce(gce_MakeLin(theP1, theP2), myResult);
}

GC_MakeLine::GC_MakeLine(const gp_Lin& theLin, const gp_Pnt& thePoint)
{
  myStatus = fromGce(gce_MakeLin(theLin, thePoint), myResult);
}

const quorvane::handle<Geom_Line>& GC_MakeLine::Value() const
{
  if (!IsDone())
    throw StdFail_NotDone("GC_MakeLine::Value() - not done");
  return myResult;
}
