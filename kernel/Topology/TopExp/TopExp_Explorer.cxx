#include <TopExp_Explorer.hxx>

#include <Standard_NoSuchObject.hxx>

void TopExp_Explorer::Init(const TopoDS_Shape& theShape,
                           const TopAbs_ShapeEnum theToFind,
                           const TopAbs_ShapeEnum theToAvoid)
{
  Clear();
  myShape = theShape;
  myToFind = theToFind;
  myToAvoid = theToAvoid;
  if (theShape.IsNull() || theToFind == TopAbs_SHAPE)
    return;
  const TopAbs_ShapeEnum aType = theShape.ShapeType();
  if (aType == theToFind)
  {
    myHasMore = Standard_True;
    return;
  }
  // A kind can only hold simpler kinds (higher values), except compounds.
  if (aType > theToFind || aType == theToAvoid)
    return;
  myStack.push_back(TopoDS_Iterator(theShape));
  findNext();
}

void TopExp_Explorer::Clear()
{
  myStack.clear();
  myHasMore = Standard_False;
}

const TopoDS_Shape& TopExp_Explorer::Current() const
{
  if (!myHasMore)
    throw Standard_NoSuchObject("TopExp_Explorer::Current");
  return myStack.empty() ? myShape : myStack.back().Value();
}

void TopExp_Explorer::Next()
{
  if (!myHasMore)
    return;
  if (myStack.empty())
  {
    // The explored shape itself was the only match.
    myHasMore = Standard_False;
    return;
  }
  myStack.back().Next();
  findNext();
}

void TopExp_Explorer::findNext()
{
  myHasMore = Standard_False;
  while (!myStack.empty())
  {
    TopoDS_Iterator& aTop = myStack.back();
    if (!aTop.More())
    {
      myStack.pop_back();
      if (!myStack.empty())
        myStack.back().Next();
      continue;
    }
    const TopoDS_Shape& aShape = aTop.Value();
    const TopAbs_ShapeEnum aType = aShape.ShapeType();
    if (aType == myToFind)
    {
      myHasMore = Standard_True;
      return;
    }
    if (aType < myToFind && aType != myToAvoid && aShape.NbChildren() > 0)
    {
      myStack.push_back(TopoDS_Iterator(aShape));
      continue;
    }
    aTop.Next();
  }
}
