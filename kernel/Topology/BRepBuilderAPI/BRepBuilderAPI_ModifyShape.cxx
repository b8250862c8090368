#include <BRepBuilderAPI_ModifyShape.hxx>

#include <Standard_NoSuchObject.hxx>
#include <StdFail_NotDone.hxx>
#include <TopAbs.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>

const TopoDS_Shape& BRepBuilderAPI_ModifyShape::ModifiedShape(const TopoDS_Shape& theS) const
{
  if (!myDone)
    throw StdFail_NotDone("BRepBuilderAPI_ModifyShape::ModifiedShape() - not done");
  const TopoDS_Shape* aFound = theS.IsNull() ? nullptr : myModified.Seek(theS.Oriented(TopAbs_FORWARD));
  if (aFound == nullptr)
    throw Standard_NoSuchObject("BRepBuilderAPI_ModifyShape::ModifiedShape() - not a sub-shape of the original");
  // A copy may be turned over (a face under a mirror): its orientation composes with theS's.
  myResult = aFound->Oriented(TopAbs::Compose(aFound->Orientation(), theS.Orientation()));
  return myResult;
}

const TopTools_ListOfShape& BRepBuilderAPI_ModifyShape::Modified(const TopoDS_Shape& theS) const
{
  myList.Clear();
  if (myDone && !theS.IsNull() && myModified.IsBound(theS.Oriented(TopAbs_FORWARD)))
    myList.Append(ModifiedShape(theS));
  return myList;
}

void BRepBuilderAPI_ModifyShape::bindSubShapes(const TopoDS_Shape& theS,
                                               const std::function<TopoDS_Shape(const TopoDS_Shape&)>& theImage)
{
  TopTools_IndexedMapOfShape aSubShapes;
  TopExp::MapShapes(theS, aSubShapes);
  for (Standard_Integer i = 1; i <= aSubShapes.Extent(); ++i)
  {
    const TopoDS_Shape aSub = aSubShapes(i).Oriented(TopAbs_FORWARD);
    myModified.Bind(aSub, theImage(aSub));
  }
}
