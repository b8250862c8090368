#include <XCAFDoc_NotesTool.hxx>

#include <TDF_ChildIterator.hxx>
#include <TDF_Tool.hxx>
#include <XCAFDoc.hxx>
#include <XCAFDoc_AssemblyItemRef.hxx>
#include <XCAFDoc_GraphLinks.pxx>
#include <XCAFDoc_NoteBalloon.hxx>
#include <XCAFDoc_NoteBinData.hxx>
#include <XCAFDoc_NoteComment.hxx>

namespace
{
  enum
  {
    THE_TAG_NOTES = 1,
    THE_TAG_ANNOTATED_ITEMS = 2
  };

  enum
  {
    THE_KIND_ITEM = 0,
    THE_KIND_ATTRIBUTE = 1,
    THE_KIND_SUBSHAPE = 2
  };

  XCAFDoc_AssemblyItemId itemOf(const TDF_Label& theLabel)
  {
    XCAFDoc_AssemblyItemId anItem;
    if (!theLabel.IsNull())
      anItem.Init(TDF_Tool::Entry(theLabel));
    return anItem;
  }

  quorvane::handle<XCAFDoc_GraphNode> noteNode(const TDF_Label& theLabel)
  {
    return XCAFDoc_GraphLinks::Node(theLabel, XCAFDoc::NoteRefGUID());
  }

  Standard_Boolean matches(const quorvane::handle<XCAFDoc_AssemblyItemRef>& theRef,
                           const XCAFDoc_AssemblyItemId& theItemId,
                           const Standard_Integer theKind,
                           const Standard_GUID& theGUID,
                           const Standard_Integer theIndex)
  {
    if (theRef.IsNull() || !theRef->GetItem().IsEqual(theItemId))
      return Standard_False;
    switch (theKind)
    {
      case THE_KIND_ATTRIBUTE:
        return theRef->IsGUID() && theRef->GetGUID() == theGUID;
      case THE_KIND_SUBSHAPE:
        return theRef->IsSubshapeIndex() && theRef->GetSubshapeIndex() == theIndex;
      default:
        return !theRef->HasExtraRef();
    }
  }
}

const Standard_GUID& XCAFDoc_NotesTool::GetID()
{
  static const Standard_GUID THE_ID("29DEAB39-4D34-499E-A024-8DA2B64CAB5C");
  return THE_ID;
}

quorvane::handle<XCAFDoc_NotesTool> XCAFDoc_NotesTool::Set(const TDF_Label& theLabel)
{
  quorvane::handle<XCAFDoc_NotesTool> aTool;
  if (!theLabel.FindAttribute(GetID(), aTool))
  {
    aTool = new XCAFDoc_NotesTool();
    theLabel.AddAttribute(aTool);
  }
  return aTool;
}

TDF_Label XCAFDoc_NotesTool::GetNotesLabel() const
{
  return Label().IsNull() ? TDF_Label() : Label().FindChild(THE_TAG_NOTES, Standard_True);
}

TDF_Label XCAFDoc_NotesTool::GetAnnotatedItemsLabel() const
{
  return Label().IsNull() ? TDF_Label() : Label().FindChild(THE_TAG_ANNOTATED_ITEMS, Standard_True);
}

Standard_Integer XCAFDoc_NotesTool::NbNotes() const
{
  TDF_LabelSequence aNotes;
  GetNotes(aNotes);
  return aNotes.Length();
}

Standard_Integer XCAFDoc_NotesTool::NbAnnotatedItems() const
{
  TDF_LabelSequence anItems;
  GetAnnotatedItems(anItems);
  return anItems.Length();
}

void XCAFDoc_NotesTool::GetNotes(TDF_LabelSequence& theNoteLabels) const
{
  for (TDF_ChildIterator anIt(GetNotesLabel()); anIt.More(); anIt.Next())
  {
    if (XCAFDoc_Note::IsMine(anIt.Value()))
      theNoteLabels.Append(anIt.Value());
  }
}

void XCAFDoc_NotesTool::GetAnnotatedItems(TDF_LabelSequence& theItemLabels) const
{
  for (TDF_ChildIterator anIt(GetAnnotatedItemsLabel()); anIt.More(); anIt.Next())
  {
    if (anIt.Value().IsAttribute(XCAFDoc_AssemblyItemRef::GetID()))
      theItemLabels.Append(anIt.Value());
  }
}

