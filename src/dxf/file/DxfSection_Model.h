#ifndef DxfSection_Model_HeaderFile
#define DxfSection_Model_HeaderFile

#include "DxfSection_Block.h"
#include "DxfSection_DxfFile.h"
#include "DxfSection_Tables.h"

#include <Interface_InterfaceModel.hxx>
#include <NCollection_DataMap.hxx>

//! One DXF file in memory: every record as an entity of the exchange
//! model, the file record (comments and sections) and records by handle.
class DxfSection_Model : public Interface_InterfaceModel
{
  QRV_DEFINE_RTTI(DxfSection_Model, Interface_InterfaceModel)
public:
  DxfSection_Model();

  quorvane::handle<DxfSection_DxfFile> FileRecord;
  NCollection_DataMap<int, quorvane::handle<DxfSection_HandledObject>> HandleMap;
  //! Layers by exact name, built by the first FindLayerUsingMap.
  NCollection_DataMap<TCollection_AsciiString, quorvane::handle<DxfSection_Layer>> LayerMap;
  bool LayerMapBuilt = false;
  //! Text styles by capitalised name, built once by the first FindStyleUsingMap.
  NCollection_DataMap<TCollection_AsciiString, quorvane::handle<DxfSection_Style>> StyleMap;
  bool StyleMapBuilt = false;

  //! One of the eight standard sections (HEADER, CLASSES, TABLES, BLOCKS,
  //! ENTITIES, OBJECTS, THUMBNAILIMAGE, ACDSDATA), created at its place in
  //! the standard order when asked; null for any other name.
  quorvane::handle<DxfSection_Section> FindSection(const char* theName, const bool theToCreate);
  //! A table of the TABLES section; a new LAYER table follows LTYPE.
  quorvane::handle<DxfSection_Table> FindTable(const char* theName, const bool theToCreate);
  //! The first block definition of that name among the entities.
  quorvane::handle<DxfSection_Block> FindBlock(const char* theName) const;
  //! The first layer of that name in entity order (a scan of every record).
  quorvane::handle<DxfSection_Layer> FindLayer(const char* theName) const;
  //! The layer of exactly that name through LayerMap. Without a layer "0" in
  //! the file, "0" gives a default layer that is not a record of the model.
  quorvane::handle<DxfSection_Layer> FindLayerUsingMap(const TCollection_AsciiString& theName);
  //! The text style of that name, whatever its letter case, through StyleMap.
  //! Styles added after the first call are not found.
  quorvane::handle<DxfSection_Style> FindStyleUsingMap(const TCollection_AsciiString& theName);
  //! The record bound to theHandle by AssignHandles, or null.
  quorvane::handle<DxfSection_HandledObject> FindByHandle(const int theHandle) const;

  //! Adds every record reachable from the sections; the next
  //! FindLayerUsingMap adds the layers new since.
  void UpdateEntities();
  //! Rebuilds the entity list from the sections alone (the layer map too).
  void Update();
  //! Gives each handled record without a handle, or with one an earlier
  //! record holds, a new handle above every handle in use, and records the
  //! highest in $HANDSEED. A record for which no handle is left keeps
  //! none, with a fail.
  void AssignHandles();

  //! The header variable (name with its "$"), created when asked.
  quorvane::handle<DxfSection_Variable> FindVariable(const char* theName, const bool theToCreate);
  //! The number after "AC" in the group 1 of "$ACADVER" (1009 for
  //! "AC1009"); 1015 when the header has none.
  int FileVersion();
  //! The version a "$ACADVER" variable holds, or 0 when it holds none.
  static int VersionOf(const quorvane::handle<DxfSection_Variable>& theVariable);
  //! The value of a variable of exactly one group, or null.
  quorvane::handle<TCollection_HAsciiString> GetVariableString(const char* theName);
  //! Sets the first group of the variable (created when needed).
  quorvane::handle<DxfSection_Variable> SetVariable(const char* theName, const DxfSection_DxfGroup& theGroup);
  quorvane::handle<DxfSection_Variable> SetVariable(const char* theName, const int theCode, const int theValue);
  quorvane::handle<DxfSection_Variable> SetVariable(const char* theName, const int theCode, const char* theValue);
  quorvane::handle<DxfSection_Variable> SetVariable(const char* theName, const int theCode, const double theValue);

  void ClearLabels() override {}
  void ClearHeader() override {}
  void GetFromAnother(const quorvane::handle<Interface_InterfaceModel>& theOther) override;
  quorvane::handle<Interface_InterfaceModel> NewEmptyModel() const override { return new DxfSection_Model(); }
  void DumpHeader(const quorvane::handle<Message_Messenger>& theMessenger, const Standard_Integer theLevel = 0) const override;
  void PrintLabel(const quorvane::handle<Standard_Transient>& theEntity,
                  const quorvane::handle<Message_Messenger>& theMessenger) const override;
  quorvane::handle<TCollection_HAsciiString> StringLabel(const quorvane::handle<Standard_Transient>& theEntity) const override;
  Standard_Integer NextNumberForLabel(const Standard_CString theLabel, const Standard_Integer theLastNum = 0,
                                      const Standard_Boolean theExact = Standard_True) const override;
};

#endif
