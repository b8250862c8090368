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
  AcisData_InterfaceModel() = default;

  //! Holds theModel and lists its records as the entities.
  void LoadData(const quorvane::handle<AcisData_AcisModel>& theModel);
  const quorvane::handle<AcisData_AcisModel>& AcisModel() const { return myModel; }

  void ClearHeader() override {}
  void GetFromAnother(const quorvane::handle<Interface_InterfaceModel>& theOther) override;
  quorvane::handle<Interface_InterfaceModel> NewEmptyModel() const override { return new AcisData_InterfaceModel(); }
  void DumpHeader(const quorvane::handle<Message_Messenger>& theMessenger, const Standard_Integer theLevel) const override;
  void PrintLabel(const quorvane::handle<Standard_Transient>& theEntity,
                  const quorvane::handle<Message_Messenger>& theMessenger) const override;
  //! "#" and the entity's number in the model.
  quorvane::handle<TCollection_HAsciiString> StringLabel(const quorvane::handle<Standard_Transient>& theEntity) const override;

private:
  quorvane::handle<AcisData_AcisModel> myModel;
};

#endif
