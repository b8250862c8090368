#ifndef BRepOffsetAPI_MakePipe_HeaderFile
#define BRepOffsetAPI_MakePipe_HeaderFile

#include <BRepBuilderAPI_MakeShape.hxx>
#include <TopoDS_Wire.hxx>

//! The pipe of a profile swept along a spine wire: one face per edge of
//! the profile (an edge or a wire), each the pipe of that edge's curve
//! along the spine with the corrected Frenet trihedron (GeomFill_Pipe),
//! within 1e-7; the profile is taken as drawn at the spine's start. The
//! spine's edges, in the wire's order, are joined into one curve first. A
//! single face is the shape; more are sewn into a shell.
//!
//! Not done (Shape() raises StdFail_NotDone): an empty or null spine or
//! profile, spine edges that do not join end to end within 1e-7, an edge
//! without a 3D curve, or a pipe that cannot be made.
class BRepOffsetAPI_MakePipe : public BRepBuilderAPI_MakeShape
{
public:
  BRepOffsetAPI_MakePipe(const TopoDS_Wire& theSpine, const TopoDS_Shape& theProfile);

  const TopoDS_Wire& Spine() const { return mySpine; }
  const TopoDS_Shape& Profile() const { return myProfile; }

private:
  TopoDS_Wire mySpine;
  TopoDS_Shape myProfile;
};

#endif
