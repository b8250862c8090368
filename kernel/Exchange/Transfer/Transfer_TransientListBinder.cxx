#include <Transfer_TransientListBinder.hxx>

#include <Standard_OutOfRange.hxx>

Transfer_TransientListBinder::Transfer_TransientListBinder()
: myList(new TColStd_HSequenceOfTransient())
{
}

Transfer_TransientListBinder::Transfer_TransientListBinder(const quorvane::handle<TColStd_HSequenceOfTransient>& theList)
: myList(new TColStd_HSequenceOfTransient())
{
  if (theList.IsNull())
    return;
  for (Standard_Integer i = 1; i <= theList->Length(); ++i)
    AddResult(theList->Value(i));
}

void Transfer_TransientListBinder::AddResult(const quorvane::handle<Standard_Transient>& theResult)
{
  if (theResult.IsNull())
    return;
  SetResultPresent();
  myList->Append(theResult);
}

void Transfer_TransientListBinder::SetResult(const Standard_Integer theNum,
                                             const quorvane::handle<Standard_Transient>& theResult)
{
  if (theNum < 1 || theNum > myList->Length())
    throw Standard_OutOfRange("Transfer_TransientListBinder::SetResult");
  myList->ChangeValue(theNum) = theResult;
}

const quorvane::handle<Standard_Transient>& Transfer_TransientListBinder::Transient(const Standard_Integer theNum) const
{
  if (theNum < 1 || theNum > myList->Length())
    throw Standard_OutOfRange("Transfer_TransientListBinder::Transient");
  return myList->Value(theNum);
}
