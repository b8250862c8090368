#ifndef TDF_Data_HeaderFile
#define TDF_Data_HeaderFile

#include <TDF_Label.hxx>
#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>

#include <cstdint>
#include <vector>

class TDF_Attribute;
class TDF_Delta;
struct TDF_AttributeRecord;

//! A tree of labels with their attributes, and the transactions that make
//! its changes abortable and undoable.
//!
//! Transactions nest: OpenTransaction() returns the new level (1 for the
//! outermost). Committing a level merges its changes into the enclosing one;
//! committing the outermost level can return the delta of its changes, which
//! Undo() applies backwards and which yields the delta of the undo (for redo).
//! Outside of any transaction changes are final.
class TDF_Data : public Standard_Transient
{
  QRV_DEFINE_RTTI(TDF_Data, Standard_Transient)
public:
  TDF_Data();
  ~TDF_Data() override;

  TDF_Data(const TDF_Data&) = delete;
  TDF_Data& operator=(const TDF_Data&) = delete;

  //! The root label (tag 0, entry "0").
  const TDF_Label Root() const { return TDF_Label(myRoot); }

  //! The current transaction level; 0 when none is open.
  Standard_Integer Transaction() const { return myTransaction; }
  //! Counter advanced by every commit and undo; a delta applies only at the
  //! time it ends (IsApplicable).
  Standard_Integer Time() const { return myTime; }

  //! Opens a transaction level and returns it.
  Standard_Integer OpenTransaction();
  //! Closes the current level, keeping its changes. With theWithDelta the
  //! delta of the level's changes is returned (it may be empty); otherwise a
  //! null handle. Does nothing and returns null when no transaction is open.
  quorvane::handle<TDF_Delta> CommitTransaction(const Standard_Boolean theWithDelta = Standard_False);
  //! Commits levels down to theUntilTransaction included; returns the delta
  //! of the last commit.
  quorvane::handle<TDF_Delta> CommitUntil(const Standard_Integer theUntilTransaction);
  //! Closes the current level, undoing its changes.
  void AbortTransaction();
  //! Aborts levels down to theUntilTransaction included.
  void AbortUntil(const Standard_Integer theUntilTransaction);

  //! True when theDelta describes the last changes made (its end time is now).
  Standard_Boolean IsApplicable(const quorvane::handle<TDF_Delta>& theDelta) const;
  //! Undoes theDelta in a transaction of its own; with theWithDelta returns
  //! the delta that redoes it. Null when theDelta is not applicable.
  quorvane::handle<TDF_Delta> Undo(const quorvane::handle<TDF_Delta>& theDelta,
                                   const Standard_Boolean theWithDelta = Standard_False);
  //! False while a delta is being applied (undo or abort).
  Standard_Boolean NotUndoMode() const { return myNotUndoMode; }

  //! Refuses (false) or allows changes of attributes; a refused change raises
  //! Standard_ImmutableObject.
  void AllowModification(const Standard_Boolean theIsAllowed) { myAllowModification = theIsAllowed; }
  Standard_Boolean IsModificationAllowed() const { return myAllowModification; }

  Standard_OStream& Dump(Standard_OStream& theStream) const;

private:
  friend class TDF_Label;
  friend class TDF_Attribute;

  struct TouchedAttribute
  {
    quorvane::handle<TDF_Attribute> Attribute;
    std::uint64_t                   RecordId;
  };

  void checkModification() const;
  //! Makes sure theAttribute has a record of the current level; null at level 0.
  TDF_AttributeRecord* touch(TDF_Attribute* theAttribute);
  void backup(TDF_Attribute* theAttribute);
  void addAttribute(TDF_LabelNode* theNode, const quorvane::handle<TDF_Attribute>& theAttribute,
                    const Standard_Boolean theAppend);
  //! Raises Standard_DomainError with theMessage when theNode has a valid attribute of ID theID.
  void checkFreeID(const TDF_LabelNode* theNode, const Standard_GUID& theID, const char* theMessage) const;
  //! Puts theAttribute on theNode as new at the current level.
  void attach(TDF_LabelNode* theNode, const quorvane::handle<TDF_Attribute>& theAttribute, const Standard_Boolean theAppend);
  void forgetAttribute(TDF_LabelNode* theNode, const quorvane::handle<TDF_Attribute>& theAttribute);
  void resumeAttribute(TDF_LabelNode* theNode, const quorvane::handle<TDF_Attribute>& theAttribute);
  //! Takes the attribute off its label for good.
  void removeAttribute(const quorvane::handle<TDF_Attribute>& theAttribute);
  //! Applies theDelta backwards, without the tree hooks.
  void applyBackwards(const quorvane::handle<TDF_Delta>& theDelta);

private:
  TDF_LabelNode*                             myRoot;
  Standard_Integer                           myTransaction;
  Standard_Integer                           myTime;
  std::uint64_t                              myLastRecordId;
  //! Per open level (index = level), the attributes it changed, in order of first change.
  std::vector<std::vector<TouchedAttribute>> myTouched;
  Standard_Boolean                           myNotUndoMode;
  Standard_Boolean                           myAllowModification;
};

#endif
