#include <BRepBuilderAPI_ModifyShape.hxx>

#include <Standard_NoSuchObject.hxx>
#include <StdFail_NotDone.hxx>
#include <TopAbs.hxx>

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
