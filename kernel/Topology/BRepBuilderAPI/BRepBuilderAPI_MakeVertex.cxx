#include <BRepBuilderAPI_MakeVertex.hxx>

#include <Standard_NotImplemented.hxx>

BRepBuilderAPI_MakeVertex::BRepBuilderAPI_MakeVertex(const gp_Pnt& theP)
{
  throw Standard_NotImplemented("BRepBuilderAPI_MakeVertex::BRepBuilderAPI_MakeVertex");
}

const TopoDS_Vertex& BRepBuilderAPI_MakeVertex::Vertex()
{
  throw Standard_NotImplemented("BRepBuilderAPI_MakeVertex::Vertex");
}
