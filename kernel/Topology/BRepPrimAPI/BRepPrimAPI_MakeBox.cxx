#include <BRepPrimAPI_MakeBox.hxx>

#include <Standard_NotImplemented.hxx>

BRepPrimAPI_MakeBox::BRepPrimAPI_MakeBox(const Standard_Real theDX, const Standard_Real theDY,
                                         const Standard_Real theDZ)
{
  throw Standard_NotImplemented("BRepPrimAPI_MakeBox::BRepPrimAPI_MakeBox");
}

BRepPrimAPI_MakeBox::BRepPrimAPI_MakeBox(const gp_Pnt& theP, const Standard_Real theDX, const Standard_Real theDY,
                                         const Standard_Real theDZ)
{
  throw Standard_NotImplemented("BRepPrimAPI_MakeBox::BRepPrimAPI_MakeBox");
}

BRepPrimAPI_MakeBox::BRepPrimAPI_MakeBox(const gp_Pnt& theP1, const gp_Pnt& theP2)
{
  throw Standard_NotImplemented("BRepPrimAPI_MakeBox::BRepPrimAPI_MakeBox");
}

BRepPrimAPI_MakeBox::BRepPrimAPI_MakeBox(const gp_Ax2& theAxes, const Standard_Real theDX, const Standard_Real theDY,
                                         const Standard_Real theDZ)
{
  throw Standard_NotImplemented("BRepPrimAPI_MakeBox::BRepPrimAPI_MakeBox");
}

const TopoDS_Shell& BRepPrimAPI_MakeBox::Shell()
{
  throw Standard_NotImplemented("BRepPrimAPI_MakeBox::Shell");
}

const TopoDS_Solid& BRepPrimAPI_MakeBox::Solid()
{
  throw Standard_NotImplemented("BRepPrimAPI_MakeBox::Solid");
}
