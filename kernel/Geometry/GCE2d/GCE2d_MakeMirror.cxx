#include <GCE2d_MakeMirror.hxx>

#include <Standard_NotImplemented.hxx>

GCE2d_MakeMirror::GCE2d_MakeMirror(const gp_Pnt2d& thePoint)
{
  throw Standard_NotImplemented("GCE2d_MakeMirror::GCE2d_MakeMirror");
}

GCE2d_MakeMirror::GCE2d_MakeMirror(const gp_Ax2d& theAxis)
{
  throw Standard_NotImplemented("GCE2d_MakeMirror::GCE2d_MakeMirror");
}

GCE2d_MakeMirror::GCE2d_MakeMirror(const gp_Lin2d& theLine)
{
  throw Standard_NotImplemented("GCE2d_MakeMirror::GCE2d_MakeMirror");
}

GCE2d_MakeMirror::GCE2d_MakeMirror(const gp_Pnt2d& thePoint, const gp_Dir2d& theDirec)
{
  throw Standard_NotImplemented("GCE2d_MakeMirror::GCE2d_MakeMirror");
}

const quorvane::handle<Geom2d_Transformation>& GCE2d_MakeMirror::Value() const
{
  throw Standard_NotImplemented("GCE2d_MakeMirror::Value");
}