TDF_Label XCAFDoc_NotesTool::findItem(const XCAFDoc_AssemblyItemId& theItemId,
                                      const Standard_Integer theKind,
                                      const Standard_GUID& theGUID,
                                      const Standard_Integer theIndex) const
{
  if (theItemId.IsNull())
    return TDF_Label();
  for (TDF_ChildIterator anIt(GetAnnotatedItemsLabel()); anIt.More(); anIt.Next())
  {
    if (matches(XCAFDoc_AssemblyItemRef::Get(anIt.Value()), theItemId, theKind, theGUID, theIndex))
      return anIt.Value();
  }
  return TDF_Label();
}

Standard_Boolean XCAFDoc_NotesTool::IsAnnotatedItem(const XCAFDoc_AssemblyItemId& theItemId) const
{
  return !FindAnnotatedItem(theItemId).IsNull();
}

Standard_Boolean XCAFDoc_NotesTool::IsAnnotatedItem(const TDF_Label& theItemLabel) const
{
  return IsAnnotatedItem(itemOf(theItemLabel));
}

TDF_Label XCAFDoc_NotesTool::FindAnnotatedItem(const XCAFDoc_AssemblyItemId& theItemId) const
{
  return findItem(theItemId, THE_KIND_ITEM, Standard_GUID(), 0);
}

TDF_Label XCAFDoc_NotesTool::FindAnnotatedItem(const TDF_Label& theItemLabel) const
{
  return FindAnnotatedItem(itemOf(theItemLabel));
}

TDF_Label XCAFDoc_NotesTool::FindAnnotatedItemAttr(const XCAFDoc_AssemblyItemId& theItemId, const Standard_GUID& theGUID) const
{
  return findItem(theItemId, THE_KIND_ATTRIBUTE, theGUID, 0);
}

TDF_Label XCAFDoc_NotesTool::FindAnnotatedItemAttr(const TDF_Label& theItemLabel, const Standard_GUID& theGUID) const
{
  return FindAnnotatedItemAttr(itemOf(theItemLabel), theGUID);
}

TDF_Label XCAFDoc_NotesTool::FindAnnotatedItemSubshape(const XCAFDoc_AssemblyItemId& theItemId,
                                                       const Standard_Integer theSubshapeIndex) const
{
  return findItem(theItemId, THE_KIND_SUBSHAPE, Standard_GUID(), theSubshapeIndex);
}

TDF_Label XCAFDoc_NotesTool::FindAnnotatedItemSubshape(const TDF_Label& theItemLabel,
                                                       const Standard_Integer theSubshapeIndex) const
{
  return FindAnnotatedItemSubshape(itemOf(theItemLabel), theSubshapeIndex);
}

TDF_Label XCAFDoc_NotesTool::newNoteLabel() const
{
  const TDF_Label aHive = GetNotesLabel();
  return aHive.IsNull() ? TDF_Label() : aHive.NewChild();
}

quorvane::handle<XCAFDoc_Note> XCAFDoc_NotesTool::CreateComment(const TCollection_ExtendedString& theUserName,
                                                                const TCollection_ExtendedString& theTimeStamp,
                                                                const TCollection_ExtendedString& theComment)
{
  const TDF_Label aLabel = newNoteLabel();
  if (aLabel.IsNull())
    return quorvane::handle<XCAFDoc_Note>();
  return XCAFDoc_NoteComment::Set(aLabel, theUserName, theTimeStamp, theComment);
}

quorvane::handle<XCAFDoc_Note> XCAFDoc_NotesTool::CreateBalloon(const TCollection_ExtendedString& theUserName,
                                                                const TCollection_ExtendedString& theTimeStamp,
                                                                const TCollection_ExtendedString& theComment)
{
  const TDF_Label aLabel = newNoteLabel();
  if (aLabel.IsNull())
    return quorvane::handle<XCAFDoc_Note>();
  return XCAFDoc_NoteBalloon::Set(aLabel, theUserName, theTimeStamp, theComment);
}

