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

  //! 0 when read; -1 when the file cannot be opened ("File could not be
  //! processed") or holds no header ("Data could not be read"), the reason
  //! a fail in the model's global check. A block cut short is read as far as
  //! it goes, with a warning naming the line or byte of the cut record.
  Standard_Integer ReadFile(const Standard_CString theName, quorvane::handle<Interface_InterfaceModel>& theModel,
                            const quorvane::handle<Interface_Protocol>& theProtocol) const override;
  Standard_Integer ReadStream(const Standard_CString theName, std::istream& theStream,
                              quorvane::handle<Interface_InterfaceModel>& theModel,
                              const quorvane::handle<Interface_Protocol>& theProtocol) const override;
  //! Writes the context's model to its file name (SAB when the name holds
  //! ".sab"); false with "Data could not be written" and the reason in the
  //! context's check when the file cannot be created or written.
  Standard_Boolean WriteFile(IFSelect_ContextWrite& theContext) const override;
  //! ACIS models are not copied: false.
  Standard_Boolean CopyModel(const quorvane::handle<Interface_InterfaceModel>& theOriginal,
                             quorvane::handle<Interface_InterfaceModel>& theNewModel, const Interface_EntityIterator& theList,
                             Interface_CopyTool& theTool) const override;
  //! Level 0: the class; 1: with keyword, sequence number and line; 2: with
  //! the record as written, subtypes as references; 3: subtypes in full.
  void DumpEntity(const quorvane::handle<Interface_InterfaceModel>& theModel,
                  const quorvane::handle<Interface_Protocol>& theProtocol,
                  const quorvane::handle<Standard_Transient>& theEntity,
                  const quorvane::handle<Message_Messenger>& theMessenger, const Standard_Integer theLevel) const override;
};

#endif
