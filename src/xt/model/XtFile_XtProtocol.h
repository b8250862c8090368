#ifndef XtFile_XtProtocol_HeaderFile
#define XtFile_XtProtocol_HeaderFile

#include <Interface_Protocol.hxx>

//! The XT norm for the exchange framework: case numbers are node types.
class XtFile_XtProtocol : public Interface_Protocol
{
  QRV_DEFINE_RTTI(XtFile_XtProtocol, Interface_Protocol)
public:
  Standard_Integer NbResources() const override { return 0; }
  quorvane::handle<Interface_Protocol> Resource(const Standard_Integer) const override { return nullptr; }
  //! The node type of exactly that class; 0 for any other class.
  Standard_Integer TypeNumber(const quorvane::handle<Standard_Type>& theType) const override;
  quorvane::handle<Interface_InterfaceModel> NewModel() const override;
  Standard_Boolean IsSuitableModel(const quorvane::handle<Interface_InterfaceModel>& theModel) const override;
  quorvane::handle<Standard_Transient> UnknownEntity() const override { return nullptr; }
  Standard_Boolean IsUnknownEntity(const quorvane::handle<Standard_Transient>&) const override { return Standard_False; }

  //! The number of classes with a node type.
  static int NbClasses();
};

#endif