quorvane::handle<XCAFDoc_Note> XCAFDoc_NotesTool::CreateBinData(const TCollection_ExtendedString& theUserName,
                                                                const TCollection_ExtendedString& theTimeStamp,
                                                                const TCollection_ExtendedString& theTitle,
                                                                const TCollection_AsciiString& theMIMEtype,
                                                                const TCollection_AsciiString& thePath)
{
  quorvane::handle<XCAFDoc_NoteBinData> aProbe = new XCAFDoc_NoteBinData();
  if (!aProbe->Set(theTitle, theMIMEtype, thePath))
    return quorvane::handle<XCAFDoc_Note>();
  return CreateBinData(theUserName, theTimeStamp, theTitle, theMIMEtype, aProbe->Data());
}

quorvane::handle<XCAFDoc_Note> XCAFDoc_NotesTool::CreateBinData(const TCollection_ExtendedString& theUserName,
                                                                const TCollection_ExtendedString& theTimeStamp,
                                                                const TCollection_ExtendedString& theTitle,
                                                                const TCollection_AsciiString& theMIMEtype,
                                                                const quorvane::handle<TColStd_HArray1OfByte>& theData)
{
  const TDF_Label aLabel = newNoteLabel();
  if (aLabel.IsNull())
    return quorvane::handle<XCAFDoc_Note>();
  return XCAFDoc_NoteBinData::Set(aLabel, theUserName, theTimeStamp, theTitle, theMIMEtype, theData);
}

Standard_Integer XCAFDoc_NotesTool::notesOf(const TDF_Label& theItemLabel, TDF_LabelSequence& theNoteLabels) const
{
  return XCAFDoc_GraphLinks::Fathers(theItemLabel, XCAFDoc::NoteRefGUID(), theNoteLabels);
}

Standard_Integer XCAFDoc_NotesTool::GetNotes(const XCAFDoc_AssemblyItemId& theItemId, TDF_LabelSequence& theNoteLabels) const
{
  return notesOf(FindAnnotatedItem(theItemId), theNoteLabels);
}

Standard_Integer XCAFDoc_NotesTool::GetNotes(const TDF_Label& theItemLabel, TDF_LabelSequence& theNoteLabels) const
{
  return GetNotes(itemOf(theItemLabel), theNoteLabels);
}

Standard_Integer XCAFDoc_NotesTool::GetAttrNotes(const XCAFDoc_AssemblyItemId& theItemId,
                                                 const Standard_GUID& theGUID,
                                                 TDF_LabelSequence& theNoteLabels) const
{
  return notesOf(FindAnnotatedItemAttr(theItemId, theGUID), theNoteLabels);
}

Standard_Integer XCAFDoc_NotesTool::GetAttrNotes(const TDF_Label& theItemLabel,
                                                 const Standard_GUID& theGUID,
                                                 TDF_LabelSequence& theNoteLabels) const
{
  return GetAttrNotes(itemOf(theItemLabel), theGUID, theNoteLabels);
}

Standard_Integer XCAFDoc_NotesTool::GetSubshapeNotes(const XCAFDoc_AssemblyItemId& theItemId,
                                                     const Standard_Integer theSubshapeIndex,
                                                     TDF_LabelSequence& theNoteLabels) const
{
  return notesOf(FindAnnotatedItemSubshape(theItemId, theSubshapeIndex), theNoteLabels);
}

quorvane::handle<XCAFDoc_AssemblyItemRef> XCAFDoc_NotesTool::addNote(const TDF_Label& theNoteLabel,
                                                                     const XCAFDoc_AssemblyItemId& theItemId,
                                                                     const Standard_Integer theKind,
                                                                     const Standard_GUID& theGUID,
                                                                     const Standard_Integer theIndex)
{
  if (!XCAFDoc_Note::IsMine(theNoteLabel) || theItemId.IsNull() || GetAnnotatedItemsLabel().IsNull())
    return quorvane::handle<XCAFDoc_AssemblyItemRef>();

  TDF_Label anItemLabel = findItem(theItemId, theKind, theGUID, theIndex);
  quorvane::handle<XCAFDoc_AssemblyItemRef> aRef;
  if (anItemLabel.IsNull())
  {
    anItemLabel = GetAnnotatedItemsLabel().NewChild();
    switch (theKind)
    {
      case THE_KIND_ATTRIBUTE:
        aRef = XCAFDoc_AssemblyItemRef::Set(anItemLabel, theItemId, theGUID);
        break;
      case THE_KIND_SUBSHAPE:
        aRef = XCAFDoc_AssemblyItemRef::Set(anItemLabel, theItemId, theIndex);
        break;
      default:
        aRef = XCAFDoc_AssemblyItemRef::Set(anItemLabel, theItemId);
        break;
    }
  }
  else
  {
    aRef = XCAFDoc_AssemblyItemRef::Get(anItemLabel);
  }

  XCAFDoc_GraphLinks::Link(theNoteLabel, anItemLabel, XCAFDoc::NoteRefGUID());
  return aRef;
}

