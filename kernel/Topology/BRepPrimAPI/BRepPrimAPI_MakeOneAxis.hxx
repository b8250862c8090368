#ifndef BRepPrimAPI_MakeOneAxis_HeaderFile
#define BRepPrimAPI_MakeOneAxis_HeaderFile

#include <BRepBuilderAPI_MakeShape.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>

//! Base of the solids of revolution about the main axis of a gp_Ax2
//! (cylinder, cone, sphere): the lateral face on the elementary surface
//! placed on that system, the seam where the angle starts (on X), discs
//! closing the ends, and with an angle below 2 PI two planar faces closing
//! the sector. Faces point outwards; edges carry their curves on every face
//! they bound (two on the seam). The shape is the solid.
class BRepPrimAPI_MakeOneAxis : public BRepBuilderAPI_MakeShape
{
public:
  //! The lateral face; StdFail_NotDone "BRepPrimAPI_MakeOneAxis::Face() - not done"
  //! ("...::Shell() - ...", "...::Solid() - ...").
  const TopoDS_Face& Face();
  const TopoDS_Shell& Shell();
  const TopoDS_Solid& Solid();
  operator TopoDS_Face() { return Face(); }
  operator TopoDS_Shell() { return Shell(); }
  operator TopoDS_Solid() { return Solid(); }

protected:
  BRepPrimAPI_MakeOneAxis() = default;

  TopoDS_Face myLateral;
  TopoDS_Shell myShell;
};

#endif
