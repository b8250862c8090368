#include <BRepLib_MakeShape.hxx>

#include <Standard_NotImplemented.hxx>

const TopoDS_Shape& BRepLib_MakeShape::Shape() const
{
  throw Standard_NotImplemented("BRepLib_MakeShape::Shape");
}
