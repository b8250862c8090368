#ifndef XCAFDoc_NotesTool_HeaderFile
#define XCAFDoc_NotesTool_HeaderFile

#include <TColStd_HArray1OfByte.hxx>
#include <TDF_Attribute.hxx>
#include <TDF_LabelSequence.hxx>
#include <XCAFDoc_AssemblyItemId.hxx>
#include <XCAFDoc_AssemblyItemRef.hxx>
#include <XCAFDoc_Note.hxx>

//! The notes of an XCAF document and what they are attached to.
//!
//! The tool's label has two children: 1 holds the notes (one label per
//! note with an XCAFDoc_Note of some kind), 2 the annotated items (one
//! label per item, attribute or sub-shape that has notes, with an
//! XCAFDoc_AssemblyItemRef). A note is linked to its items by graph nodes
//! of ID XCAFDoc::NoteRefGUID: the note's node is a father of the item's.
//! An annotated item left without notes is removed.
class XCAFDoc_NotesTool : public TDF_Attribute
{
  QRV_DEFINE_RTTI(XCAFDoc_NotesTool, TDF_Attribute)
public:
  static const Standard_GUID& GetID();

  //! The tool on theLabel, created when missing.
  static quorvane::handle<XCAFDoc_NotesTool> Set(const TDF_Label& theLabel);

  XCAFDoc_NotesTool() {}

  TDF_Label GetNotesLabel() const;
  TDF_Label GetAnnotatedItemsLabel() const;

  Standard_Integer NbNotes() const;
  Standard_Integer NbAnnotatedItems() const;
  //! Every note label, in label order.
  void GetNotes(TDF_LabelSequence& theNoteLabels) const;
  //! Every annotated item label, in label order.
  void GetAnnotatedItems(TDF_LabelSequence& theItemLabels) const;

  Standard_Boolean IsAnnotatedItem(const XCAFDoc_AssemblyItemId& theItemId) const;
  Standard_Boolean IsAnnotatedItem(const TDF_Label& theItemLabel) const;
  //! The annotated item label of the item as a whole (null when none).
  TDF_Label FindAnnotatedItem(const XCAFDoc_AssemblyItemId& theItemId) const;
  TDF_Label FindAnnotatedItem(const TDF_Label& theItemLabel) const;
  //! The annotated item label of an attribute of the item.
  TDF_Label FindAnnotatedItemAttr(const XCAFDoc_AssemblyItemId& theItemId, const Standard_GUID& theGUID) const;
  TDF_Label FindAnnotatedItemAttr(const TDF_Label& theItemLabel, const Standard_GUID& theGUID) const;
  //! The annotated item label of a sub-shape of the item.
  TDF_Label FindAnnotatedItemSubshape(const XCAFDoc_AssemblyItemId& theItemId, const Standard_Integer theSubshapeIndex) const;
  TDF_Label FindAnnotatedItemSubshape(const TDF_Label& theItemLabel, const Standard_Integer theSubshapeIndex) const;

  //! New notes (null when the tool is on no label).
  quorvane::handle<XCAFDoc_Note> CreateComment(const TCollection_ExtendedString& theUserName,
                                               const TCollection_ExtendedString& theTimeStamp,
                                               const TCollection_ExtendedString& theComment);
  quorvane::handle<XCAFDoc_Note> CreateBalloon(const TCollection_ExtendedString& theUserName,
                                               const TCollection_ExtendedString& theTimeStamp,
                                               const TCollection_ExtendedString& theComment);
  //! A binary note with the bytes of the file thePath; null when it cannot be read.
  quorvane::handle<XCAFDoc_Note> CreateBinData(const TCollection_ExtendedString& theUserName,
                                               const TCollection_ExtendedString& theTimeStamp,
                                               const TCollection_ExtendedString& theTitle,
                                               const TCollection_AsciiString& theMIMEtype,
                                               const TCollection_AsciiString& thePath);
  quorvane::handle<XCAFDoc_Note> CreateBinData(const TCollection_ExtendedString& theUserName,
                                               const TCollection_ExtendedString& theTimeStamp,
                                               const TCollection_ExtendedString& theTitle,
                                               const TCollection_AsciiString& theMIMEtype,
                                               const quorvane::handle<TColStd_HArray1OfByte>& theData);

  //! Appends the notes attached to the item as a whole; returns their number.
  Standard_Integer GetNotes(const XCAFDoc_AssemblyItemId& theItemId, TDF_LabelSequence& theNoteLabels) const;
  Standard_Integer GetNotes(const TDF_Label& theItemLabel, TDF_LabelSequence& theNoteLabels) const;
  Standard_Integer GetAttrNotes(const XCAFDoc_AssemblyItemId& theItemId, const Standard_GUID& theGUID,
                                TDF_LabelSequence& theNoteLabels) const;
  Standard_Integer GetAttrNotes(const TDF_Label& theItemLabel, const Standard_GUID& theGUID,
                                TDF_LabelSequence& theNoteLabels) const;
  Standard_Integer GetSubshapeNotes(const XCAFDoc_AssemblyItemId& theItemId, const Standard_Integer theSubshapeIndex,
                                    TDF_LabelSequence& theNoteLabels) const;

