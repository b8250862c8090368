#ifndef XCAFDoc_NoteBalloon_HeaderFile
#define XCAFDoc_NoteBalloon_HeaderFile

#include <XCAFDoc_NoteComment.hxx>

//! A comment shown in a balloon (a short tag on an item). It has its own
//! ID, so a label holding a balloon holds no XCAFDoc_NoteComment.
class XCAFDoc_NoteBalloon : public XCAFDoc_NoteComment
{
  QRV_DEFINE_RTTI(XCAFDoc_NoteBalloon, XCAFDoc_NoteComment)
public:
  static const Standard_GUID& GetID();

  //! The balloon on theLabel (null when none).
  static quorvane::handle<XCAFDoc_NoteBalloon> Get(const TDF_Label& theLabel);
  //! Puts a balloon on theLabel (created when missing).
  static quorvane::handle<XCAFDoc_NoteBalloon> Set(const TDF_Label& theLabel,
                                                  const TCollection_ExtendedString& theUserName,
                                                  const TCollection_ExtendedString& theTimeStamp,
                                                  const TCollection_ExtendedString& theComment);

  XCAFDoc_NoteBalloon() {}

  using XCAFDoc_NoteComment::Set;

  const Standard_GUID& ID() const override { return GetID(); }
  quorvane::handle<TDF_Attribute> NewEmpty() const override { return new XCAFDoc_NoteBalloon(); }
};

#endif
