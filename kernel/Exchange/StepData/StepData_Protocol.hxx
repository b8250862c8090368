#ifndef StepData_Protocol_HeaderFile
#define StepData_Protocol_HeaderFile

#include <Interface_Protocol.hxx>

//! The protocol of the STEP norm: every entity is a StepData_Entity, told
//! apart by its type names, so there is one case for all of them.
class StepData_Protocol : public Interface_Protocol
{
  QRV_DEFINE_RTTI(StepData_Protocol, Interface_Protocol)
public:
  Standard_Integer NbResources() const override { return 0; }
  quorvane::handle<Interface_Protocol> Resource(const Standard_Integer) const override { return nullptr; }
  //! 1 for a StepData_Entity, 0 for anything else.
  Standard_Integer TypeNumber(const quorvane::handle<Standard_Type>& theType) const override;
  //! A StepData_StepModel.
  quorvane::handle<Interface_InterfaceModel> NewModel() const override;
  Standard_Boolean IsSuitableModel(const quorvane::handle<Interface_InterfaceModel>& theModel) const override;
  quorvane::handle<Standard_Transient> UnknownEntity() const override;
  Standard_Boolean IsUnknownEntity(const quorvane::handle<Standard_Transient>& theEntity) const override;
};

#endif
