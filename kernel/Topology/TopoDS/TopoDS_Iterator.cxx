#include <TopoDS_Iterator.hxx>

#include <Standard_NoSuchObject.hxx>

void TopoDS_Iterator::Initialize(const TopoDS_Shape& theShape,
                                 const Standard_Boolean theCumOri,
                                 const Standard_Boolean theCumLoc)
{
  myOrientation = theCumOri ? theShape.Orientation() : TopAbs_FORWARD;
  myLocation = theCumLoc ? theShape.Location() : TopLoc_Location();
  myTShape = theShape.TShape();
  if (myTShape.IsNull())
    myIter = NCollection_List<TopoDS_Shape>::Iterator();
  else
    myIter.Init(myTShape->myShapes);
  updateCurrent();
}

void TopoDS_Iterator::Next()
{
  if (!myIter.More())
    return;
  myIter.Next();
  updateCurrent();
}

const TopoDS_Shape& TopoDS_Iterator::Value() const
{
  if (!myIter.More())
    throw Standard_NoSuchObject("TopoDS_Iterator::Value");
  return myShape;
}

void TopoDS_Iterator::updateCurrent()
{
  if (!myIter.More())
  {
    myShape.Nullify();
    return;
  }
  myShape = myIter.Value();
  myShape.Orientation(TopAbs::Compose(myShape.Orientation(), myOrientation));
  if (!myLocation.IsIdentity())
    myShape.Move(myLocation);
}
