#ifndef StepData_StepModel_HeaderFile
#define StepData_StepModel_HeaderFile

#include <Interface_HArray1OfHAsciiString.hxx>
#include <Interface_InterfaceModel.hxx>

//! The model of a STEP file: its entities and its header section (the
//! FILE_DESCRIPTION and FILE_NAME records), read and written through
//! APIHeaderSection_MakeHeader.
class StepData_StepModel : public Interface_InterfaceModel
{
  QRV_DEFINE_RTTI(StepData_StepModel, Interface_InterfaceModel)
public:
  //! The header records; a list is never null (it may hold empty texts).
  struct Header
  {
    quorvane::handle<Interface_HArray1OfHAsciiString> Description;
    quorvane::handle<TCollection_HAsciiString> ImplementationLevel;
    quorvane::handle<TCollection_HAsciiString> Name;
    quorvane::handle<TCollection_HAsciiString> TimeStamp;
    quorvane::handle<Interface_HArray1OfHAsciiString> Author;
    quorvane::handle<Interface_HArray1OfHAsciiString> Organization;
    quorvane::handle<TCollection_HAsciiString> PreprocessorVersion;
    quorvane::handle<TCollection_HAsciiString> OriginatingSystem;
    quorvane::handle<TCollection_HAsciiString> Authorisation;
    //! The FILE_SCHEMA names, as read or as the writer's schema sets them.
    quorvane::handle<Interface_HArray1OfHAsciiString> Schema;
  };

  //! A model with the default header (ClearHeader).
  StepData_StepModel();
  //! Empties the parameters of its entities (see ClearEntities).
  ~StepData_StepModel() override;

  //! An entity's parameters live as long as its model: clearing or
  //! destroying the model empties them, so references between entities
  //! (a file may make them circular) never keep each other alive.
  void ClearEntities() override;

  const Header& HeaderData() const { return myHeader; }
  Header& ChangeHeaderData() { return myHeader; }

  //! Back to the default header: one empty author and organisation, this
  //! kernel as pre-processor and originating system.
  void ClearHeader() override;
  void GetFromAnother(const quorvane::handle<Interface_InterfaceModel>& theOther) override;
  quorvane::handle<Interface_InterfaceModel> NewEmptyModel() const override;
  void DumpHeader(const quorvane::handle<Message_Messenger>& theMessenger, const Standard_Integer theLevel = 0) const override;
  void PrintLabel(const quorvane::handle<Standard_Transient>& theEntity,
                  const quorvane::handle<Message_Messenger>& theMessenger) const override;
  //! "#" and the entity's number.
  quorvane::handle<TCollection_HAsciiString> StringLabel(const quorvane::handle<Standard_Transient>& theEntity) const override;

private:
  void releaseReferences();

private:
  Header myHeader;
};

#endif
