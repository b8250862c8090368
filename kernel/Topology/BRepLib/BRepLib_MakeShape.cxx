#include <BRepLib_MakeShape.hxx>

#include <StdFail_NotDone.hxx>

const TopoDS_Shape& BRepLib_MakeShape::Shape() const
{
  if (!myDone)
    throw StdFail_NotDone("BRepLib_MakeShape::Shape() - not done");
  return myShape;
}
