#include <Interface_CopyTool.hxx>

#include <Interface_InterfaceError.hxx>
#include <Interface_InterfaceModel.hxx>

Interface_CopyTool::Interface_CopyTool(const quorvane::handle<Interface_InterfaceModel>& theModel,
                                       const Interface_GeneralLib& theLib)
: myModel(theModel),
  myLib(theLib)
{
}

Interface_CopyTool::Interface_CopyTool(const quorvane::handle<Interface_InterfaceModel>& theModel,
                                       const quorvane::handle<Interface_Protocol>& theProtocol)
: myModel(theModel),
  myLib(theProtocol)
{
}

Interface_CopyTool::Interface_CopyTool(const quorvane::handle<Interface_InterfaceModel>& theModel)
: myModel(theModel)
{
  if (theModel.IsNull())
    return;
  if (!theModel->GTool().IsNull())
  {
    myLib = theModel->GTool()->Lib();
    return;
  }
  quorvane::handle<Interface_Protocol> aProtocol = theModel->Protocol();
  if (aProtocol.IsNull())
    aProtocol = Interface_Protocol::Active();
  myLib.AddProtocol(aProtocol);
}

void Interface_CopyTool::Clear()
{
  myMap.Clear();
  myRoots.Clear();
}

Standard_Boolean Interface_CopyTool::Copy(const quorvane::handle<Standard_Transient>& theFrom,
                                          quorvane::handle<Standard_Transient>& theTo,
                                          const Standard_Boolean theToMap,
                                          const Standard_Boolean theToRaise)
{
  quorvane::handle<Interface_GeneralModule> aModule;
  Standard_Integer aCase = 0;
  if (theFrom.IsNull() || !myLib.Select(theFrom, aModule, aCase))
  {
    if (theToRaise)
      throw Interface_InterfaceError("Interface_CopyTool : Copy, entity not recognised");
    return Standard_False;
  }
  if (aModule->NewCopiedCase(aCase, theFrom, theTo, *this))
  {
    if (theToMap)
      Bind(theFrom, theTo);
    return Standard_True;
  }
  if (!aModule->NewVoid(aCase, theTo) || theTo.IsNull())
  {
    if (theToRaise)
      throw Interface_InterfaceError("Interface_CopyTool : Copy, no empty entity could be made");
    return Standard_False;
  }
  if (theToMap)
    Bind(theFrom, theTo);
  aModule->CopyCase(aCase, theFrom, theTo, *this);
  return Standard_True;
}

quorvane::handle<Standard_Transient> Interface_CopyTool::Transferred(const quorvane::handle<Standard_Transient>& theFrom)
{
  quorvane::handle<Standard_Transient> aTo;
  if (theFrom.IsNull() || Search(theFrom, aTo))
    return aTo;
  Copy(theFrom, aTo, Standard_True, Standard_True);
  return aTo;
}

void Interface_CopyTool::TransferEntity(const quorvane::handle<Standard_Transient>& theFrom)
{
  if (theFrom.IsNull())
    return;
  Transferred(theFrom);
  for (Standard_Integer i = 1; i <= myRoots.Length(); ++i)
  {
    if (myRoots.Value(i) == theFrom)
      return;
  }
  myRoots.Append(theFrom);
}

void Interface_CopyTool::Bind(const quorvane::handle<Standard_Transient>& theFrom,
                              const quorvane::handle<Standard_Transient>& theTo)
{
  if (theFrom.IsNull())
    return;
  if (myMap.IsBound(theFrom))
    throw Interface_InterfaceError("Interface_CopyTool : Bind, entity already copied");
  myMap.Bind(theFrom, theTo);
}

Standard_Boolean Interface_CopyTool::Search(const quorvane::handle<Standard_Transient>& theFrom,
                                            quorvane::handle<Standard_Transient>& theTo) const
{
  return !theFrom.IsNull() && myMap.Find(theFrom, theTo);
}

void Interface_CopyTool::RenewImpliedRefs()
{
  if (myModel.IsNull())
    return;
  for (Standard_Integer i = 1; i <= myModel->NbEntities(); ++i)
  {
    const quorvane::handle<Standard_Transient>& aFrom = myModel->Value(i);
    quorvane::handle<Standard_Transient> aTo;
    if (!Search(aFrom, aTo))
      continue;
    quorvane::handle<Interface_GeneralModule> aModule;
    Standard_Integer aCase = 0;
    if (myLib.Select(aFrom, aModule, aCase))
      aModule->RenewImpliedCase(aCase, aFrom, aTo, *this);
  }
}

void Interface_CopyTool::FillModel(const quorvane::handle<Interface_InterfaceModel>& theModel)
{
  if (theModel.IsNull())
    return;
  theModel->Clear();
  if (!myModel.IsNull())
    theModel->GetFromAnother(myModel);
  Interface_EntityIterator aCopies = CompleteResult();
  for (aCopies.Start(); aCopies.More(); aCopies.Next())
    theModel->AddEntity(aCopies.Value());
}

Interface_EntityIterator Interface_CopyTool::CompleteResult() const
{
  Interface_EntityIterator aList;
  if (myModel.IsNull())
    return aList;
  for (Standard_Integer i = 1; i <= myModel->NbEntities(); ++i)
  {
    quorvane::handle<Standard_Transient> aTo;
    if (Search(myModel->Value(i), aTo))
      aList.AddItem(aTo);
  }
  return aList;
}

Interface_EntityIterator Interface_CopyTool::RootResult() const
{
  Interface_EntityIterator aList;
  for (Standard_Integer i = 1; i <= myRoots.Length(); ++i)
  {
    quorvane::handle<Standard_Transient> aTo;
    if (Search(myRoots.Value(i), aTo))
      aList.AddItem(aTo);
  }
  return aList;
}
