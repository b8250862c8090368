#ifndef XtFile_GeneralModule_HeaderFile
#define XtFile_GeneralModule_HeaderFile

#include "XtFile_XtProtocol.h"

#include <Interface_GeneralModule.hxx>

//! Answers the framework's questions about XT entities by node type.
class XtFile_GeneralModule : public Interface_GeneralModule
{
  QRV_DEFINE_RTTI(XtFile_GeneralModule, Interface_GeneralModule)
public:
  XtFile_GeneralModule() {}
  explicit XtFile_GeneralModule(const quorvane::handle<XtFile_XtProtocol>& theProtocol) : myProtocol(theProtocol) {}

  //! The entity's own OwnShared.
  void FillSharedCase(const Standard_Integer theCaseNumber, const quorvane::handle<Standard_Transient>& theEntity,
                      Interface_EntityIterator& theIterator) const override;
  void CheckCase(const Standard_Integer, const quorvane::handle<Standard_Transient>&, const Interface_ShareTool&,
                 quorvane::handle<Interface_Check>&) const override
  {
  }
  //! A new entity of node type theCaseNumber; false for a type without class.
  Standard_Boolean NewVoid(const Standard_Integer theCaseNumber, quorvane::handle<Standard_Transient>& theEntity) const override;
  void CopyCase(const Standard_Integer, const quorvane::handle<Standard_Transient>&, const quorvane::handle<Standard_Transient>&,
                Interface_CopyTool&) const override
  {
  }

private:
  quorvane::handle<XtFile_XtProtocol> myProtocol;
};

#endif
