#include <XCAFDoc_Note.hxx>

#include <TCollection_AsciiString.hxx>
#include <TDF_AttributeIterator.hxx>
#include <XCAFDoc.hxx>
#include <XCAFDoc_GraphNode.hxx>

quorvane::handle<XCAFDoc_Note> XCAFDoc_Note::Get(const TDF_Label& theLabel)
{
  if (theLabel.IsNull())
    return quorvane::handle<XCAFDoc_Note>();
  for (TDF_AttributeIterator anIt(theLabel); anIt.More(); anIt.Next())
  {
    quorvane::handle<XCAFDoc_Note> aNote = quorvane::handle<XCAFDoc_Note>::DownCast(anIt.Value());
    if (!aNote.IsNull())
      return aNote;
  }
  return quorvane::handle<XCAFDoc_Note>();
}

void XCAFDoc_Note::Set(const TCollection_ExtendedString& theUserName, const TCollection_ExtendedString& theTimeStamp)
{
  Backup();
  myUserName = theUserName;
  myTimeStamp = theTimeStamp;
}

Standard_Boolean XCAFDoc_Note::IsOrphan() const
{
  quorvane::handle<XCAFDoc_GraphNode> aNode;
  return !Label().FindAttribute(XCAFDoc::NoteRefGUID(), aNode) || aNode->NbChildren() == 0;
}

quorvane::handle<XCAFNoteObjects_NoteObject> XCAFDoc_Note::GetObject() const
{
  return new XCAFNoteObjects_NoteObject(myObject);
}

void XCAFDoc_Note::SetObject(const quorvane::handle<XCAFNoteObjects_NoteObject>& theObject)
{
  Backup();
  myObject = theObject.IsNull() ? quorvane::handle<XCAFNoteObjects_NoteObject>()
                                : new XCAFNoteObjects_NoteObject(theObject);
}

void XCAFDoc_Note::ResetObject()
{
  Backup();
  myObject.Nullify();
}

void XCAFDoc_Note::Restore(const quorvane::handle<TDF_Attribute>& theWith)
{
  if (const XCAFDoc_Note* aWith = dynamic_cast<const XCAFDoc_Note*>(theWith.get()))
  {
    myUserName = aWith->myUserName;
    myTimeStamp = aWith->myTimeStamp;
    myObject = aWith->myObject;
  }
}

void XCAFDoc_Note::Paste(const quorvane::handle<TDF_Attribute>& theInto,
                         const quorvane::handle<TDF_RelocationTable>&) const
{
  if (XCAFDoc_Note* anInto = dynamic_cast<XCAFDoc_Note*>(theInto.get()))
  {
    anInto->Set(myUserName, myTimeStamp);
    anInto->myObject = myObject;
  }
}

Standard_OStream& XCAFDoc_Note::Dump(Standard_OStream& theStream) const
{
  TDF_Attribute::Dump(theStream);
  theStream << " user " << TCollection_AsciiString(myUserName) << " time " << TCollection_AsciiString(myTimeStamp);
  return theStream;
}