quorvane::handle<XCAFDoc_AssemblyItemRef> XCAFDoc_NotesTool::AddNote(const TDF_Label& theNoteLabel,
                                                                     const XCAFDoc_AssemblyItemId& theItemId)
{
  return addNote(theNoteLabel, theItemId, THE_KIND_ITEM, Standard_GUID(), 0);
}

quorvane::handle<XCAFDoc_AssemblyItemRef> XCAFDoc_NotesTool::AddNote(const TDF_Label& theNoteLabel,
                                                                     const TDF_Label& theItemLabel)
{
  return AddNote(theNoteLabel, itemOf(theItemLabel));
}

quorvane::handle<XCAFDoc_AssemblyItemRef> XCAFDoc_NotesTool::AddNoteToAttr(const TDF_Label& theNoteLabel,
                                                                           const XCAFDoc_AssemblyItemId& theItemId,
                                                                           const Standard_GUID& theGUID)
{
  return addNote(theNoteLabel, theItemId, THE_KIND_ATTRIBUTE, theGUID, 0);
}

quorvane::handle<XCAFDoc_AssemblyItemRef> XCAFDoc_NotesTool::AddNoteToAttr(const TDF_Label& theNoteLabel,
                                                                           const TDF_Label& theItemLabel,
                                                                           const Standard_GUID& theGUID)
{
  return AddNoteToAttr(theNoteLabel, itemOf(theItemLabel), theGUID);
}

quorvane::handle<XCAFDoc_AssemblyItemRef> XCAFDoc_NotesTool::AddNoteToSubshape(const TDF_Label& theNoteLabel,
                                                                               const XCAFDoc_AssemblyItemId& theItemId,
                                                                               const Standard_Integer theSubshapeIndex)
{
  return addNote(theNoteLabel, theItemId, THE_KIND_SUBSHAPE, Standard_GUID(), theSubshapeIndex);
}

Standard_Boolean XCAFDoc_NotesTool::removeNote(const TDF_Label& theNoteLabel,
                                               const TDF_Label& theItemLabel,
                                               const Standard_Boolean theDelIfOrphan)
{
  const quorvane::handle<XCAFDoc_GraphNode> aNoteNode = noteNode(theNoteLabel);
  const quorvane::handle<XCAFDoc_GraphNode> anItemNode = noteNode(theItemLabel);
  if (aNoteNode.IsNull() || anItemNode.IsNull() || !anItemNode->IsFather(aNoteNode))
    return Standard_False;
  anItemNode->UnSetFather(aNoteNode);
  if (anItemNode->NbFathers() == 0)
    theItemLabel.ForgetAllAttributes(Standard_True);
  const quorvane::handle<XCAFDoc_Note> aNote = XCAFDoc_Note::Get(theNoteLabel);
  if (theDelIfOrphan && !aNote.IsNull() && aNote->IsOrphan())
    DeleteNote(theNoteLabel);
  return Standard_True;
}

Standard_Boolean XCAFDoc_NotesTool::RemoveNote(const TDF_Label& theNoteLabel,
                                               const XCAFDoc_AssemblyItemId& theItemId,
                                               const Standard_Boolean theDelIfOrphan)
{
  return removeNote(theNoteLabel, FindAnnotatedItem(theItemId), theDelIfOrphan);
}

Standard_Boolean XCAFDoc_NotesTool::RemoveNote(const TDF_Label& theNoteLabel,
                                               const TDF_Label& theItemLabel,
                                               const Standard_Boolean theDelIfOrphan)
{
  return RemoveNote(theNoteLabel, itemOf(theItemLabel), theDelIfOrphan);
}

