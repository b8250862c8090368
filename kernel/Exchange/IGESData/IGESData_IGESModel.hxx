#ifndef IGESData_IGESModel_HeaderFile
#define IGESData_IGESModel_HeaderFile

#include <IGESData_GlobalSection.hxx>
#include <IGESData_IGESEntity.hxx>
#include <Interface_InterfaceModel.hxx>
#include <TColStd_HSequenceOfHAsciiString.hxx>

//! The model of an IGES file: its entities (IGESData_IGESEntity, entity n
//! with the directory-entry number 2 n - 1), start section and global section.
class IGESData_IGESModel : public Interface_InterfaceModel
{
  QRV_DEFINE_RTTI(IGESData_IGESModel, Interface_InterfaceModel)
public:
  IGESData_IGESModel();

  //! The lines of the start section (never null).
  const quorvane::handle<TColStd_HSequenceOfHAsciiString>& StartSection() const { return myStartSection; }
  void SetStartSection(const quorvane::handle<TColStd_HSequenceOfHAsciiString>& theLines);

  const IGESData_GlobalSection& GlobalSection() const { return myGlobal; }
  void SetGlobalSection(const IGESData_GlobalSection& theGlobal) { myGlobal = theGlobal; }

  //! Entity n (1..NbEntities) as an IGES entity; null outside.
  quorvane::handle<IGESData_IGESEntity> Entity(const Standard_Integer theNum) const;
  //! The entity of directory-entry number theDirNumber (odd, in range); null otherwise.
  quorvane::handle<IGESData_IGESEntity> EntityByDirNumber(const Standard_Integer theDirNumber) const;
  //! 2 n - 1 for entity n; 0 when theEntity is not in the model.
  Standard_Integer DirNumber(const quorvane::handle<Standard_Transient>& theEntity) const;

  //! Empty start section; this kernel as sending system.
  void ClearHeader() override;
  void GetFromAnother(const quorvane::handle<Interface_InterfaceModel>& theOther) override;
  quorvane::handle<Interface_InterfaceModel> NewEmptyModel() const override;
  void DumpHeader(const quorvane::handle<Message_Messenger>& theMessenger, const Standard_Integer theLevel = 0) const override;
  void PrintLabel(const quorvane::handle<Standard_Transient>& theEntity,
                  const quorvane::handle<Message_Messenger>& theMessenger) const override;
  //! "D" and the entity's directory-entry number (2 n - 1).
  quorvane::handle<TCollection_HAsciiString> StringLabel(const quorvane::handle<Standard_Transient>& theEntity) const override;

private:
  quorvane::handle<TColStd_HSequenceOfHAsciiString> myStartSection;
  IGESData_GlobalSection myGlobal;
};

#endif
