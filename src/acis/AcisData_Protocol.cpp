#include "AcisData_Protocol.h"

#include "AcisData_InterfaceModel.h"

#include <AcisEnt_AcisObject.h>

quorvane::handle<Interface_InterfaceModel> AcisData_Protocol::NewModel() const
{
  return new AcisData_InterfaceModel();
}

Standard_Boolean AcisData_Protocol::IsSuitableModel(const quorvane::handle<Interface_InterfaceModel>& theModel) const
{
  return !theModel.IsNull() && theModel->IsKind(QRV_TYPE(AcisData_InterfaceModel));
}

void AcisData_GeneralModule::FillSharedCase(const Standard_Integer, const quorvane::handle<Standard_Transient>& theEntity,
                                            Interface_EntityIterator& theIterator) const
{
  const quorvane::handle<AcisEnt_AcisObject> anObject = quorvane::handle<AcisEnt_AcisObject>::DownCast(theEntity);
  if (!anObject.IsNull())
    anObject->FillShared(theIterator);
}