Standard_Boolean XCAFDoc_NotesTool::RemoveAttrNote(const TDF_Label& theNoteLabel,
                                                   const XCAFDoc_AssemblyItemId& theItemId,
                                                   const Standard_GUID& theGUID,
                                                   const Standard_Boolean theDelIfOrphan)
{
  return removeNote(theNoteLabel, FindAnnotatedItemAttr(theItemId, theGUID), theDelIfOrphan);
}

Standard_Boolean XCAFDoc_NotesTool::RemoveSubshapeNote(const TDF_Label& theNoteLabel,
                                                       const XCAFDoc_AssemblyItemId& theItemId,
                                                       const Standard_Integer theSubshapeIndex,
                                                       const Standard_Boolean theDelIfOrphan)
{
  return removeNote(theNoteLabel, FindAnnotatedItemSubshape(theItemId, theSubshapeIndex), theDelIfOrphan);
}

Standard_Boolean XCAFDoc_NotesTool::RemoveAllNotes(const XCAFDoc_AssemblyItemId& theItemId, const Standard_Boolean theDelIfOrphan)
{
  const TDF_Label anItemLabel = FindAnnotatedItem(theItemId);
  TDF_LabelSequence aNotes;
  if (notesOf(anItemLabel, aNotes) == 0)
    return Standard_False;
  for (TDF_LabelSequence::Iterator anIt(aNotes); anIt.More(); anIt.Next())
    removeNote(anIt.Value(), anItemLabel, theDelIfOrphan);
  return Standard_True;
}

Standard_Boolean XCAFDoc_NotesTool::RemoveAllNotes(const TDF_Label& theItemLabel, const Standard_Boolean theDelIfOrphan)
{
  return RemoveAllNotes(itemOf(theItemLabel), theDelIfOrphan);
}

Standard_Boolean XCAFDoc_NotesTool::DeleteNote(const TDF_Label& theNoteLabel)
{
  if (!XCAFDoc_Note::IsMine(theNoteLabel))
    return Standard_False;
  const quorvane::handle<XCAFDoc_GraphNode> aNoteNode = noteNode(theNoteLabel);
  if (!aNoteNode.IsNull())
  {
    while (aNoteNode->NbChildren() > 0)
    {
      const quorvane::handle<XCAFDoc_GraphNode> anItemNode = aNoteNode->GetChild(1);
      aNoteNode->UnSetChild(1);
      if (!anItemNode.IsNull() && anItemNode->NbFathers() == 0)
        anItemNode->Label().ForgetAllAttributes(Standard_True);
    }
  }
  theNoteLabel.ForgetAllAttributes(Standard_True);
  return Standard_True;
}

Standard_Integer XCAFDoc_NotesTool::DeleteNotes(TDF_LabelSequence& theNoteLabels)
{
  Standard_Integer aNb = 0;
  for (TDF_LabelSequence::Iterator anIt(theNoteLabels); anIt.More(); anIt.Next())
  {
    if (DeleteNote(anIt.Value()))
      ++aNb;
  }
  return aNb;
}

Standard_Integer XCAFDoc_NotesTool::DeleteAllNotes()
{
  TDF_LabelSequence aNotes;
  GetNotes(aNotes);
  return DeleteNotes(aNotes);
}

void XCAFDoc_NotesTool::GetOrphanNotes(TDF_LabelSequence& theNoteLabels) const
{
  TDF_LabelSequence aNotes;
  GetNotes(aNotes);
  for (TDF_LabelSequence::Iterator anIt(aNotes); anIt.More(); anIt.Next())
  {
    if (XCAFDoc_Note::Get(anIt.Value())->IsOrphan())
      theNoteLabels.Append(anIt.Value());
  }
}

Standard_Integer XCAFDoc_NotesTool::NbOrphanNotes() const
{
  TDF_LabelSequence aNotes;
  GetOrphanNotes(aNotes);
  return aNotes.Length();
}

Standard_Integer XCAFDoc_NotesTool::DeleteOrphanNotes()
{
  TDF_LabelSequence aNotes;
  GetOrphanNotes(aNotes);
  return DeleteNotes(aNotes);
}
