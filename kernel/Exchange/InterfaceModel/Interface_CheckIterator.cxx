#include <Interface_CheckIterator.hxx>

#include <Interface_InterfaceModel.hxx>
#include <Standard_NoSuchObject.hxx>

#include <sstream>

Interface_CheckIterator::Interface_CheckIterator()
: myCurrent(0)
{
}

Interface_CheckIterator::Interface_CheckIterator(const Standard_CString theName)
: myName(theName != nullptr ? theName : ""),
  myCurrent(0)
{
}

void Interface_CheckIterator::Clear()
{
  myChecks.Clear();
  myNums.Clear();
  myIndices.Clear();
  myCurrent = 0;
}

void Interface_CheckIterator::append(const quorvane::handle<Interface_Check>& theCheck, const Standard_Integer theNum)
{
  myChecks.Append(theCheck);
  myNums.Append(theNum);
  if (!myIndices.IsBound(theNum))
    myIndices.Bind(theNum, myChecks.Length());
}

Standard_Integer Interface_CheckIterator::indexOf(const Standard_Integer theNum) const
{
  const Standard_Integer* anIndex = myIndices.Seek(theNum);
  return anIndex != nullptr ? *anIndex : 0;
}

Standard_Integer Interface_CheckIterator::numberOf(const quorvane::handle<Standard_Transient>& theEntity) const
{
  return (myModel.IsNull() || theEntity.IsNull()) ? 0 : myModel->Number(theEntity);
}

void Interface_CheckIterator::Merge(const Interface_CheckIterator& theOther)
{
  if (myModel.IsNull())
    myModel = theOther.myModel;
  for (Standard_Integer i = 1; i <= theOther.myChecks.Length(); ++i)
    Add(theOther.myChecks.Value(i), theOther.myNums.Value(i));
}

void Interface_CheckIterator::Add(const quorvane::handle<Interface_Check>& theCheck, const Standard_Integer theNum)
{
  if (theCheck.IsNull() || theCheck->Complies(Interface_CheckOK))
    return;
  Standard_Integer aNum = theNum;
  if (aNum <= 0 && theCheck->HasEntity())
    aNum = numberOf(theCheck->Entity());
  const Standard_Integer anIndex = indexOf(aNum);
  if (anIndex == 0)
  {
    append(theCheck, aNum);
    return;
  }
  // Merging into a copy keeps a check shared with other lists unchanged.
  quorvane::handle<Interface_Check> aMerged = new Interface_Check(myChecks.Value(anIndex)->Entity());
  aMerged->GetMessages(myChecks.Value(anIndex));
  aMerged->GetMessages(theCheck);
  myChecks.ChangeValue(anIndex) = aMerged;
}

quorvane::handle<Interface_Check> Interface_CheckIterator::Check(const Standard_Integer theNum) const
{
  const Standard_Integer anIndex = indexOf(theNum);
  if (anIndex > 0)
    return myChecks.Value(anIndex);
  quorvane::handle<Standard_Transient> anEntity;
  if (!myModel.IsNull() && theNum >= 1 && theNum <= myModel->NbEntities())
    anEntity = myModel->Value(theNum);
  return new Interface_Check(anEntity);
}

quorvane::handle<Interface_Check> Interface_CheckIterator::Check(const quorvane::handle<Standard_Transient>& theEntity) const
{
  const Standard_Integer aNum = numberOf(theEntity);
  if (aNum > 0)
    return Check(aNum);
  for (Standard_Integer i = 1; i <= myChecks.Length(); ++i)
  {
    if (!theEntity.IsNull() && myChecks.Value(i)->Entity() == theEntity)
      return myChecks.Value(i);
  }
  return new Interface_Check(theEntity);
}

quorvane::handle<Interface_Check>& Interface_CheckIterator::CCheck(const Standard_Integer theNum)
{
  const Standard_Integer anIndex = indexOf(theNum);
  if (anIndex > 0)
    return myChecks.ChangeValue(anIndex);
  quorvane::handle<Standard_Transient> anEntity;
  if (!myModel.IsNull() && theNum >= 1 && theNum <= myModel->NbEntities())
    anEntity = myModel->Value(theNum);
  append(new Interface_Check(anEntity), theNum);
  return myChecks.ChangeLast();
}

