#include <BRepBuilderAPI_FindPlane.hxx>

#include <Standard_NotImplemented.hxx>

BRepBuilderAPI_FindPlane::BRepBuilderAPI_FindPlane(const TopoDS_Shape& theS, const Standard_Real theTol)
{
  throw Standard_NotImplemented("BRepBuilderAPI_FindPlane::BRepBuilderAPI_FindPlane");
}

void BRepBuilderAPI_FindPlane::Init(const TopoDS_Shape& theS, const Standard_Real theTol)
{
  throw Standard_NotImplemented("BRepBuilderAPI_FindPlane::Init");
}
