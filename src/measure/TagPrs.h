#ifndef TagPrs_HeaderFile
#define TagPrs_HeaderFile

#include <CafShapeOwner.h>
#include <Tavrix_Info.h>

#include <NCollection_IndexedDataMap.hxx>
#include <TCollection_AsciiString.hxx>

//! The tags of one object of the model in one framed text box facing the
//! screen: a line per tag (a balloon note of the document attached to the
//! object), drawn over the model in the tag layer. Picking the box picks
//! the object.
class TagPrs : public Tavrix_Info
{
  QRV_DEFINE_RTTI(TagPrs, Tavrix_Info)
public:
  //! A box of theOwner's object without lines.
  explicit TagPrs(const quorvane::handle<CafShapeOwner>& theOwner);

  //! Lines joined in order (one per line, empty ones kept as empty lines), then the frame and text.
  void Compute(const quorvane::handle<PrsMgr_PresentationManager>& theManager,
               const quorvane::handle<Graphic3d_Structure>& theStructure, const Standard_Integer theMode) override;
  //! Mode 0: the text box, owned by the object's owner.
  void ComputeSelection(const quorvane::handle<SelectMgr_Selection>& theSelection, const Standard_Integer theMode) override;
  quorvane::handle<SelectMgr_EntityOwner> GlobalSelOwner() const override { return myOwner; }
  //! A box with at least one line.
  bool IsValid() override { return !myLines.IsEmpty(); }

  //! The lines joined as the box shows them.
  TCollection_AsciiString JoinedText() const;

  //! The layer the box is drawn in (the tag layer once the controller gave
  //! it one); the drawer's, shared with the notes, is left alone.
  void SetTagLayer(Graphic3d_ZLayerId theLayer) { myTagLayer = theLayer; }
  Graphic3d_ZLayerId TagLayer() const { return myTagLayer; }

public:
  //! The tags by the entry of their balloon's label; texts in UTF-8, in insertion order.
  NCollection_IndexedDataMap<TCollection_AsciiString, TCollection_AsciiString> myLines;
  quorvane::handle<CafShapeOwner> myOwner;

private:
  Graphic3d_ZLayerId myTagLayer = Graphic3d_ZLayerId_Default;
};

#endif
