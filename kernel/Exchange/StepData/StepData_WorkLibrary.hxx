#ifndef StepData_WorkLibrary_HeaderFile
#define StepData_WorkLibrary_HeaderFile

#include <IFSelect_WorkLibrary.hxx>

//! The file side of the STEP norm: StepData_StepReader for reading (0 read,
//! 1 with the whole file refused and the fail naming the byte offset),
//! StepData_StepWriter for writing into the context's file (the work
//! session gives a temporary name beside the target and renames it only on
//! success).
class StepData_WorkLibrary : public IFSelect_WorkLibrary
{
  QRV_DEFINE_RTTI(StepData_WorkLibrary, IFSelect_WorkLibrary)
public:
  Standard_Integer ReadFile(const Standard_CString theName, quorvane::handle<Interface_InterfaceModel>& theModel,
                            const quorvane::handle<Interface_Protocol>& theProtocol) const override;
  Standard_Integer ReadStream(const Standard_CString theName, std::istream& theStream,
                              quorvane::handle<Interface_InterfaceModel>& theModel,
                              const quorvane::handle<Interface_Protocol>& theProtocol) const override;
  Standard_Boolean WriteFile(IFSelect_ContextWrite& theContext) const override;
  using IFSelect_WorkLibrary::DumpEntity;
  //! The entity's line as the writer writes it (level 0: its type only).
  void DumpEntity(const quorvane::handle<Interface_InterfaceModel>& theModel,
                  const quorvane::handle<Interface_Protocol>& theProtocol,
                  const quorvane::handle<Standard_Transient>& theEntity,
                  const quorvane::handle<Message_Messenger>& theMessenger,
                  const Standard_Integer theLevel) const override;
};

#endif
