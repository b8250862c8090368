#ifndef AcisData_WorkLibrary_HeaderFile
#define AcisData_WorkLibrary_HeaderFile

#include <IFSelect_WorkLibrary.hxx>

//! The file side of the SAT norm: SAT and SAB files and streams into an
//! AcisData_InterfaceModel, and such a model back to a file.
class AcisData_WorkLibrary : public IFSelect_WorkLibrary
{
  QRV_DEFINE_RTTI(AcisData_WorkLibrary, IFSelect_WorkLibrary)
public:
  AcisData_WorkLibrary();

  //! 0 when read; -1 when the file cannot be read, its reason a fail in
  //! the model's global check ("File could not be processed").
  Standard_Integer ReadFile(const Standard_CString theName, quorvane::handle<Interface_InterfaceModel>& theModel,
                            const quorvane::handle<Interface_Protocol>& theProtocol) const override;
  Standard_Integer ReadStream(const Standard_CString theName, std::istream& theStream,
                              quorvane::handle<Interface_InterfaceModel>& theModel,
                              const quorvane::handle<Interface_Protocol>& theProtocol) const override;
  Standard_Boolean WriteFile(IFSelect_ContextWrite& theContext) const override;
  void DumpEntity(const quorvane::handle<Interface_InterfaceModel>& theModel,
                  const quorvane::handle<Interface_Protocol>& theProtocol,
                  const quorvane::handle<Standard_Transient>& theEntity,
                  const quorvane::handle<Message_Messenger>& theMessenger, const Standard_Integer theLevel) const override;
};

#endif
