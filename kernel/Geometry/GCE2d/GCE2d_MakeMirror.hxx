#ifndef GCE2d_MakeMirror_HeaderFile
#define GCE2d_MakeMirror_HeaderFile

#include <GCE2d_Root.hxx>
#include <Geom2d_Transformation.hxx>
#include <gp_Lin2d.hxx>

//! The mirror of the plane in a point or a line; always done.
class GCE2d_MakeMirror : public GCE2d_Root
{
public:
  explicit GCE2d_MakeMirror(const gp_Pnt2d& thePoint);
  explicit GCE2d_MakeMirror(const gp_Ax2d& theAxis);
  explicit GCE2d_MakeMirror(const gp_Lin2d& theLine);
  GCE2d_MakeMirror(const gp_Pnt2d& thePoint, const gp_Dir2d& theDirec);

  //! The result; StdFail_NotDone "GCE2d_MakeMirror::Value() - not done" when not done.
  const quorvane::handle<Geom2d_Transformation>& Value() const;
  operator const quorvane::handle<Geom2d_Transformation>&() const { return Value(); }

private:
  quorvane::handle<Geom2d_Transformation> myResult;
};

#endif
