#include <Transfer_SimpleBinderOfTransient.hxx>

quorvane::handle<Standard_Type> Transfer_SimpleBinderOfTransient::ResultType() const
{
  return myResult.IsNull() ? QRV_TYPE(Standard_Transient) : myResult->DynamicType();
}

Standard_CString Transfer_SimpleBinderOfTransient::ResultTypeName() const
{
  return myResult.IsNull() ? "(null)" : myResult->DynamicType()->Name();
}

void Transfer_SimpleBinderOfTransient::SetResult(const quorvane::handle<Standard_Transient>& theResult)
{
  if (theResult.IsNull())
    return;
  SetResultPresent();
  myResult = theResult;
}

Standard_Boolean Transfer_SimpleBinderOfTransient::GetTypedResult(const quorvane::handle<Transfer_Binder>& theBinder,
                                                                  const quorvane::handle<Standard_Type>& theType,
                                                                  quorvane::handle<Standard_Transient>& theResult)
{
  for (quorvane::handle<Transfer_Binder> aBinder = theBinder; !aBinder.IsNull(); aBinder = aBinder->NextResult())
  {
    const quorvane::handle<Transfer_SimpleBinderOfTransient> aSimple =
      quorvane::handle<Transfer_SimpleBinderOfTransient>::DownCast(aBinder);
    if (aSimple.IsNull() || !aSimple->HasResult() || aSimple->Result().IsNull())
      continue;
    if (aSimple->Result()->IsKind(theType))
    {
      theResult = aSimple->Result();
      return Standard_True;
    }
  }
  return Standard_False;
}
