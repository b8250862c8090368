#include "AcisData_InterfaceModel.h"

#include "AcisData_Protocol.h"

#include <AcisEnt_SubTransObject.h>

#include <Message_Messenger.hxx>

#include <cctype>
#include <cstdlib>

AcisData_InterfaceModel::AcisData_InterfaceModel()
: myIsShared(false)
{
  SetProtocol(new AcisData_Protocol());
}

AcisData_InterfaceModel::~AcisData_InterfaceModel()
{
  resetOwned();
}

void AcisData_InterfaceModel::resetOwned()
{
  if (!myModel.IsNull() && !myIsShared)
    myModel->Init();
}

void AcisData_InterfaceModel::LoadData(const quorvane::handle<AcisData_AcisModel>& theModel)
{
  // Loading the model held again (the write actor does after every shape)
  // lists it anew; resetting it would drop what the earlier shapes made.
  if (!theModel.IsNull() && theModel == myModel)
    Interface_InterfaceModel::ClearEntities();
  else
    ClearEntities();
  myModel = theModel;
  myIsShared = false;
  if (theModel.IsNull())
    return;
  Reservate(theModel->NbRecords());
  for (AcisEnt_AcisObject::RecordMap::Iterator anIter(theModel->Records()); anIter.More(); anIter.Next())
    if (!anIter.Value().IsNull())
      Interface_InterfaceModel::AddEntity(anIter.Value());
  const quorvane::handle<AcisEnt_SaveFileInfo>& aHeader = theModel->Header();
  for (int anIndex = 1; anIndex <= aHeader->NbChecks(); ++anIndex)
    AddReportEntity(aHeader->Report(anIndex), Standard_False);
}

void AcisData_InterfaceModel::ClearEntities()
{
  if (!myModel.IsNull() && !myIsShared)
  {
    for (int anIndex = 1; anIndex <= NbEntities(); ++anIndex)
      if (const quorvane::handle<AcisEnt_AcisObject> anObject = quorvane::handle<AcisEnt_AcisObject>::DownCast(Value(anIndex)))
        anObject->NullifyPointers();
    myModel->Init();
  }
  Interface_InterfaceModel::ClearEntities();
}

void AcisData_InterfaceModel::Clear()
{
  resetOwned();
  Interface_InterfaceModel::Clear();
}

void AcisData_InterfaceModel::AddEntity(const quorvane::handle<Standard_Transient>& theEntity)
{
  if (myModel.IsNull())
  {
    myModel = new AcisData_AcisModel();
    myModel->Init();
    myIsShared = false;
  }
  if (!theEntity.IsNull())
    Interface_InterfaceModel::AddEntity(theEntity);
}

void AcisData_InterfaceModel::GetFromAnother(const quorvane::handle<Interface_InterfaceModel>& theOther)
{
  const quorvane::handle<AcisData_InterfaceModel> anOther = quorvane::handle<AcisData_InterfaceModel>::DownCast(theOther);
  if (anOther.IsNull())
    return;
  myModel = anOther->myModel;
  myIsShared = true;
}

void AcisData_InterfaceModel::DumpHeader(const quorvane::handle<Message_Messenger>& theMessenger, const Standard_Integer) const
{
  if (myModel.IsNull() || theMessenger.IsNull())
    return;
  const quorvane::handle<AcisEnt_SaveFileInfo>& aHeader = myModel->Header();
  theMessenger->Send(TCollection_AsciiString("Sat Model, Nb Entities = ") + myModel->RootCount() + ",  Nb Records = "
                       + myModel->NbRecords(),
                     Message_Info);
  theMessenger->Send(TCollection_AsciiString("Acis Version Number: ") + myModel->Version(), Message_Info);
  theMessenger->Send("Product ID: " + aHeader->ProductId(), Message_Info);
  theMessenger->Send("Acis Version in file: " + aHeader->AcisVersion(), Message_Info);
  theMessenger->Send("Date of creation: " + aHeader->Date(), Message_Info);
  theMessenger->Send(TCollection_AsciiString("Unit (size in mm): ") + aHeader->Unit(), Message_Info);
  theMessenger->Send(TCollection_AsciiString("Tolerances: ResAbs = ") + aHeader->ResAbs() + ", ResNor = " + aHeader->ResNor(),
                     Message_Info);
}

void AcisData_InterfaceModel::PrintLabel(const quorvane::handle<Standard_Transient>& theEntity,
                                         const quorvane::handle<Message_Messenger>& theMessenger) const
{
  const quorvane::handle<AcisEnt_AcisObject> anObject = quorvane::handle<AcisEnt_AcisObject>::DownCast(theEntity);
  if (anObject.IsNull() || theMessenger.IsNull())
    return;
  theMessenger->Send(TCollection_AsciiString(StringLabel(theEntity)->String()) + " (L" + anObject->RecordLine() + " "
                       + anObject->KeyWord() + ")",
                     Message_Info, Standard_False);
}

quorvane::handle<TCollection_HAsciiString> AcisData_InterfaceModel::StringLabel(
  const quorvane::handle<Standard_Transient>& theEntity) const
{
  const quorvane::handle<AcisEnt_AcisObject> anObject = quorvane::handle<AcisEnt_AcisObject>::DownCast(theEntity);
  if (anObject.IsNull())
    return nullptr;
  if (anObject->IsKind(QRV_TYPE(AcisEnt_SubTransObject)) && !myModel.IsNull())
    return new TCollection_HAsciiString(TCollection_AsciiString("{ref ")
                                        + (myModel->Header()->Subtypes().FindIndex(theEntity) - 1) + "}");
  return new TCollection_HAsciiString(TCollection_AsciiString("-") + anObject->SequenceNumber());
}

Standard_Integer AcisData_InterfaceModel::NextNumberForLabel(const Standard_CString theLabel, const Standard_Integer theLastNum,
                                                             const Standard_Boolean) const
{
  if (theLabel == nullptr || theLabel[0] == '\0' || !std::isdigit(static_cast<unsigned char>(theLabel[1])))
    return 0;
  enum Key { Line, Sequence, Register };
  Key aKey = Line;
  switch (theLabel[0])
  {
    case '#': case 'L': case 'l': aKey = Line; break;
    case '$': case '-': aKey = Sequence; break;
    case '&': case 'R': case 'r': aKey = Register; break;
    default: return 0;
  }
  const int aValue = std::atoi(theLabel + 1);
  if (aValue < 0)
    return 0;
  quorvane::handle<Standard_Transient> aSubtype;
  if (aKey == Register)
  {
    if (myModel.IsNull() || aValue >= myModel->Header()->Subtypes().Extent())
      return 0;
    aSubtype = myModel->Header()->Subtypes().FindKey(aValue + 1);
  }
  for (int aNumber = std::max(theLastNum, 0) + 1; aNumber <= NbEntities(); ++aNumber)
  {
    const quorvane::handle<AcisEnt_AcisObject> anObject = quorvane::handle<AcisEnt_AcisObject>::DownCast(Value(aNumber));
    if (anObject.IsNull())
      continue;
    if ((aKey == Line && anObject->RecordLine() == aValue) || (aKey == Sequence && anObject->SequenceNumber() == aValue)
        || (aKey == Register && anObject == aSubtype))
      return aNumber;
  }
  return 0;
}
