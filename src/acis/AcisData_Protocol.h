#ifndef AcisData_Protocol_HeaderFile
#define AcisData_Protocol_HeaderFile

#include <Interface_GeneralModule.hxx>
#include <Interface_Protocol.hxx>

//! The ACIS norm for the exchange framework: one case for every record.
class AcisData_Protocol : public Interface_Protocol
{
  QRV_DEFINE_RTTI(AcisData_Protocol, Interface_Protocol)
public:
  Standard_Integer NbResources() const override { return 0; }
  quorvane::handle<Interface_Protocol> Resource(const Standard_Integer) const override { return nullptr; }
  Standard_Integer TypeNumber(const quorvane::handle<Standard_Type>&) const override { return 1; }
  quorvane::handle<Interface_InterfaceModel> NewModel() const override;
  Standard_Boolean IsSuitableModel(const quorvane::handle<Interface_InterfaceModel>& theModel) const override;
  quorvane::handle<Standard_Transient> UnknownEntity() const override { return nullptr; }
  Standard_Boolean IsUnknownEntity(const quorvane::handle<Standard_Transient>&) const override { return Standard_False; }
};

//! What the framework asks of ACIS records: the records one points at.
class AcisData_GeneralModule : public Interface_GeneralModule
{
  QRV_DEFINE_RTTI(AcisData_GeneralModule, Interface_GeneralModule)
public:
  void FillSharedCase(const Standard_Integer theCaseNumber, const quorvane::handle<Standard_Transient>& theEntity,
                      Interface_EntityIterator& theIterator) const override;
  void ListImpliedCase(const Standard_Integer, const quorvane::handle<Standard_Transient>&, Interface_EntityIterator&) const override
  {
  }
  void CheckCase(const Standard_Integer, const quorvane::handle<Standard_Transient>&, const Interface_ShareTool&,
                 quorvane::handle<Interface_Check>&) const override
  {
  }
  Standard_Boolean NewVoid(const Standard_Integer, quorvane::handle<Standard_Transient>&) const override { return Standard_False; }
  void CopyCase(const Standard_Integer, const quorvane::handle<Standard_Transient>&, const quorvane::handle<Standard_Transient>&,
                Interface_CopyTool&) const override
  {
  }
  Standard_Integer CategoryNumber(const Standard_Integer, const quorvane::handle<Standard_Transient>&,
                                  const Interface_ShareTool&) const override
  {
    return 1;
  }
};

#endif
