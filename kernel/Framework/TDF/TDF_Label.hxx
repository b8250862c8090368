#ifndef TDF_Label_HeaderFile
#define TDF_Label_HeaderFile

#include <Standard_GUID.hxx>
#include <Standard_Handle.hxx>

class Standard_Transient;
class TDF_Attribute;
class TDF_Data;
struct TDF_LabelNode;

//! A place in the tree of a TDF_Data, addressed by tags from the root
//! ("0:1:1:2"). A label is a light value (a pointer to its node) and may be
//! copied freely; it stays valid while its data lives.
//!
//! Queries on a null label answer "nothing" (no father, no child, no
//! attribute, tag and depth -1); operations that would change the tree raise
//! Standard_NullObject.
class TDF_Label
{
public:
  TDF_Label() : myLabelNode(nullptr) {}

  void Nullify() { myLabelNode = nullptr; }
  Standard_Boolean IsNull() const { return myLabelNode == nullptr; }

  //! The data framework holding the label; null for a null label.
  quorvane::handle<TDF_Data> Data() const;
  //! The tag of the label in its father; -1 for a null label.
  Standard_Integer Tag() const;
  //! The father; null for the root and for a null label.
  const TDF_Label Father() const;
  //! The root label of the same data.
  const TDF_Label Root() const;
  Standard_Boolean IsRoot() const;
  //! Number of fathers up to the root (0 for the root); -1 for a null label.
  Standard_Integer Depth() const;
  //! True when theLabel is this label or one of its ancestors.
  Standard_Boolean IsDescendant(const TDF_Label& theLabel) const;

  Standard_Boolean IsEqual(const TDF_Label& theLabel) const { return myLabelNode == theLabel.myLabelNode; }
  Standard_Boolean IsDifferent(const TDF_Label& theLabel) const { return myLabelNode != theLabel.myLabelNode; }
  bool operator==(const TDF_Label& theLabel) const { return IsEqual(theLabel); }
  bool operator!=(const TDF_Label& theLabel) const { return IsDifferent(theLabel); }

  //! Marks the label (and keeps the mark) as imported from elsewhere.
  void Imported(const Standard_Boolean theStatus) const;
  Standard_Boolean IsImported() const;

  Standard_Boolean HasChild() const;
  Standard_Integer NbChildren() const;
  //! The child of tag theTag; created when missing and theCreate is true.
  //! A null label when not found (or theTag is negative).
  TDF_Label FindChild(const Standard_Integer theTag, const Standard_Boolean theCreate = Standard_True) const;
  //! A new child whose tag is one more than the highest child tag (1 for the first).
  TDF_Label NewChild() const;

  //! True when the label holds a valid (not forgotten) attribute of ID theID.
  Standard_Boolean IsAttribute(const Standard_GUID& theID) const;
  //! True when the label holds at least one valid attribute.
  Standard_Boolean HasAttribute() const;
  //! Number of valid attributes.
  Standard_Integer NbAttributes() const;

  //! Finds the valid attribute of ID theID.
  Standard_Boolean FindAttribute(const Standard_GUID& theID, quorvane::handle<TDF_Attribute>& theAttribute) const;

  //! Finds the valid attribute of ID theID as an attribute of type T; false
  //! when there is none or it is of another type.
  template <class T>
  Standard_Boolean FindAttribute(const Standard_GUID& theID, quorvane::handle<T>& theAttribute) const
  {
    quorvane::handle<TDF_Attribute> anAttribute;
    if (!FindAttribute(theID, anAttribute))
    {
      theAttribute.Nullify();
      return Standard_False;
    }
    theAttribute = quorvane::handle<T>::DownCast(anAttribute);
    return !theAttribute.IsNull();
  }

  //! Attaches theAttribute (not yet on any label) at the end (theAppend) or
  //! the front of the label's attributes. Raises Standard_DomainError when the
  //! label already has a valid attribute of the same ID or the attribute
  //! belongs to a label, Standard_ImmutableObject when the data refuses
  //! modifications.
  void AddAttribute(const quorvane::handle<TDF_Attribute>& theAttribute,
                    const Standard_Boolean theAppend = Standard_True) const;

  //! Forgets theAttribute: inside a transaction it is kept, marked forgotten,
  //! so that an abort or undo resumes it; outside it is removed.
  void ForgetAttribute(const quorvane::handle<TDF_Attribute>& theAttribute) const;
  //! Forgets the attribute of ID theID; false when there is none.
  Standard_Boolean ForgetAttribute(const Standard_GUID& theID) const;
  //! Forgets every attribute of the label and, with theClearChildren, of all its descendants.
  void ForgetAllAttributes(const Standard_Boolean theClearChildren = Standard_True) const;
  //! Brings a forgotten attribute of this label back.
  void ResumeAttribute(const quorvane::handle<TDF_Attribute>& theAttribute) const;

  //! The transaction level of the data (0 when none is open).
  Standard_Integer Transaction() const;

  //! Writes the entry.
  void EntryDump(Standard_OStream& theStream) const;
  //! Writes the entry and the attributes.
  Standard_OStream& Dump(Standard_OStream& theStream) const;

  //! Hash of the label identity in 1..theUpperBound.
  Standard_Integer HashCode(const Standard_Integer theUpperBound) const;

private:
  friend class TDF_Data;
  friend class TDF_Attribute;
  friend class TDF_ChildIterator;
  friend class TDF_AttributeIterator;

  explicit TDF_Label(TDF_LabelNode* theNode) : myLabelNode(theNode) {}

  //! Forgets every attribute of one node.
  static void forgetNodeAttributes(TDF_LabelNode* theNode);

private:
  TDF_LabelNode* myLabelNode;
};

inline Standard_OStream& operator<<(Standard_OStream& theStream, const TDF_Label& theLabel)
{
  return theLabel.Dump(theStream);
}

inline Standard_Integer HashCode(const TDF_Label& theLabel, const Standard_Integer theUpperBound)
{
  return theLabel.HashCode(theUpperBound);
}

inline Standard_Boolean IsEqual(const TDF_Label& theLabel1, const TDF_Label& theLabel2)
{
  return theLabel1.IsEqual(theLabel2);
}

#endif
