#ifndef XtSelect_WorkLibrary_HeaderFile
#define XtSelect_WorkLibrary_HeaderFile

#include <IFSelect_WorkLibrary.hxx>

//! Opens XT files for the work sessions of the norm; writing always fails.
class XtSelect_WorkLibrary : public IFSelect_WorkLibrary
{
  QRV_DEFINE_RTTI(XtSelect_WorkLibrary, IFSelect_WorkLibrary)
public:
  XtSelect_WorkLibrary() {}

  //! 0 with theModel set when the file was read; -1 on every failure.
  Standard_Integer ReadFile(const Standard_CString theName, quorvane::handle<Interface_InterfaceModel>& theModel,
                            const quorvane::handle<Interface_Protocol>& theProtocol) const override;
  //! Always false: nothing writes XT.
  Standard_Boolean WriteFile(IFSelect_ContextWrite& theContext) const override;
  //! The entity's own text dump, the same at every level.
  void DumpEntity(const quorvane::handle<Interface_InterfaceModel>& theModel,
                  const quorvane::handle<Interface_Protocol>& theProtocol,
                  const quorvane::handle<Standard_Transient>& theEntity,
                  const quorvane::handle<Message_Messenger>& theMessenger, const Standard_Integer theLevel) const override;
};

#endif
