#ifndef BinMDF_DocumentTree_HeaderFile
#define BinMDF_DocumentTree_HeaderFile

#include <BinMDF_ADriverTable.hxx>
#include <TDF_Data.hxx>
#include <TDF_LabelIntegerMap.hxx>

#include <functional>
#include <vector>

class CDM_Application;

//! The label tree of a document as the documents store it: a list of label
//! records in depth-first order (a label before its children), each with
//! the index of its father's record (the root has none, -1) and its tag,
//! and the attributes of the label. A flat list, so that nesting depth
//! never turns into recursion, in writing or reading.
class BinMDF_DocumentTree
{
public:
  typedef std::pair<quorvane::handle<TDF_Attribute>, quorvane::handle<BinMDF_ADriver>> StoredAttribute;

  //! Writing: lists the labels of theData; attributes are found through
  //! theTable, those of a type without a driver are left out with one
  //! warning per type to theMessenger.
  BinMDF_DocumentTree(const quorvane::handle<TDF_Data>& theData, const quorvane::handle<BinMDF_ADriverTable>& theTable,
                      const quorvane::handle<Message_Messenger>& theMessenger);

  //! Where the drivers of documents of theApplication report: its
  //! messenger, the default one without an application.
  static quorvane::handle<Message_Messenger> Messenger(const quorvane::handle<CDM_Application>& theApplication);

  Standard_Integer NbLabels() const { return static_cast<Standard_Integer>(myLabels.size()); }
  const TDF_Label& Label(const Standard_Integer theIndex) const { return myLabels[static_cast<std::size_t>(theIndex)]; }
  Standard_Integer Father(const Standard_Integer theIndex) const { return myFathers[static_cast<std::size_t>(theIndex)]; }

  //! The attributes of record theIndex that have a driver.
  std::vector<StoredAttribute> Attributes(const Standard_Integer theIndex);

private:
  quorvane::handle<BinMDF_ADriverTable> myTable;
  quorvane::handle<Message_Messenger> myMessenger;
  std::vector<TDF_Label> myLabels;
  std::vector<Standard_Integer> myFathers;
  std::vector<quorvane::handle<Standard_Type>> myReported;
};

//! Rebuilds a document's label tree from its records.
class BinMDF_DocumentTreeReader
{
public:
  typedef std::vector<std::function<Standard_Boolean()>> DeferredActions;

  BinMDF_DocumentTreeReader(const quorvane::handle<TDF_Data>& theData,
                            const quorvane::handle<BinMDF_ADriverTable>& theTable,
                            const quorvane::handle<Message_Messenger>& theMessenger);

  //! Adds the label of the next record: the root for the first one (father
  //! -1, tag 0), else child theTag of the record theFather, an earlier one.
  //! False with theError on a bad record.
  Standard_Boolean AddLabel(const Standard_Integer theFather, const Standard_Integer theTag, const char*& theError);

  Standard_Integer NbLabels() const { return static_cast<Standard_Integer>(myLabels.size()); }
  const TDF_Label& Label(const Standard_Integer theIndex) const { return myLabels[static_cast<std::size_t>(theIndex)]; }

  //! The driver of the stored type theTypeName; null (one warning per
  //! name) when the table has none: such attributes are skipped.
  quorvane::handle<BinMDF_ADriver> Driver(const TCollection_AsciiString& theTypeName);

  //! Puts an attribute read for record theIndex on its label.
  Standard_Boolean Attach(const Standard_Integer theIndex, const quorvane::handle<TDF_Attribute>& theAttribute,
                          const char*& theError);

  //! Actions run by Finish().
  DeferredActions& Deferred() { return myDeferred; }

  //! Links the attributes (the deferred actions), then lets every attribute
  //! read rebuild what it derives (AfterRetrieval).
  Standard_Boolean Finish(const char*& theError);

private:
  quorvane::handle<TDF_Data> myData;
  quorvane::handle<BinMDF_ADriverTable> myTable;
  quorvane::handle<Message_Messenger> myMessenger;
  std::vector<TDF_Label> myLabels;
  TDF_LabelIntegerMap myIndices;
  std::vector<quorvane::handle<TDF_Attribute>> myAttached;
  std::vector<TCollection_AsciiString> myReported;
  DeferredActions myDeferred;
};

#endif
