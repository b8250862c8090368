#include "AcisData_InterfaceModel.h"

#include <Message_Messenger.hxx>

void AcisData_InterfaceModel::LoadData(const quorvane::handle<AcisData_AcisModel>& theModel)
{
  ClearEntities();
  myModel = theModel;
  if (theModel.IsNull())
    return;
  Reservate(theModel->NbRecords());
  for (AcisEnt_AcisObject::RecordMap::Iterator anIter(theModel->Records()); anIter.More(); anIter.Next())
    if (!anIter.Value().IsNull())
      AddEntity(anIter.Value());
}

void AcisData_InterfaceModel::GetFromAnother(const quorvane::handle<Interface_InterfaceModel>& theOther)
{
  const quorvane::handle<AcisData_InterfaceModel> anOther = quorvane::handle<AcisData_InterfaceModel>::DownCast(theOther);
  if (!anOther.IsNull())
    myModel = anOther->myModel;
}

void AcisData_InterfaceModel::DumpHeader(const quorvane::handle<Message_Messenger>& theMessenger, const Standard_Integer) const
{
  if (myModel.IsNull())
  {
    theMessenger->Send("ACIS model: empty", Message_Info);
    return;
  }
  theMessenger->Send(TCollection_AsciiString("ACIS model: version ") + myModel->Version() + ", unit "
                       + myModel->Header()->Unit() + ", " + myModel->NbRecords() + " records",
                     Message_Info);
}

void AcisData_InterfaceModel::PrintLabel(const quorvane::handle<Standard_Transient>& theEntity,
                                         const quorvane::handle<Message_Messenger>& theMessenger) const
{
  theMessenger->Send(StringLabel(theEntity)->String(), Message_Info, Standard_False);
}

quorvane::handle<TCollection_HAsciiString> AcisData_InterfaceModel::StringLabel(
  const quorvane::handle<Standard_Transient>& theEntity) const
{
  return new TCollection_HAsciiString(TCollection_AsciiString("#") + Number(theEntity));
}
