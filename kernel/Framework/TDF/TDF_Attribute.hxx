#ifndef TDF_Attribute_HeaderFile
#define TDF_Attribute_HeaderFile

#include <Standard_GUID.hxx>
#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>
#include <TDF_Label.hxx>

#include <memory>

class TDF_AttributeDelta;
class TDF_DataSet;
class TDF_RelocationTable;
struct TDF_AttributeRecord;

//! A piece of data attached to a label, identified on it by its GUID (one
//! attribute per ID and label). Applications subclass it: ID(), Restore(),
//! NewEmpty() and Paste() say how the attribute is identified, how its state
//! is put back from a copy, how an empty one of the same kind is made and how
//! it is copied into another one.
//!
//! Undo: a setter calls Backup() before changing anything. Inside an open
//! transaction the first Backup() keeps a copy of the state (BackupCopy());
//! aborting or undoing the transaction puts it back with Restore().
class TDF_Attribute : public Standard_Transient
{
  QRV_DEFINE_RTTI(TDF_Attribute, Standard_Transient)
public:
  ~TDF_Attribute() override;

  //! The identifier of the attribute on its label.
  virtual const Standard_GUID& ID() const = 0;
  //! Sets a user-defined ID, for attribute kinds that allow one (no-op otherwise).
  virtual void SetID(const Standard_GUID& theGuid) { (void)theGuid; }
  //! Sets the kind's default ID, for attribute kinds that allow user IDs.
  virtual void SetID() {}

  //! The label holding the attribute; null when it is on none.
  const TDF_Label Label() const { return TDF_Label(myLabelNode); }
  //! The transaction level at which the attribute last changed.
  Standard_Integer Transaction() const { return myTransaction; }
  //! True when the attribute is on a label and not forgotten.
  Standard_Boolean IsValid() const { return myLabelNode != nullptr && !myIsForgotten; }
  //! True when the attribute was added in the transaction now open.
  Standard_Boolean IsNew() const;
  //! True when the attribute was forgotten (and is not resumed).
  Standard_Boolean IsForgotten() const { return myIsForgotten; }
  //! True when the current transaction already holds a copy of the state
  //! from before its first change (or the attribute is new in it).
  Standard_Boolean IsBackuped() const;

  //! Shortcuts to the attribute's label.
  Standard_Boolean IsAttribute(const Standard_GUID& theID) const { return Label().IsAttribute(theID); }
  Standard_Boolean FindAttribute(const Standard_GUID& theID, quorvane::handle<TDF_Attribute>& theAttribute) const
  {
    return Label().FindAttribute(theID, theAttribute);
  }
  template <class T>
  Standard_Boolean FindAttribute(const Standard_GUID& theID, quorvane::handle<T>& theAttribute) const
  {
    return Label().FindAttribute(theID, theAttribute);
  }
  void AddAttribute(const quorvane::handle<TDF_Attribute>& theOther) const { Label().AddAttribute(theOther); }
  Standard_Boolean ForgetAttribute(const Standard_GUID& theID) const { return Label().ForgetAttribute(theID); }
  void ForgetAllAttributes(const Standard_Boolean theClearChildren = Standard_True) const
  {
    Label().ForgetAllAttributes(theClearChildren);
  }

  //! Hooks of the label tree. Not called while a delta is being applied
  //! (undo, abort): the state is then restored as it was, links included.
  virtual void AfterAddition() {}
  virtual void BeforeRemoval() {}
  virtual void BeforeForget() {}
  virtual void AfterResume() {}
  //! Called by readers once a document is fully read.
  virtual Standard_Boolean AfterRetrieval(const Standard_Boolean theForceIt = Standard_False);
  //! Called around undo and abort for every attribute delta applied.
  virtual Standard_Boolean BeforeUndo(const quorvane::handle<TDF_AttributeDelta>& theDelta,
                                      const Standard_Boolean theForceIt = Standard_False);
  virtual Standard_Boolean AfterUndo(const quorvane::handle<TDF_AttributeDelta>& theDelta,
                                     const Standard_Boolean theForceIt = Standard_False);

  //! Records the state before a change (see the class comment). Raises
  //! Standard_ImmutableObject when the data refuses modifications.
  void Backup();
  //! A detached copy of the state, kept for undo; by default NewEmpty()
  //! then Restore(this).
  virtual quorvane::handle<TDF_Attribute> BackupCopy() const;
  //! Takes the state of theWith, an attribute of the same kind.
  virtual void Restore(const quorvane::handle<TDF_Attribute>& theWith) = 0;
  //! A new attribute of the same kind, empty, on no label.
  virtual quorvane::handle<TDF_Attribute> NewEmpty() const = 0;
  //! Copies this attribute's state into theInto (same kind), mapping labels
  //! and attributes it refers to through theRelocationTable.
  virtual void Paste(const quorvane::handle<TDF_Attribute>& theInto,
                     const quorvane::handle<TDF_RelocationTable>& theRelocationTable) const = 0;
  //! Adds the labels and attributes this attribute refers to.
  virtual void References(const quorvane::handle<TDF_DataSet>& theDataSet) const;

  //! Writes the kind, the ID and the state.
  virtual Standard_OStream& Dump(Standard_OStream& theStream) const;

protected:
  TDF_Attribute();

private:
  friend class TDF_Data;
  friend class TDF_Label;

  TDF_LabelNode*                       myLabelNode;
  Standard_Integer                     myTransaction;
  //! State at the start of each open transaction level that changed the attribute.
  std::unique_ptr<TDF_AttributeRecord> myRecord;
  Standard_Boolean                     myIsForgotten;
};

inline Standard_OStream& operator<<(Standard_OStream& theStream, const quorvane::handle<TDF_Attribute>& theAttribute)
{
  if (!theAttribute.IsNull())
    theAttribute->Dump(theStream);
  return theStream;
}

#endif
