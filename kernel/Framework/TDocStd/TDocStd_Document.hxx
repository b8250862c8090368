#ifndef TDocStd_Document_HeaderFile
#define TDocStd_Document_HeaderFile

#include <CDM_Document.hxx>
#include <TDF_Data.hxx>
#include <TDF_DeltaList.hxx>
#include <TDF_Label.hxx>

class TDocStd_Application;

//! A document holding a label tree: the main label 0:1 carries the
//! application's data.
//!
//! Changes are made undoable by commands: OpenCommand() opens a transaction
//! of the data, CommitCommand() closes it and keeps its delta for Undo() (at
//! most GetUndoLimit() of them, 0 keeps none), AbortCommand() takes its
//! changes back. Changes made while no command is open are final. A new
//! committed command forgets the redo steps.
class TDocStd_Document : public CDM_Document
{
  QRV_DEFINE_RTTI(TDocStd_Document, CDM_Document)
public:
  //! The document owning the data of theLabel; null when none.
  static quorvane::handle<TDocStd_Document> Get(const TDF_Label& theLabel);

  explicit TDocStd_Document(const TCollection_ExtendedString& theStorageFormat);
  ~TDocStd_Document() override;

  const quorvane::handle<TDF_Data>& GetData() const { return myData; }
  //! The label 0:1.
  TDF_Label Main() const { return myMain; }
  //! True when the main label has no attribute and no child.
  Standard_Boolean IsEmpty() const;
  //! True when the document has changed since it was last stored or read.
  Standard_Boolean IsChanged() const { return IsModified(); }

  //! The application the document is open in; null when closed.
  quorvane::handle<TDocStd_Application> Application() const;

  //! Commits an open command (if any) and opens a new one.
  void NewCommand();
  Standard_Boolean HasOpenCommand() const { return myData->Transaction() > 0; }
  //! Opens a command; a second one while one is open raises
  //! Standard_DomainError unless nested commands are allowed.
  void OpenCommand();
  //! Closes the current command. True when an undoable step was recorded;
  //! false when nothing changed, no command was open, or the command was
  //! nested (its changes then belong to the enclosing one).
  Standard_Boolean CommitCommand();
  //! Takes back the changes of the current command and closes it.
  void AbortCommand();

  void SetNestedTransactionMode(const Standard_Boolean theIsAllowed = Standard_True) { myIsNested = theIsAllowed; }
  Standard_Boolean IsNestedTransactionMode() const { return myIsNested; }

  Standard_Integer GetUndoLimit() const { return myUndoLimit; }
  //! Keeps at most theLimit undo steps (the oldest go first).
  void SetUndoLimit(const Standard_Integer theLimit);
  void ClearUndos();
  void ClearRedos();
  Standard_Integer GetAvailableUndos() const { return myUndos.Extent(); }
  Standard_Integer GetAvailableRedos() const { return myRedos.Extent(); }
  //! Undoes the last step (an open command is aborted first and opened again
  //! after); false when there is nothing to undo.
  Standard_Boolean Undo();
  Standard_Boolean Redo();
  //! The undo steps, oldest first.
  const TDF_DeltaList& GetUndos() const { return myUndos; }
  //! The redo steps, the one Redo() applies last.
  const TDF_DeltaList& GetRedos() const { return myRedos; }
  void RemoveFirstUndo();

  //! Aborts open commands and forgets undo and redo steps.
  void BeforeClose() override;

  Standard_OStream& Dump(Standard_OStream& theStream) const;

private:
  //! Moves the last delta of theFrom, applied backwards, to the end of theTo.
  Standard_Boolean applyLast(TDF_DeltaList& theFrom, TDF_DeltaList& theTo);
  void trimUndos();

private:
  quorvane::handle<TDF_Data> myData;
  TDF_Label                  myMain;
  Standard_Integer           myUndoLimit;
  Standard_Boolean           myIsNested;
  TDF_DeltaList              myUndos;
  TDF_DeltaList              myRedos;
};

#endif
