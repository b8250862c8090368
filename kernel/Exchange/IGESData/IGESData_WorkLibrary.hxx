#ifndef IGESData_WorkLibrary_HeaderFile
#define IGESData_WorkLibrary_HeaderFile

#include <IFSelect_WorkLibrary.hxx>

//! The file side of the IGES norm for the work sessions: reads files with
//! IGESData_IGESReader and writes models with IGESData_IGESWriter.
class IGESData_WorkLibrary : public IFSelect_WorkLibrary
{
  QRV_DEFINE_RTTI(IGESData_WorkLibrary, IFSelect_WorkLibrary)
public:
  IGESData_WorkLibrary();

  //! 0 when read, 1 when read with entity faults, -1 when not read.
  Standard_Integer ReadFile(const Standard_CString theName, quorvane::handle<Interface_InterfaceModel>& theModel,
                            const quorvane::handle<Interface_Protocol>& theProtocol) const override;
  Standard_Integer ReadStream(const Standard_CString theName, std::istream& theStream,
                              quorvane::handle<Interface_InterfaceModel>& theModel,
                              const quorvane::handle<Interface_Protocol>& theProtocol) const override;
  //! False (a fail in the context's checks) when the model is no IGES model or the file was not written.
  Standard_Boolean WriteFile(IFSelect_ContextWrite& theContext) const override;
  void DumpEntity(const quorvane::handle<Interface_InterfaceModel>& theModel,
                  const quorvane::handle<Interface_Protocol>& theProtocol,
                  const quorvane::handle<Standard_Transient>& theEntity,
                  const quorvane::handle<Message_Messenger>& theMessenger, const Standard_Integer theLevel) const override;
};

#endif
