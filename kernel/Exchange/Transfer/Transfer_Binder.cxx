#include <Transfer_Binder.hxx>

Transfer_Binder::Transfer_Binder()
: myStatus(Transfer_StatusVoid),
  myExecStatus(Transfer_StatusInitial),
  myCheck(new Interface_Check())
{
}

void Transfer_Binder::Merge(const quorvane::handle<Transfer_Binder>& theOther)
{
  if (theOther.IsNull() || theOther.get() == this)
    return;
  if (int(myExecStatus) < int(theOther->StatusExec()))
    myExecStatus = theOther->StatusExec();
  myCheck->GetMessages(theOther->Check());
}

Standard_Boolean Transfer_Binder::IsMultiple() const
{
  Standard_Integer aNbResults = 0;
  for (const Transfer_Binder* aBinder = this; aBinder != nullptr; aBinder = aBinder->myNext.get())
  {
    if (aBinder->HasResult() && ++aNbResults > 1)
      return Standard_True;
  }
  return Standard_False;
}

void Transfer_Binder::AddResult(const quorvane::handle<Transfer_Binder>& theNext)
{
  if (theNext.IsNull() || theNext.get() == this)
    return;
  // A chain must not come back to this binder: cut it out of theNext's chain.
  theNext->CutResult(this);
  Transfer_Binder* aLast = this;
  for (;;)
  {
    if (aLast->myNext == theNext)
      return;
    if (aLast->myNext.IsNull())
      break;
    aLast = aLast->myNext.get();
  }
  aLast->myNext = theNext;
}

void Transfer_Binder::CutResult(const quorvane::handle<Transfer_Binder>& theNext)
{
  for (Transfer_Binder* aBinder = this; aBinder != nullptr; aBinder = aBinder->myNext.get())
  {
    if (aBinder->myNext == theNext)
    {
      aBinder->myNext = theNext->myNext;
      return;
    }
  }
}

void Transfer_Binder::SetAlreadyUsed()
{
  if (myStatus != Transfer_StatusVoid)
    myStatus = Transfer_StatusUsed;
}

void Transfer_Binder::SetResultPresent()
{
  // A result handed out already may still be replaced: readers rebind
  // shapes after healing, and the new shape is what later lookups must see.
  if (myStatus != Transfer_StatusUsed)
    myStatus = Transfer_StatusDefined;
  myExecStatus = Transfer_StatusDone;
}

void Transfer_Binder::AddFail(const Standard_CString theMessage, const Standard_CString theOriginal)
{
  myCheck->AddFail(theMessage, theOriginal);
}

void Transfer_Binder::AddWarning(const Standard_CString theMessage, const Standard_CString theOriginal)
{
  myCheck->AddWarning(theMessage, theOriginal);
}
