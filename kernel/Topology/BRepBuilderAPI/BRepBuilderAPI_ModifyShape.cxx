#include <BRepBuilderAPI_ModifyShape.hxx>

#include <Standard_NotImplemented.hxx>

const TopoDS_Shape& BRepBuilderAPI_ModifyShape::ModifiedShape(const TopoDS_Shape& theS) const
{
  throw Standard_NotImplemented("BRepBuilderAPI_ModifyShape::ModifiedShape");
}
