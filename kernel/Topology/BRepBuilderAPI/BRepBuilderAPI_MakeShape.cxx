#include <BRepBuilderAPI_MakeShape.hxx>

#include <Standard_NotImplemented.hxx>

const TopoDS_Shape& BRepBuilderAPI_MakeShape::Shape()
{
  throw Standard_NotImplemented("BRepBuilderAPI_MakeShape::Shape");
}
