#ifndef TagPrs_HeaderFile
#define TagPrs_HeaderFile

#include <CafShapeOwner.h>
#include <NCollection_IndexedDataMap.hxx>
#include <TCollection_AsciiString.hxx>
#include <Tavrix_Info.h>
#include <Tavrix_TextLabel.h>

//! The tags of one object of the model in one framed text box facing the
//! screen; picking the box picks the object. The PMI controller keeps them
//! by the entry of the tagged object's label.
class TagPrs : public Tavrix_Info
{
  QRV_DEFINE_RTTI(TagPrs, Tavrix_Info)
public:
  //! A tag of theOwner's object, without lines.
  explicit TagPrs(const quorvane::handle<CafShapeOwner>& theOwner) : myOwner(theOwner) {}

  //! A tag shows while it holds a line.
  bool IsValid() override { return !myLines.IsEmpty(); }

  quorvane::handle<SelectMgr_EntityOwner> GlobalSelOwner() const override { return myOwner; }

public:
  //! One line per tag: the entry of the balloon's label, the tag text; in insertion order.
  NCollection_IndexedDataMap<TCollection_AsciiString, TCollection_AsciiString> myLines;
  quorvane::handle<CafShapeOwner> myOwner; //!< selection owner of the tagged object
};

#endif
