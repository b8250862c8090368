#ifndef AcisData_InterfaceModel_HeaderFile
#define AcisData_InterfaceModel_HeaderFile

#include "AcisData_AcisModel.h"

#include <Interface_InterfaceModel.hxx>

//! The exchange framework's view of one ACIS save file: it holds the
//! AcisData_AcisModel and lists every record of it as an entity, in the
//! model's order, so that sessions, checks and transfers can number them.
class AcisData_InterfaceModel : public Interface_InterfaceModel
{
  QRV_DEFINE_RTTI(AcisData_InterfaceModel, Interface_InterfaceModel)
public:
  AcisData_InterfaceModel();
  ~AcisData_InterfaceModel() override;

  //! Holds theModel, lists its records as the entities and the read
  //! problems of its objects as report entities.
  void LoadData(const quorvane::handle<AcisData_AcisModel>& theModel);
  const quorvane::handle<AcisData_AcisModel>& AcisModel() const { return myModel; }
  //! True when the ACIS model was taken from another interface model,
  //! which this one then never resets.
  bool IsShared() const { return myIsShared; }

  void ClearHeader() override {}
  //! Breaks the links between the records of an owned ACIS model and resets it.
  void ClearEntities() override;
  void Clear() override;
  //! Makes an ACIS model to hold when there is none yet.
  void AddEntity(const quorvane::handle<Standard_Transient>& theEntity) override;
  void GetFromAnother(const quorvane::handle<Interface_InterfaceModel>& theOther) override;
  quorvane::handle<Interface_InterfaceModel> NewEmptyModel() const override { return new AcisData_InterfaceModel(); }
  void DumpHeader(const quorvane::handle<Message_Messenger>& theMessenger, const Standard_Integer theLevel) const override;
  //! The label, then " (L", the record line, its keyword and ")".
  void PrintLabel(const quorvane::handle<Standard_Transient>& theEntity,
                  const quorvane::handle<Message_Messenger>& theMessenger) const override;
  //! "-" and the sequence number; "{ref N}" for a subtype, N its index in
  //! the subtype register (-1 when not there); null for other entities.
  quorvane::handle<TCollection_HAsciiString> StringLabel(const quorvane::handle<Standard_Transient>& theEntity) const override;
  //! The next entity after theLastNum on a record line ("#12", "L12"), of a
  //! sequence number ("$12", "-12") or in the subtype register ("&2", "R2").
  Standard_Integer NextNumberForLabel(const Standard_CString theLabel, const Standard_Integer theLastNum,
                                      const Standard_Boolean theIsExact) const override;

private:
  //! Resets an owned ACIS model.
  void resetOwned();

  quorvane::handle<AcisData_AcisModel> myModel;
  bool myIsShared;
};

#endif
