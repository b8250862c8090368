#ifndef XtData_Model_HeaderFile
#define XtData_Model_HeaderFile

#include "XtData_Header.h"
#include "XtData_IndexTable.h"

#include <Interface_InterfaceModel.hxx>

#include <istream>
#include <ostream>
#include <vector>

class XtData_Object;

//! The in-memory image of one XT transmit file: its header and one entity
//! per node of a type with an entity class, each under the node index it
//! carries in the file.
class XtData_Model : public Interface_InterfaceModel
{
  QRV_DEFINE_RTTI(XtData_Model, Interface_InterfaceModel)
public:
  //! An empty model; sets the kernel's unit factors for XT lengths (metres).
  XtData_Model();
  ~XtData_Model() override;

  //! Reads header, schema and node stream: 0 on success, -1 on any failure
  //! (with one fail message saying where). What was read before a failure
  //! stays in the model.
  int Read(std::istream& theStream);

  //! Writes the model as a text transmit file: 0, or -1.
  int Write(std::ostream& theStream) const;

  //! 1 for a null entity; 0, or 2 if it already had a label (kept), or 3 if
  //! theIndex was taken (the first entity keeps it).
  int Add(const quorvane::handle<Standard_Transient>& theEntity, int theIndex);

  //! The entity of node index theIndex, or null.
  quorvane::handle<Standard_Transient> GetEntity(int theIndex) const;

  const quorvane::handle<XtData_Header>& Header() const { return myHeader; }

  void ClearLabels() override { myLabels.clear(); }
  void ClearHeader() override {}
  void Reservate(const Standard_Integer theNbEntities) override;
  void GetFromAnother(const quorvane::handle<Interface_InterfaceModel>&) override {}
  quorvane::handle<Interface_InterfaceModel> NewEmptyModel() const override;
  void DumpHeader(const quorvane::handle<Message_Messenger>& theMessenger, const Standard_Integer theLevel = 0) const override;
  void PrintLabel(const quorvane::handle<Standard_Transient>& theEntity,
                  const quorvane::handle<Message_Messenger>& theMessenger) const override;
  quorvane::handle<TCollection_HAsciiString> StringLabel(const quorvane::handle<Standard_Transient>& theEntity) const override;

private:
  int readNodes(XtData_Reader& theReader, class XtData_ReadState& theState);

private:
  quorvane::handle<XtData_Header> myHeader;
  XtData_IndexTable<int> myIndices;  //!< node index -> entity number in the model
  std::vector<int> myLabels;          //!< entity number - 1 -> its node index

};

#endif
