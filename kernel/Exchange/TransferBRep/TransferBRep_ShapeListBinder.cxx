#include <TransferBRep_ShapeListBinder.hxx>

#include <Standard_OutOfRange.hxx>

TransferBRep_ShapeListBinder::TransferBRep_ShapeListBinder()
: myList(new TopTools_HSequenceOfShape())
{
}

TransferBRep_ShapeListBinder::TransferBRep_ShapeListBinder(const quorvane::handle<TopTools_HSequenceOfShape>& theList)
: myList(new TopTools_HSequenceOfShape())
{
  if (theList.IsNull())
    return;
  for (Standard_Integer i = 1; i <= theList->Length(); ++i)
    AddResult(theList->Value(i));
}

void TransferBRep_ShapeListBinder::AddResult(const TopoDS_Shape& theResult)
{
  SetResultPresent();
  myList->Append(theResult);
}

void TransferBRep_ShapeListBinder::SetResult(const Standard_Integer theNum, const TopoDS_Shape& theResult)
{
  if (theNum < 1 || theNum > myList->Length())
    throw Standard_OutOfRange("TransferBRep_ShapeListBinder::SetResult");
  myList->ChangeValue(theNum) = theResult;
}

const TopoDS_Shape& TransferBRep_ShapeListBinder::Shape(const Standard_Integer theNum) const
{
  if (theNum < 1 || theNum > myList->Length())
    throw Standard_OutOfRange("TransferBRep_ShapeListBinder::Shape");
  return myList->Value(theNum);
}

TopAbs_ShapeEnum TransferBRep_ShapeListBinder::ShapeType(const Standard_Integer theNum) const
{
  const TopoDS_Shape& aShape = Shape(theNum);
  return aShape.IsNull() ? TopAbs_SHAPE : aShape.ShapeType();
}
