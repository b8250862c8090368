#include <BRepPrimAPI_MakeOneAxis.hxx>

#include <Standard_NotImplemented.hxx>

const TopoDS_Face& BRepPrimAPI_MakeOneAxis::Face()
{
  throw Standard_NotImplemented("BRepPrimAPI_MakeOneAxis::Face");
}

const TopoDS_Shell& BRepPrimAPI_MakeOneAxis::Shell()
{
  throw Standard_NotImplemented("BRepPrimAPI_MakeOneAxis::Shell");
}

const TopoDS_Solid& BRepPrimAPI_MakeOneAxis::Solid()
{
  throw Standard_NotImplemented("BRepPrimAPI_MakeOneAxis::Solid");
}
