#ifndef XCAFDoc_Note_HeaderFile
#define XCAFDoc_Note_HeaderFile

#include <TCollection_ExtendedString.hxx>
#include <TDF_Attribute.hxx>
#include <XCAFNoteObjects_NoteObject.hxx>

//! Base of the note attributes (comments, balloons, binary data): who
//! wrote the note and when, and where it is shown. Each kind has its own
//! ID; Get() finds a note of any kind on a label.
class XCAFDoc_Note : public TDF_Attribute
{
  QRV_DEFINE_RTTI(XCAFDoc_Note, TDF_Attribute)
public:
  //! True when theLabel holds a note of any kind.
  static Standard_Boolean IsMine(const TDF_Label& theLabel) { return !Get(theLabel).IsNull(); }
  //! The note of any kind on theLabel (null when none).
  static quorvane::handle<XCAFDoc_Note> Get(const TDF_Label& theLabel);

  void Set(const TCollection_ExtendedString& theUserName, const TCollection_ExtendedString& theTimeStamp);

  const TCollection_ExtendedString& UserName() const { return myUserName; }
  const TCollection_ExtendedString& TimeStamp() const { return myTimeStamp; }

  //! True when no annotated item refers to the note any more.
  Standard_Boolean IsOrphan() const;

  //! A copy of the note's placement; an empty object when none was set.
  quorvane::handle<XCAFNoteObjects_NoteObject> GetObject() const;
  //! Stores a copy of theObject as the note's placement.
  void SetObject(const quorvane::handle<XCAFNoteObjects_NoteObject>& theObject);
  //! Removes the placement.
  void ResetObject();

  void Restore(const quorvane::handle<TDF_Attribute>& theWith) override;
  void Paste(const quorvane::handle<TDF_Attribute>& theInto,
             const quorvane::handle<TDF_RelocationTable>& theRelocationTable) const override;
  Standard_OStream& Dump(Standard_OStream& theStream) const override;

protected:
  XCAFDoc_Note() {}

private:
  TCollection_ExtendedString myUserName;
  TCollection_ExtendedString myTimeStamp;
  quorvane::handle<XCAFNoteObjects_NoteObject> myObject;
};

#endif
