#ifndef IFSelect_ContextWrite_HeaderFile
#define IFSelect_ContextWrite_HeaderFile

#include <Interface_CheckIterator.hxx>
#include <Interface_InterfaceModel.hxx>
#include <Interface_Protocol.hxx>

//! What a work library needs to write a file: the model, its protocol, the
//! file name and the name of the file it becomes (the one written may be a
//! temporary file renamed over it); it collects the checks of the writing (per entity, or
//! global with number 0). The entities are walked with Start/More/Next.
class IFSelect_ContextWrite
{
public:
  IFSelect_ContextWrite(const quorvane::handle<Interface_InterfaceModel>& theModel,
                        const quorvane::handle<Interface_Protocol>& theProtocol,
                        const Standard_CString theFileName, const Standard_CString theTargetName = nullptr);

  const quorvane::handle<Interface_InterfaceModel>& Model() const { return myModel; }
  const quorvane::handle<Interface_Protocol>& Protocol() const { return myProtocol; }
  Standard_CString FileName() const { return myFileName.ToCString(); }
  //! The file the written one becomes: the file name unless told otherwise.
  Standard_CString TargetName() const { return myTargetName.ToCString(); }

  Standard_Integer NbEntities() const { return myModel.IsNull() ? 0 : myModel->NbEntities(); }
  void Start() { myCurrent = 1; }
  Standard_Boolean More() const { return myCurrent >= 1 && myCurrent <= NbEntities(); }
  void Next() { ++myCurrent; }
  //! The current entity; Standard_NoSuchObject when More() is false.
  const quorvane::handle<Standard_Transient>& Value() const;

  //! Adds a fail (or warning) about entity theEntity, or about the file when null.
  void AddFail(const quorvane::handle<Standard_Transient>& theEntity, const Standard_CString theMessage,
               const Standard_CString theOriginal = "");
  void AddWarning(const quorvane::handle<Standard_Transient>& theEntity, const Standard_CString theMessage,
                  const Standard_CString theOriginal = "");
  //! The check of entity number theNum (0: the file), to add messages to.
  quorvane::handle<Interface_Check>& CCheck(const Standard_Integer theNum = 0) { return myChecks.CCheck(theNum); }
  quorvane::handle<Interface_Check>& CCheck(const quorvane::handle<Standard_Transient>& theEntity);
  //! The checks collected while writing.
  const Interface_CheckIterator& CheckList() const { return myChecks; }

private:
  quorvane::handle<Interface_InterfaceModel> myModel;
  quorvane::handle<Interface_Protocol> myProtocol;
  TCollection_AsciiString myFileName;
  TCollection_AsciiString myTargetName;
  Interface_CheckIterator myChecks;
  Standard_Integer myCurrent;
};

#endif
