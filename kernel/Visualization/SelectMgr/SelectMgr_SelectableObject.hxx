#ifndef SelectMgr_SelectableObject_HeaderFile
#define SelectMgr_SelectableObject_HeaderFile

#include <Bnd_Box.hxx>
#include <PrsMgr_PresentableObject.hxx>
#include <SelectMgr_IndexedMapOfOwner.hxx>
#include <SelectMgr_SequenceOfOwner.hxx>
#include <SelectMgr_SequenceOfSelection.hxx>

class PrsMgr_PresentationManager;
class Prs3d_Drawer;

//! A presentable object that can be picked: for each selection mode it
//! computes a selection of sensitive entities (ComputeSelection), whose
//! owners are what a pick returns. Mode 0 conventionally selects the whole
//! object; the object defines the others. Selections are computed on
//! demand by the selection manager and kept until they are marked for
//! recomputation.
class SelectMgr_SelectableObject : public PrsMgr_PresentableObject
{
public:
  Standard_EXPORT ~SelectMgr_SelectableObject() override;

  //! Fills theSelection (of mode theMode) with sensitive entities.
  virtual void ComputeSelection(const quorvane::handle<SelectMgr_Selection>& theSelection,
                                const Standard_Integer theMode) = 0;

  //! Whether the object's shape may be decomposed into sub-shape modes.
  virtual Standard_Boolean AcceptShapeDecomposition() const { return Standard_False; }

  //! Computes the selections of every mode the object holds again.
  Standard_EXPORT void RecomputePrimitives();
  //! Computes the selection of theMode again, making it when missing; the
  //! object's children follow.
  Standard_EXPORT void RecomputePrimitives(const Standard_Integer theMode);

  //! Adds theSelection as the selection of theMode, computing it; a
  //! selection of that mode already held is replaced.
  Standard_EXPORT void AddSelection(const quorvane::handle<SelectMgr_Selection>& theSelection,
                                    const Standard_Integer theMode);

  //! Drops every selection; with theToUpdate, computes them again.
  Standard_EXPORT void ClearSelections(const Standard_Boolean theToUpdate = Standard_False);

  //! The selection of theMode; a null handle when the object has none.
  Standard_EXPORT const quorvane::handle<SelectMgr_Selection>& Selection(const Standard_Integer theMode) const;
  Standard_EXPORT Standard_Boolean HasSelection(const Standard_Integer theMode) const;
  const SelectMgr_SequenceOfSelection& Selections() const { return myselections; }

  //! Marks the selection of theMode (every mode for -1) for recomputation
  //! before its next use.
  Standard_EXPORT void UpdateSelection(const Standard_Integer theMode = -1);

  //! Marks the selections for an update of their placement after the
  //! object moved.
  Standard_EXPORT void UpdateTransformation() override;
  Standard_EXPORT void UpdateTransformations(const quorvane::handle<SelectMgr_Selection>& theSelection);

  //! Highlights the selected owners theOwners of an object that is not
  //! auto-highlighted; nothing by default.
  Standard_EXPORT virtual void HilightSelected(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
                                               const SelectMgr_SequenceOfOwner& theOwners);
  //! Removes the selection highlighting drawn by HilightSelected (clears
  //! the selection structure).
  Standard_EXPORT virtual void ClearSelected();
  //! Removes the dynamic highlighting drawn by HilightOwnerWithColor (the
  //! manager's immediate drawing).
  Standard_EXPORT virtual void ClearDynamicHighlight(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr);
  //! Draws theOwner highlighted with theStyle, for objects that are not
  //! auto-highlighted; nothing by default.
  Standard_EXPORT virtual void HilightOwnerWithColor(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
                                                     const quorvane::handle<Prs3d_Drawer>& theStyle,
                                                     const quorvane::handle<SelectMgr_EntityOwner>& theOwner);

  //! True (the default) when the presentation manager highlights the object
  //! as a whole; false when the object highlights its owners itself.
  virtual Standard_Boolean IsAutoHilight() const { return myAutoHilight; }
  virtual void SetAutoHilight(const Standard_Boolean theAutoHilight) { myAutoHilight = theAutoHilight; }

  //! Gives theOwner to every entity of the selection of theMode (every
  //! selection for -1), so that they all answer as one assembly.
  Standard_EXPORT void SetAssemblyOwner(const quorvane::handle<SelectMgr_EntityOwner>& theOwner,
                                        const Standard_Integer theMode = -1);
  //! The owner set by SetAssemblyOwner; null by default.
  Standard_EXPORT virtual const quorvane::handle<SelectMgr_EntityOwner>& GetAssemblyOwner() const;

  //! Box, in world coordinates, of the entities owned by theOwners.
  Standard_EXPORT Bnd_Box BndBoxOfSelected(const quorvane::handle<SelectMgr_IndexedMapOfOwner>& theOwners);

  //! Structure for the dynamic highlighting an object draws itself (made on
  //! first use, with the object's placement, persistence and planes).
  Standard_EXPORT const quorvane::handle<Prs3d_Presentation>& GetHilightPresentation(
    const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr);
  //! Structure for the selection highlighting an object draws itself.
  Standard_EXPORT const quorvane::handle<Prs3d_Presentation>& GetSelectPresentation(
    const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr);
  //! Erases both structures; with theToRemove also forgets them.
  Standard_EXPORT void ErasePresentations(const Standard_Boolean theToRemove);

  //! Also moves the layer of the owners' own highlight presentations.
  Standard_EXPORT void SetZLayer(Graphic3d_ZLayerId theLayerId) override;
  //! Also gives the persistence to the highlight structures.
  Standard_EXPORT void SetTransformPersistence(const quorvane::handle<Graphic3d_TransformPers>& theTrsfPers) override;

  //! The selection mode that selects the whole object (0 by default).
  Standard_Integer GlobalSelectionMode() const { return myGlobalSelMode; }
  //! The owner of the first entity of the global selection mode; null when
  //! that selection is empty or not computed.
  Standard_EXPORT virtual quorvane::handle<SelectMgr_EntityOwner> GlobalSelOwner() const;

protected:
  Standard_EXPORT SelectMgr_SelectableObject();

  void setGlobalSelMode(const Standard_Integer theMode) { myGlobalSelMode = theMode > 0 ? theMode : 0; }

  //! Also gives the planes to the highlight structures.
  Standard_EXPORT void UpdateClipping() override;

protected:
  SelectMgr_SequenceOfSelection myselections;
  quorvane::handle<Prs3d_Presentation> mySelectionPrs;
  quorvane::handle<Prs3d_Presentation> myHilightPrs;
  quorvane::handle<SelectMgr_EntityOwner> myAssemblyOwner;
  Standard_Integer myGlobalSelMode;
  Standard_Boolean myAutoHilight;

public:
  QRV_DEFINE_RTTI(SelectMgr_SelectableObject, PrsMgr_PresentableObject)
};

#endif
