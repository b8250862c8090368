#ifndef BRepPrimAPI_MakeOneAxis_HeaderFile
#define BRepPrimAPI_MakeOneAxis_HeaderFile

#include <BRepBuilderAPI_MakeShape.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <Geom_Surface.hxx>
#include <gp_Ax2.hxx>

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

  //! Makes the solid whose lateral face is theLateral (placed on theAxes)
  //! over [0, theAngle] x [theV1, theV2]; not done when it cannot be made.
  void build(const quorvane::handle<Geom_Surface>& theLateral, const gp_Ax2& theAxes, const Standard_Real theAngle,
             const Standard_Real theV1, const Standard_Real theV2);
  //! Whether theAngle is a sector's angle in (Precision::Angular(), 2 PI].
  static Standard_Boolean isAngle(const Standard_Real theAngle);

  TopoDS_Face myLateral;
  TopoDS_Shell myShell;
};

#endif
