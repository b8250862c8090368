#ifndef AcisData_Protocol_HeaderFile
#define AcisData_Protocol_HeaderFile

#include <IFSelect_Signature.hxx>
#include <Interface_GeneralModule.hxx>
#include <Interface_Protocol.hxx>

//! The ACIS norm for the exchange framework: each ACIS class has its
//! object number as type number (its exact class, not its bases); any
//! other class has 0.
class AcisData_Protocol : public Interface_Protocol
{
  QRV_DEFINE_RTTI(AcisData_Protocol, Interface_Protocol)
public:
  AcisData_Protocol();
  Standard_Integer NbResources() const override { return 0; }
  quorvane::handle<Interface_Protocol> Resource(const Standard_Integer) const override { return nullptr; }
  Standard_Integer TypeNumber(const quorvane::handle<Standard_Type>& theType) const override;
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
  //! "Auxiliary" for body to vertex (cases below 10), "Shape" for the others.
  Standard_Integer CategoryNumber(const Standard_Integer theCaseNumber, const quorvane::handle<Standard_Transient>& theEntity,
                                  const Interface_ShareTool& theShares) const override;
  //! The ACIS model's label of theEntity.
  quorvane::handle<TCollection_HAsciiString> Name(const Standard_Integer theCaseNumber,
                                                  const quorvane::handle<Standard_Transient>& theEntity,
                                                  const Interface_ShareTool& theShares) const override;
};

//! The signature "DXF-SAT-TYPE": the full keyword of an entity's class.
class AcisData_AcisType : public IFSelect_Signature
{
  QRV_DEFINE_RTTI(AcisData_AcisType, IFSelect_Signature)
public:
  AcisData_AcisType();
  Standard_CString Value(const quorvane::handle<Standard_Transient>& theEntity,
                         const quorvane::handle<Interface_InterfaceModel>& theModel) const override;
};

#endif
