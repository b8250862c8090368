#ifndef BRepPrimAPI_MakeBox_HeaderFile
#define BRepPrimAPI_MakeBox_HeaderFile

#include <BRepBuilderAPI_MakeShape.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <gp_Ax2.hxx>
#include <gp_Pnt.hxx>

//! A box solid: 6 planar faces (normals outwards), 12 straight edges, 8
//! vertices, each shared by its neighbours; edges carry their curves on
//! both faces. The shape is the solid. Not done for a size (or a difference
//! of corner coordinates) of Precision::Confusion() or less, NaN or
//! infinite values.
class BRepPrimAPI_MakeBox : public BRepBuilderAPI_MakeShape
{
public:
  //! Corner at the origin, sizes along X, Y, Z.
  BRepPrimAPI_MakeBox(const Standard_Real theDX, const Standard_Real theDY, const Standard_Real theDZ);
  //! Corner theP.
  BRepPrimAPI_MakeBox(const gp_Pnt& theP, const Standard_Real theDX, const Standard_Real theDY,
                      const Standard_Real theDZ);
  //! Between two opposite corners (in any order).
  BRepPrimAPI_MakeBox(const gp_Pnt& theP1, const gp_Pnt& theP2);
  //! Corner at theAxes' location, sizes along its X, Y and main directions.
  BRepPrimAPI_MakeBox(const gp_Ax2& theAxes, const Standard_Real theDX, const Standard_Real theDY,
                      const Standard_Real theDZ);

  //! StdFail_NotDone "BRepPrimAPI_MakeBox::Shell() - not done" ("...::Solid() - ...").
  const TopoDS_Shell& Shell();
  const TopoDS_Solid& Solid();
  operator TopoDS_Shell() { return Shell(); }
  operator TopoDS_Solid() { return Solid(); }

private:
  TopoDS_Shell myShell;
};

#endif
