#include <BRepBuilderAPI_MakeShape.hxx>

#include <StdFail_NotDone.hxx>

const TopoDS_Shape& BRepBuilderAPI_MakeShape::Shape()
{
  if (!myDone)
    throw StdFail_NotDone("BRepBuilderAPI_MakeShape::Shape() - not done");
  return myShape;
}
