#ifndef XCAFDoc_NoteComment_HeaderFile
#define XCAFDoc_NoteComment_HeaderFile

#include <XCAFDoc_Note.hxx>

//! A note holding a text comment.
class XCAFDoc_NoteComment : public XCAFDoc_Note
{
  QRV_DEFINE_RTTI(XCAFDoc_NoteComment, XCAFDoc_Note)
public:
  static const Standard_GUID& GetID();

  //! The comment on theLabel (null when none).
  static quorvane::handle<XCAFDoc_NoteComment> Get(const TDF_Label& theLabel);
  //! Puts a comment on theLabel (created when missing).
  static quorvane::handle<XCAFDoc_NoteComment> Set(const TDF_Label& theLabel,
                                                  const TCollection_ExtendedString& theUserName,
                                                  const TCollection_ExtendedString& theTimeStamp,
                                                  const TCollection_ExtendedString& theComment);

  XCAFDoc_NoteComment() {}

  using XCAFDoc_Note::Set;
  //! Changes the text.
  void Set(const TCollection_ExtendedString& theComment);
  const TCollection_ExtendedString& Comment() const { return myComment; }

  const Standard_GUID& ID() const override { return GetID(); }
  void Restore(const quorvane::handle<TDF_Attribute>& theWith) override;
  quorvane::handle<TDF_Attribute> NewEmpty() const override { return new XCAFDoc_NoteComment(); }
  void Paste(const quorvane::handle<TDF_Attribute>& theInto,
             const quorvane::handle<TDF_RelocationTable>& theRelocationTable) const override;
  Standard_OStream& Dump(Standard_OStream& theStream) const override;

protected:
  //! Fills a comment of any kind (the balloon shares this body).
  template <class TheKind>
  static quorvane::handle<TheKind> setOn(const TDF_Label& theLabel,
                                         const TCollection_ExtendedString& theUserName,
                                         const TCollection_ExtendedString& theTimeStamp,
                                         const TCollection_ExtendedString& theComment)
  {
    quorvane::handle<TheKind> aNote;
    if (!theLabel.FindAttribute(TheKind::GetID(), aNote))
    {
      aNote = new TheKind();
      theLabel.AddAttribute(aNote);
    }
    aNote->XCAFDoc_Note::Set(theUserName, theTimeStamp);
    aNote->Set(theComment);
    return aNote;
  }

private:
  TCollection_ExtendedString myComment;
};

#endif
