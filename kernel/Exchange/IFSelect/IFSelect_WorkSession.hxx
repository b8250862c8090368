#ifndef IFSelect_WorkSession_HeaderFile
#define IFSelect_WorkSession_HeaderFile

#include <IFSelect_PrintCount.hxx>
#include <IFSelect_PrintFail.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <IFSelect_Signature.hxx>
#include <IFSelect_WorkLibrary.hxx>
#include <Interface_CheckIterator.hxx>
#include <Interface_HGraph.hxx>
#include <TColStd_HSequenceOfInteger.hxx>

#include <functional>
#include <vector>

//! One exchange session: a norm (protocol and work library), the model
//! read from a file or built, its graph and checks, and named items
//! (signatures, counters ...) that tools work with.
//!
//! Reading and writing go through the work library; failures raised by it
//! are caught (when the error handle is on, the default), reported on the
//! default messenger and turned into a failure status.
class IFSelect_WorkSession : public Standard_Transient
{
  QRV_DEFINE_RTTI(IFSelect_WorkSession, Standard_Transient)
public:
  IFSelect_WorkSession();

  //! Whether failures raised while reading, writing or checking are caught.
  void SetErrorHandle(const Standard_Boolean theToHandle) { myErrorHandle = theToHandle; }
  Standard_Boolean ErrorHandle() const { return myErrorHandle; }

  void SetLibrary(const quorvane::handle<IFSelect_WorkLibrary>& theLibrary) { myLibrary = theLibrary; }
  const quorvane::handle<IFSelect_WorkLibrary>& WorkLibrary() const { return myLibrary; }
  void SetProtocol(const quorvane::handle<Interface_Protocol>& theProtocol);
  const quorvane::handle<Interface_Protocol>& Protocol() const { return myProtocol; }

  Standard_Boolean HasModel() const { return !myModel.IsNull(); }
  //! Takes theModel (giving it the session's protocol when it has none);
  //! the graph and checks are computed again when needed. With
  //! theToClearPointed the loaded file name is forgotten too.
  void SetModel(const quorvane::handle<Interface_InterfaceModel>& theModel,
                const Standard_Boolean theToClearPointed = Standard_True);
  const quorvane::handle<Interface_InterfaceModel>& Model() const { return myModel; }
  void SetLoadedFile(const Standard_CString theFileName) { myLoadedFile = theFileName != nullptr ? theFileName : ""; }
  Standard_CString LoadedFile() const { return myLoadedFile.ToCString(); }

  //! Reads a file through the library into a new model, which becomes the
  //! session's. RetVoid without library or protocol, RetDone when read,
  //! RetError when the library could not read it (negative result),
  //! RetFail when it failed otherwise (positive result, or a failure
  //! raised). On anything but RetDone the former model stays.
  IFSelect_ReturnStatus ReadFile(const Standard_CString theFileName);
  //! The same from an open stream.
  IFSelect_ReturnStatus ReadStream(const Standard_CString theName, std::istream& theStream);

  Standard_Integer NbStartingEntities() const { return myModel.IsNull() ? 0 : myModel->NbEntities(); }
  //! Entity theNum of the model; null outside.
  quorvane::handle<Standard_Transient> StartingEntity(const Standard_Integer theNum) const;
  Standard_Integer StartingNumber(const quorvane::handle<Standard_Transient>& theEntity) const;
  //! The entity number named by theText: a number, "#" and a number, or a
  //! label the model recognises (searched after theAfterNum); 0 when none.
  Standard_Integer NumberFromLabel(const Standard_CString theText, const Standard_Integer theAfterNum = 0) const;
  quorvane::handle<TCollection_HAsciiString> EntityLabel(const quorvane::handle<Standard_Transient>& theEntity) const;
  quorvane::handle<TCollection_HAsciiString> EntityName(const quorvane::handle<Standard_Transient>& theEntity) const;
  Standard_Integer CategoryNumber(const quorvane::handle<Standard_Transient>& theEntity) const;
  Standard_CString CategoryName(const quorvane::handle<Standard_Transient>& theEntity) const;

  //! Forgets computed data: 1 the model and all that comes from it, 2 the
  //! graph and checks, 3 the checks only, 4 the named items.
  virtual void ClearData(const Standard_Integer theMode);

  //! Computes the graph of the model (again when theToEnforce); false
  //! without model.
  Standard_Boolean ComputeGraph(const Standard_Boolean theToEnforce = Standard_False);
  quorvane::handle<Interface_HGraph> HGraph();
  //! The graph; Standard_NoSuchObject when there is no model.
  const Interface_Graph& Graph();
  Interface_EntityIterator Shareds(const quorvane::handle<Standard_Transient>& theEntity);
  Interface_EntityIterator Sharings(const quorvane::handle<Standard_Transient>& theEntity);
  Standard_Boolean IsLoaded() const { return !myModel.IsNull() && !myGraph.IsNull(); }

  //! Computes the check list of the model (again when theToEnforce).
  Standard_Boolean ComputeCheck(const Standard_Boolean theToEnforce = Standard_False);
  //! The checks of the model: with theComplete, those of reading and of
  //! analysis, else those of reading only. Without model: one global fail
  //! "DATA NOT LOADED".
  Interface_CheckIterator ModelCheckList(const Standard_Boolean theComplete = Standard_True);
  //! The checks of one entity (or of the whole model when null).
  Interface_CheckIterator CheckOne(const quorvane::handle<Standard_Transient>& theEntity,
                                   const Standard_Boolean theComplete = Standard_True);
  //! The checks of the last writing.
  const Interface_CheckIterator& LastRunCheckList() const { return myRunCheck; }

