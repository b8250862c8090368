#include <GCE2d_MakeMirror.hxx>

#include <StdFail_NotDone.hxx>

GCE2d_MakeMirror::GCE2d_MakeMirror(const gp_Pnt2d& thePoint)
: myResult(new Geom2d_Transformation())
{
  myResult->SetMirror(thePoint);
}

GCE2d_MakeMirror::GCE2d_MakeMirror(const gp_Ax2d& theAxis)
: myResult(new Geom2d_Transformation())
{
  myResult->SetMirror(theAxis);
}

GCE2d_MakeMirror::GCE2d_MakeMirror(const gp_Lin2d& theLine)
: myResult(new Geom2d_Transformation())
{
  myResult->SetMirror(theLine.Position());
}

GCE2d_MakeMirror::GCE2d_MakeMirror(const gp_Pnt2d& thePoint, const gp_Dir2d& theDirec)
: myResult(new Geom2d_Transformation())
{
  myResult->SetMirror(gp_Ax2d(thePoint, theDirec));
}

const quorvane::handle<Geom2d_Transformation>& GCE2d_MakeMirror::Value() const
{
  if (!IsDone())
    throw StdFail_NotDone("GCE2d_MakeMirror::Value() - not done");
  return myResult;
}
