#include <Transfer_TransferIterator.hxx>

#include <Standard_NoSuchObject.hxx>
#include <Transfer_SimpleBinderOfTransient.hxx>

Transfer_TransferIterator::Transfer_TransferIterator()
: myCurrent(0)
{
}

void Transfer_TransferIterator::AddItem(const quorvane::handle<Transfer_Binder>& theBinder)
{
  myItems.Append(theBinder);
  mySelected.push_back(1);
}

void Transfer_TransferIterator::SelectBinder(const quorvane::handle<Standard_Type>& theType,
                                             const Standard_Boolean theToKeep)
{
  for (Standard_Integer i = 1; i <= myItems.Length(); ++i)
  {
    const quorvane::handle<Transfer_Binder>& aBinder = myItems.Value(i);
    if (!aBinder.IsNull() && aBinder->IsKind(theType) != theToKeep)
      mySelected[i - 1] = 0;
  }
}

void Transfer_TransferIterator::SelectResult(const quorvane::handle<Standard_Type>& theType,
                                             const Standard_Boolean theToKeep)
{
  for (Standard_Integer i = 1; i <= myItems.Length(); ++i)
  {
    const quorvane::handle<Transfer_Binder>& aBinder = myItems.Value(i);
    if (aBinder.IsNull())
      continue;
    const quorvane::handle<Standard_Type> aType = aBinder->ResultType();
    const Standard_Boolean isKind = aBinder->HasResult() && !aType.IsNull() && aType->SubType(theType);
    if (isKind != theToKeep)
      mySelected[i - 1] = 0;
  }
}

void Transfer_TransferIterator::SelectUnique(const Standard_Boolean theToKeep)
{
  for (Standard_Integer i = 1; i <= myItems.Length(); ++i)
  {
    const quorvane::handle<Transfer_Binder>& aBinder = myItems.Value(i);
    if (!aBinder.IsNull() && aBinder->IsMultiple() == theToKeep)
      mySelected[i - 1] = 0;
  }
}

void Transfer_TransferIterator::SelectItem(const Standard_Integer theNum, const Standard_Boolean theToKeep)
{
  if (theNum >= 1 && theNum <= myItems.Length())
    mySelected[theNum - 1] = theToKeep ? 1 : 0;
}

Standard_Integer Transfer_TransferIterator::Number() const
{
  Standard_Integer aNb = 0;
  for (const char aSelected : mySelected)
    aNb += aSelected != 0 ? 1 : 0;
  return aNb;
}

void Transfer_TransferIterator::Start()
{
  myCurrent = 0;
  Next();
}

Standard_Boolean Transfer_TransferIterator::More()
{
  return myCurrent >= 1 && myCurrent <= myItems.Length();
}

void Transfer_TransferIterator::Next()
{
  ++myCurrent;
  while (myCurrent <= myItems.Length() && (mySelected[myCurrent - 1] == 0 || myItems.Value(myCurrent).IsNull()))
    ++myCurrent;
}

const quorvane::handle<Transfer_Binder>& Transfer_TransferIterator::Value() const
{
  if (myCurrent < 1 || myCurrent > myItems.Length())
    throw Standard_NoSuchObject("Transfer_TransferIterator::Value");
  return myItems.Value(myCurrent);
}

Standard_Boolean Transfer_TransferIterator::HasUniqueResult() const
{
  const quorvane::handle<Transfer_Binder>& aBinder = Value();
  return aBinder->HasResult() && !aBinder->IsMultiple();
}

quorvane::handle<Standard_Type> Transfer_TransferIterator::ResultType() const
{
  const quorvane::handle<Transfer_Binder>& aBinder = Value();
  return aBinder->HasResult() ? aBinder->ResultType() : quorvane::handle<Standard_Type>();
}

Standard_Boolean Transfer_TransferIterator::HasTransientResult() const
{
  const quorvane::handle<Transfer_SimpleBinderOfTransient> aSimple =
    quorvane::handle<Transfer_SimpleBinderOfTransient>::DownCast(Value());
  return !aSimple.IsNull() && aSimple->HasResult() && !aSimple->Result().IsNull();
}

const quorvane::handle<Standard_Transient>& Transfer_TransferIterator::TransientResult() const
{
  const Transfer_SimpleBinderOfTransient* aSimple = dynamic_cast<const Transfer_SimpleBinderOfTransient*>(Value().get());
  if (aSimple == nullptr || !aSimple->HasResult())
    throw Standard_NoSuchObject("Transfer_TransferIterator::TransientResult");
  return aSimple->Result();
}