quorvane::handle<Interface_Check>& Interface_CheckIterator::CCheck(const quorvane::handle<Standard_Transient>& theEntity)
{
  const Standard_Integer aNum = numberOf(theEntity);
  if (aNum > 0)
    return CCheck(aNum);
  for (Standard_Integer i = 1; i <= myChecks.Length(); ++i)
  {
    if (!theEntity.IsNull() && myChecks.Value(i)->Entity() == theEntity)
      return myChecks.ChangeValue(i);
  }
  append(new Interface_Check(theEntity), 0);
  return myChecks.ChangeLast();
}

Standard_Boolean Interface_CheckIterator::IsEmpty(const Standard_Boolean theFailsOnly) const
{
  for (Standard_Integer i = 1; i <= myChecks.Length(); ++i)
  {
    const quorvane::handle<Interface_Check>& aCheck = myChecks.Value(i);
    if (aCheck->HasFailed() || (!theFailsOnly && aCheck->HasWarnings()))
      return Standard_False;
  }
  return Standard_True;
}

Interface_CheckStatus Interface_CheckIterator::Status() const
{
  Interface_CheckStatus aStatus = Interface_CheckOK;
  for (Standard_Integer i = 1; i <= myChecks.Length(); ++i)
  {
    const Interface_CheckStatus aCheckStatus = myChecks.Value(i)->Status();
    if (aCheckStatus == Interface_CheckFail)
      return Interface_CheckFail;
    if (aCheckStatus == Interface_CheckWarning)
      aStatus = Interface_CheckWarning;
  }
  return aStatus;
}

Standard_Boolean Interface_CheckIterator::Complies(const Interface_CheckStatus theStatus) const
{
  if (theStatus == Interface_CheckAny)
    return Standard_True;
  const bool isUniversal = theStatus == Interface_CheckOK || theStatus == Interface_CheckNoFail;
  for (Standard_Integer i = 1; i <= myChecks.Length(); ++i)
  {
    const Standard_Boolean isOk = myChecks.Value(i)->Complies(theStatus);
    if (isUniversal && !isOk)
      return Standard_False;
    if (!isUniversal && isOk)
      return Standard_True;
  }
  return isUniversal;
}

Interface_CheckIterator Interface_CheckIterator::Extract(const Interface_CheckStatus theStatus) const
{
  Interface_CheckIterator aResult(myName.ToCString());
  aResult.SetModel(myModel);
  for (Standard_Integer i = 1; i <= myChecks.Length(); ++i)
  {
    if (myChecks.Value(i)->Complies(theStatus))
    {
      aResult.append(myChecks.Value(i), myNums.Value(i));
    }
  }
  return aResult;
}

Interface_CheckIterator Interface_CheckIterator::Extract(const Standard_CString theMessage,
                                                         const Standard_Integer theIncl,
                                                         const Interface_CheckStatus theStatus) const
{
  const quorvane::handle<TCollection_HAsciiString> aMessage = new TCollection_HAsciiString(theMessage);
  Interface_CheckIterator aResult(myName.ToCString());
  aResult.SetModel(myModel);
  for (Standard_Integer i = 1; i <= myChecks.Length(); ++i)
  {
    if (myChecks.Value(i)->Complies(aMessage, theIncl, theStatus))
    {
      aResult.append(myChecks.Value(i), myNums.Value(i));
    }
  }
  return aResult;
}

Standard_Boolean Interface_CheckIterator::Remove(const Standard_CString theMessage,
                                                 const Standard_Integer theIncl,
                                                 const Interface_CheckStatus theStatus)
{
  const quorvane::handle<TCollection_HAsciiString> aMessage = new TCollection_HAsciiString(theMessage);
  Standard_Boolean isRemoved = Standard_False;
  for (Standard_Integer i = myChecks.Length(); i >= 1; --i)
  {
    if (!myChecks.Value(i)->Complies(aMessage, theIncl, theStatus))
      continue;
    quorvane::handle<Interface_Check> aCopy = new Interface_Check(myChecks.Value(i)->Entity());
    aCopy->GetMessages(myChecks.Value(i));
    aCopy->Remove(aMessage, theIncl, theStatus);
    isRemoved = Standard_True;
    if (aCopy->Complies(Interface_CheckOK) && aCopy->NbInfoMsgs() == 0)
    {
      myChecks.Remove(i);
      myNums.Remove(i);
      myIndices.Clear();
    }
    else
    {
      myChecks.ChangeValue(i) = aCopy;
    }
  }
  if (myIndices.IsEmpty())
  {
    for (Standard_Integer i = 1; i <= myNums.Length(); ++i)
    {
      if (!myIndices.IsBound(myNums.Value(i)))
        myIndices.Bind(myNums.Value(i), i);
    }
  }
  return isRemoved;
}

