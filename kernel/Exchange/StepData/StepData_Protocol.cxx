#include <StepData_Protocol.hxx>

#include <StepData_Entity.hxx>
#include <StepData_StepModel.hxx>

Standard_Integer StepData_Protocol::TypeNumber(const quorvane::handle<Standard_Type>& theType) const
{
  return !theType.IsNull() && theType->SubType(QRV_TYPE(StepData_Entity)) ? 1 : 0;
}

quorvane::handle<Interface_InterfaceModel> StepData_Protocol::NewModel() const
{
  return new StepData_StepModel();
}

Standard_Boolean StepData_Protocol::IsSuitableModel(const quorvane::handle<Interface_InterfaceModel>& theModel) const
{
  return !quorvane::handle<StepData_StepModel>::DownCast(theModel).IsNull();
}

quorvane::handle<Standard_Transient> StepData_Protocol::UnknownEntity() const
{
  return new StepData_Entity();
}

Standard_Boolean StepData_Protocol::IsUnknownEntity(const quorvane::handle<Standard_Transient>& theEntity) const
{
  const quorvane::handle<StepData_Entity> anEntity = quorvane::handle<StepData_Entity>::DownCast(theEntity);
  return !anEntity.IsNull() && anEntity->NbParts() == 0;
}
