#include <ShapeBuild_ReShape.hxx>

#include <TopoDS_Builder.hxx>
#include <TopoDS_Iterator.hxx>

#include <vector>

namespace
{
  //! The record key of a shape: its TShape, unplaced and FORWARD.
  TopoDS_Shape keyOf(const TopoDS_Shape& theShape)
  {
    return theShape.Located(TopLoc_Location()).Oriented(TopAbs_FORWARD);
  }

  //! theStored (a replacement of the unplaced FORWARD key) placed and
  //! oriented as theUse is.
  TopoDS_Shape placedAs(const TopoDS_Shape& theStored, const TopoDS_Shape& theUse)
  {
    if (theStored.IsNull())
      return theStored;
    TopoDS_Shape aResult = theStored.Moved(theUse.Location());
    aResult.Compose(theUse.Orientation());
    return aResult;
  }
}

ShapeBuild_ReShape::ShapeBuild_ReShape() {}

void ShapeBuild_ReShape::Clear()
{
  myMap.Clear();
}

void ShapeBuild_ReShape::Replace(const TopoDS_Shape& theOld, const TopoDS_Shape& theNew)
{
  if (theOld.IsNull())
    return;
  // Store what the FORWARD unplaced TShape becomes: undo theOld's own
  // placement and orientation on theNew.
  TopoDS_Shape aStored = theNew;
  if (!aStored.IsNull())
  {
    aStored = aStored.Moved(theOld.Location().Inverted());
    aStored.Compose(theOld.Orientation());
  }
  myMap.Bind(keyOf(theOld), aStored);
}

void ShapeBuild_ReShape::Remove(const TopoDS_Shape& theShape)
{
  Replace(theShape, TopoDS_Shape());
}

Standard_Boolean ShapeBuild_ReShape::IsRecorded(const TopoDS_Shape& theShape) const
{
  return !theShape.IsNull() && myMap.IsBound(keyOf(theShape));
}

TopoDS_Shape ShapeBuild_ReShape::Value(const TopoDS_Shape& theShape) const
{
  TopoDS_Shape aCurrent = theShape;
  // A chain visits each record at most once unless it cycles; the bound
  // turns a cycle into "stop where we are" instead of a hang.
  for (Standard_Integer aStep = 0; aStep <= myMap.Extent(); ++aStep)
  {
    if (aCurrent.IsNull())
      return aCurrent;
    const TopoDS_Shape* aStored = myMap.Seek(keyOf(aCurrent));
    if (aStored == nullptr)
      return aCurrent;
    const TopoDS_Shape aNext = placedAs(*aStored, aCurrent);
    if (!aNext.IsNull() && aNext.IsPartner(aCurrent))
      return aNext;
    aCurrent = aNext;
  }
  return aCurrent;
}

TopoDS_Shape ShapeBuild_ReShape::Apply(const TopoDS_Shape& theShape, const TopAbs_ShapeEnum theUntil)
{
  if (theShape.IsNull())
    return theShape;
  if (IsRecorded(theShape))
    return Value(theShape);
  const TopAbs_ShapeEnum aType = theShape.ShapeType();
  if (theUntil != TopAbs_SHAPE && aType >= theUntil)
    return theShape;

  // Children are kept as they sit in the TShape (relative placement), so
  // the rebuilt TShape can be used wherever the old one was.
  const TopoDS_Shape aBody = keyOf(theShape);
  std::vector<TopoDS_Shape> aChildren;
  Standard_Boolean isChanged = Standard_False;
  for (TopoDS_Iterator anIt(aBody, Standard_False, Standard_False); anIt.More(); anIt.Next())
  {
    const TopoDS_Shape& aChild = anIt.Value();
    const TopoDS_Shape aNew = Apply(aChild, theUntil);
    if (aNew.IsNull() || !aNew.IsEqual(aChild))
      isChanged = Standard_True;
    if (!aNew.IsNull())
      aChildren.push_back(aNew);
  }
  if (!isChanged)
    return theShape;

  TopoDS_Shape aNewBody = aBody.EmptyCopied();
  TopoDS_Builder aBuilder;
  aNewBody.Free(Standard_True);
  std::vector<TopoDS_Shape> anOld;
  for (TopoDS_Iterator anIt(aNewBody, Standard_False, Standard_False); anIt.More(); anIt.Next())
    anOld.push_back(anIt.Value());
  for (const TopoDS_Shape& aChild : anOld)
    aBuilder.Remove(aNewBody, aChild);
  for (const TopoDS_Shape& aChild : aChildren)
    aBuilder.Add(aNewBody, aChild);
  aNewBody.Closed(aBody.Closed());
  aNewBody.Orientable(aBody.Orientable());
  Replace(aBody, aNewBody);
  return placedAs(aNewBody, theShape);
}