quorvane::handle<TColStd_HSequenceOfTransient> Interface_CheckIterator::Checkeds(const Standard_Boolean theFailsOnly,
                                                                                 const Standard_Boolean theGlobal) const
{
  quorvane::handle<TColStd_HSequenceOfTransient> aList = new TColStd_HSequenceOfTransient();
  for (Standard_Integer i = 1; i <= myChecks.Length(); ++i)
  {
    const quorvane::handle<Interface_Check>& aCheck = myChecks.Value(i);
    if (theFailsOnly ? !aCheck->HasFailed() : aCheck->Complies(Interface_CheckOK))
      continue;
    const Standard_Integer aNum = myNums.Value(i);
    quorvane::handle<Standard_Transient> anEntity = aCheck->Entity();
    if (anEntity.IsNull() && aNum > 0 && !myModel.IsNull() && aNum <= myModel->NbEntities())
      anEntity = myModel->Value(aNum);
    if (anEntity.IsNull() || (aNum == 0 && !theGlobal))
      continue;
    aList->Append(anEntity);
  }
  return aList;
}

const quorvane::handle<Interface_Check>& Interface_CheckIterator::Value() const
{
  if (!More())
    throw Standard_NoSuchObject("Interface_CheckIterator::Value");
  return myChecks.Value(myCurrent);
}

Standard_Integer Interface_CheckIterator::Number() const
{
  if (!More())
    throw Standard_NoSuchObject("Interface_CheckIterator::Number");
  return myNums.Value(myCurrent);
}

void Interface_CheckIterator::Print(Standard_OStream& theStream, const Standard_Boolean theFailsOnly,
                                    const Standard_Integer theFinal) const
{
  for (Standard_Integer i = 1; i <= myChecks.Length(); ++i)
  {
    const quorvane::handle<Interface_Check>& aCheck = myChecks.Value(i);
    if (theFailsOnly ? !aCheck->HasFailed() : aCheck->Complies(Interface_CheckOK))
      continue;
    const Standard_Integer aNum = myNums.Value(i);
    if (aNum == 0)
      theStream << "Global Check\n";
    else
      theStream << "Entity #" << aNum << "\n";
    aCheck->Print(theStream, theFailsOnly ? 1 : 2, theFinal);
  }
}

void Interface_CheckIterator::Print(const quorvane::handle<Message_Messenger>& theMessenger,
                                    const Standard_Boolean theFailsOnly, const Standard_Integer theFinal) const
{
  Print(theMessenger, myModel, theFailsOnly, theFinal);
}

void Interface_CheckIterator::Print(const quorvane::handle<Message_Messenger>& theMessenger,
                                    const quorvane::handle<Interface_InterfaceModel>& theModel,
                                    const Standard_Boolean theFailsOnly, const Standard_Integer theFinal) const
{
  if (theMessenger.IsNull())
    return;
  const quorvane::handle<Interface_InterfaceModel> aModel = theModel.IsNull() ? myModel : theModel;
  for (Standard_Integer i = 1; i <= myChecks.Length(); ++i)
  {
    const quorvane::handle<Interface_Check>& aCheck = myChecks.Value(i);
    if (theFailsOnly ? !aCheck->HasFailed() : aCheck->Complies(Interface_CheckOK))
      continue;
    const Standard_Integer aNum = myNums.Value(i);
    if (aNum == 0)
    {
      theMessenger->Send("Global Check", Message_Info);
    }
    else
    {
      theMessenger->Send(TCollection_AsciiString("Entity #") + aNum, Message_Info, Standard_False);
      if (!aModel.IsNull() && aNum <= aModel->NbEntities())
      {
        theMessenger->Send("  ", Message_Info, Standard_False);
        aModel->PrintLabel(aModel->Value(aNum), theMessenger);
      }
      theMessenger->Send("", Message_Info);
    }
    aCheck->Print(theMessenger, theFailsOnly ? 1 : 2, theFinal);
  }
}