  //! Named items: every item has an ident (from 1); some have a name.
  //! The highest ident given; removed items leave their ident unused.
  Standard_Integer MaxIdent() const { return Standard_Integer(myItems.size()); }
  quorvane::handle<Standard_Transient> Item(const Standard_Integer theIdent) const;
  Standard_Integer ItemIdent(const quorvane::handle<Standard_Transient>& theItem) const;
  quorvane::handle<Standard_Transient> NamedItem(const Standard_CString theName) const;
  Standard_Integer NameIdent(const Standard_CString theName) const;
  Standard_Boolean HasName(const quorvane::handle<Standard_Transient>& theItem) const;
  quorvane::handle<TCollection_HAsciiString> Name(const quorvane::handle<Standard_Transient>& theItem) const;
  //! Adds an item (or finds it); returns its ident.
  Standard_Integer AddItem(const quorvane::handle<Standard_Transient>& theItem,
                           const Standard_Boolean theIsActive = Standard_True);
  //! Adds an item under a name (renaming it when already there); 0 when
  //! the name is empty, starts with a digit or "#", or names another item.
  Standard_Integer AddNamedItem(const Standard_CString theName, const quorvane::handle<Standard_Transient>& theItem,
                                const Standard_Boolean theIsActive = Standard_True);
  //! Whether an item takes part in the session's work (signatures do not
  //! care; selections and modifiers would).
  Standard_Boolean SetActive(const quorvane::handle<Standard_Transient>& theItem, const Standard_Boolean theMode);
  Standard_Boolean IsActive(const quorvane::handle<Standard_Transient>& theItem) const;
  Standard_Boolean RemoveNamedItem(const Standard_CString theName);
  Standard_Boolean RemoveName(const Standard_CString theName);
  Standard_Boolean RemoveItem(const quorvane::handle<Standard_Transient>& theItem);
  void ClearItems();
  //! "#ident" followed by the name when it has one, and the item's type.
  quorvane::handle<TCollection_HAsciiString> ItemLabel(const Standard_Integer theIdent) const;
  //! Idents (or names) of the items of theType (or derived), in order.
  quorvane::handle<TColStd_HSequenceOfInteger> ItemIdents(const quorvane::handle<Standard_Type>& theType) const;
  quorvane::handle<TColStd_HSequenceOfHAsciiString> ItemNames(const quorvane::handle<Standard_Type>& theType) const;

  //! The value of theSignature for theEntity, with the session's model.
  Standard_CString SignValue(const quorvane::handle<IFSelect_Signature>& theSignature,
                             const quorvane::handle<Standard_Transient>& theEntity) const;

  //! Writes the whole model to theFileName through the library. RetVoid
  //! without model or library, RetDone when written, RetFail otherwise.
  //! With theToComputeGraph the graph is computed first.
  IFSelect_ReturnStatus SendAll(const Standard_CString theFileName,
                                const Standard_Boolean theToComputeGraph = Standard_False);

  //! Dumps an entity through the library.
  void DumpEntity(const quorvane::handle<Standard_Transient>& theEntity, const Standard_Integer theLevel,
                  const quorvane::handle<Message_Messenger>& theMessenger) const;
  //! Prints the model: its header and, from theLevel 1, the entities.
  void DumpModel(const Standard_Integer theLevel, const quorvane::handle<Message_Messenger>& theMessenger);
  //! Prints a check list: as messages per entity (theMode ItemsByEntity)
  //! or counted by message (CountByItem and the other modes).
  void PrintCheckList(const quorvane::handle<Message_Messenger>& theMessenger,
                      const Interface_CheckIterator& theCheckList,
                      const Standard_Boolean theFailsOnly,
                      const IFSelect_PrintCount theMode) const;

protected:
  //! Reports a failure caught while doing theWhat on the default messenger.
  static void reportFailure(const Standard_CString theWhat, const Standard_CString theMessage);

private:
  //! Runs one read of the work library (theRead fills the model and gives
  //! its status) and makes its model the session's, loaded from theName.
  IFSelect_ReturnStatus readModel(
    const Standard_CString theWhat,
    const Standard_CString theName,
    const std::function<Standard_Integer(quorvane::handle<Interface_InterfaceModel>&)>& theRead);

  struct ItemInfo
  {
    quorvane::handle<Standard_Transient> Item; //!< null once removed
    quorvane::handle<TCollection_HAsciiString> Name;
    Standard_Boolean IsActive = Standard_True;
  };

  Standard_Boolean myErrorHandle;
  quorvane::handle<IFSelect_WorkLibrary> myLibrary;
  quorvane::handle<Interface_Protocol> myProtocol;
  quorvane::handle<Interface_InterfaceModel> myModel;
  TCollection_AsciiString myLoadedFile;
  quorvane::handle<Interface_HGraph> myGraph;
  Standard_Boolean myCheckDone;
  Interface_CheckIterator myCheckAna;
  Interface_CheckIterator myRunCheck;
  std::vector<ItemInfo> myItems; //!< ident i at index i - 1
  NCollection_DataMap<quorvane::handle<Standard_Transient>, Standard_Integer> myIdents;
  NCollection_DataMap<TCollection_AsciiString, quorvane::handle<Standard_Transient>> myNames;
};

#endif
