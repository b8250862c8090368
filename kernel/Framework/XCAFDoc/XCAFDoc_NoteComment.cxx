#include <XCAFDoc_NoteComment.hxx>

#include <TCollection_AsciiString.hxx>

const Standard_GUID& XCAFDoc_NoteComment::GetID()
{
  static const Standard_GUID THE_ID("F30E9CB4-6385-473F-B46C-CBDBDA32E909");
  return THE_ID;
}

quorvane::handle<XCAFDoc_NoteComment> XCAFDoc_NoteComment::Get(const TDF_Label& theLabel)
{
  quorvane::handle<XCAFDoc_NoteComment> aNote;
  if (!theLabel.IsNull())
    theLabel.FindAttribute(GetID(), aNote);
  return aNote;
}

quorvane::handle<XCAFDoc_NoteComment> XCAFDoc_NoteComment::Set(const TDF_Label& theLabel,
                                                              const TCollection_ExtendedString& theUserName,
                                                              const TCollection_ExtendedString& theTimeStamp,
                                                              const TCollection_ExtendedString& theComment)
{
  return setOn<XCAFDoc_NoteComment>(theLabel, theUserName, theTimeStamp, theComment);
}

void XCAFDoc_NoteComment::Set(const TCollection_ExtendedString& theComment)
{
  Backup();
  myComment = theComment;
}

void XCAFDoc_NoteComment::Restore(const quorvane::handle<TDF_Attribute>& theWith)
{
  XCAFDoc_Note::Restore(theWith);
  if (const XCAFDoc_NoteComment* aWith = dynamic_cast<const XCAFDoc_NoteComment*>(theWith.get()))
    myComment = aWith->myComment;
}

void XCAFDoc_NoteComment::Paste(const quorvane::handle<TDF_Attribute>& theInto,
                                const quorvane::handle<TDF_RelocationTable>& theRelocationTable) const
{
  XCAFDoc_Note::Paste(theInto, theRelocationTable);
  if (XCAFDoc_NoteComment* anInto = dynamic_cast<XCAFDoc_NoteComment*>(theInto.get()))
    anInto->Set(myComment);
}

Standard_OStream& XCAFDoc_NoteComment::Dump(Standard_OStream& theStream) const
{
  XCAFDoc_Note::Dump(theStream);
  theStream << " comment " << TCollection_AsciiString(myComment);
  return theStream;
}