  //! Attaches a note to an item (as a whole, to an attribute, to a
  //! sub-shape); returns the annotated item (null when theNoteLabel holds
  //! no note). Attaching twice is harmless.
  quorvane::handle<XCAFDoc_AssemblyItemRef> AddNote(const TDF_Label& theNoteLabel, const XCAFDoc_AssemblyItemId& theItemId);
  quorvane::handle<XCAFDoc_AssemblyItemRef> AddNote(const TDF_Label& theNoteLabel, const TDF_Label& theItemLabel);
  quorvane::handle<XCAFDoc_AssemblyItemRef> AddNoteToAttr(const TDF_Label& theNoteLabel,
                                                          const XCAFDoc_AssemblyItemId& theItemId,
                                                          const Standard_GUID& theGUID);
  quorvane::handle<XCAFDoc_AssemblyItemRef> AddNoteToAttr(const TDF_Label& theNoteLabel,
                                                          const TDF_Label& theItemLabel,
                                                          const Standard_GUID& theGUID);
  quorvane::handle<XCAFDoc_AssemblyItemRef> AddNoteToSubshape(const TDF_Label& theNoteLabel,
                                                              const XCAFDoc_AssemblyItemId& theItemId,
                                                              const Standard_Integer theSubshapeIndex);

  //! Detaches a note from an item; with theDelIfOrphan the note is
  //! deleted when nothing else refers to it. False when it was not attached.
  Standard_Boolean RemoveNote(const TDF_Label& theNoteLabel, const XCAFDoc_AssemblyItemId& theItemId,
                              const Standard_Boolean theDelIfOrphan = Standard_False);
  Standard_Boolean RemoveNote(const TDF_Label& theNoteLabel, const TDF_Label& theItemLabel,
                              const Standard_Boolean theDelIfOrphan = Standard_False);
  Standard_Boolean RemoveAttrNote(const TDF_Label& theNoteLabel, const XCAFDoc_AssemblyItemId& theItemId,
                                  const Standard_GUID& theGUID, const Standard_Boolean theDelIfOrphan = Standard_False);
  Standard_Boolean RemoveSubshapeNote(const TDF_Label& theNoteLabel, const XCAFDoc_AssemblyItemId& theItemId,
                                      const Standard_Integer theSubshapeIndex,
                                      const Standard_Boolean theDelIfOrphan = Standard_False);
  //! Detaches every note from the item as a whole.
  Standard_Boolean RemoveAllNotes(const XCAFDoc_AssemblyItemId& theItemId, const Standard_Boolean theDelIfOrphan = Standard_False);
  Standard_Boolean RemoveAllNotes(const TDF_Label& theItemLabel, const Standard_Boolean theDelIfOrphan = Standard_False);

  //! Deletes a note and detaches it from everything; false when theNoteLabel holds no note.
  Standard_Boolean DeleteNote(const TDF_Label& theNoteLabel);
  //! Deletes the given notes; returns how many were deleted.
  Standard_Integer DeleteNotes(TDF_LabelSequence& theNoteLabels);
  Standard_Integer DeleteAllNotes();

  //! Notes attached to nothing.
  Standard_Integer NbOrphanNotes() const;
  void GetOrphanNotes(TDF_LabelSequence& theNoteLabels) const;
  Standard_Integer DeleteOrphanNotes();

  const Standard_GUID& ID() const override { return GetID(); }
  void Restore(const quorvane::handle<TDF_Attribute>&) override {}
  quorvane::handle<TDF_Attribute> NewEmpty() const override { return new XCAFDoc_NotesTool(); }
  void Paste(const quorvane::handle<TDF_Attribute>&, const quorvane::handle<TDF_RelocationTable>&) const override {}

private:
  //! The annotated item label matching theItemId and the extra reference
  //! (theKind 0 none, 1 attribute theGUID, 2 sub-shape theIndex).
  TDF_Label findItem(const XCAFDoc_AssemblyItemId& theItemId, const Standard_Integer theKind,
                     const Standard_GUID& theGUID, const Standard_Integer theIndex) const;
  quorvane::handle<XCAFDoc_AssemblyItemRef> addNote(const TDF_Label& theNoteLabel, const XCAFDoc_AssemblyItemId& theItemId,
                                                    const Standard_Integer theKind, const Standard_GUID& theGUID,
                                                    const Standard_Integer theIndex);
  Standard_Boolean removeNote(const TDF_Label& theNoteLabel, const TDF_Label& theItemLabel, const Standard_Boolean theDelIfOrphan);
  Standard_Integer notesOf(const TDF_Label& theItemLabel, TDF_LabelSequence& theNoteLabels) const;
  //! The label of a new note, or null when the tool is on no label.
  TDF_Label newNoteLabel() const;
};

#endif
