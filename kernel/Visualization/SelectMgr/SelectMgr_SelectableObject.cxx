#include <SelectMgr_SelectableObject.hxx>

#include <Graphic3d_Structure.hxx>
#include <PrsMgr_PresentationManager.hxx>

namespace
{
  const quorvane::handle<SelectMgr_Selection>& nullSelection()
  {
    static const quorvane::handle<SelectMgr_Selection> THE_NULL;
    return THE_NULL;
  }
}

SelectMgr_SelectableObject::SelectMgr_SelectableObject()
: myGlobalSelMode(0),
  myAutoHilight(Standard_True)
{
}

SelectMgr_SelectableObject::~SelectMgr_SelectableObject()
{
  for (SelectMgr_SequenceOfSelection::Iterator anIter(myselections); anIter.More(); anIter.Next())
    anIter.ChangeValue()->Clear();
}

void SelectMgr_SelectableObject::RecomputePrimitives()
{
  for (SelectMgr_SequenceOfSelection::Iterator anIter(myselections); anIter.More(); anIter.Next())
    RecomputePrimitives(anIter.Value()->Mode());
}

void SelectMgr_SelectableObject::RecomputePrimitives(const Standard_Integer theMode)
{
  for (NCollection_List<quorvane::handle<PrsMgr_PresentableObject>>::Iterator aChildIter(Children());
       aChildIter.More(); aChildIter.Next())
  {
    quorvane::handle<SelectMgr_SelectableObject> aChild =
      quorvane::handle<SelectMgr_SelectableObject>::DownCast(aChildIter.Value());
    if (!aChild.IsNull())
      aChild->RecomputePrimitives(theMode);
  }

  for (SelectMgr_SequenceOfSelection::Iterator anIter(myselections); anIter.More(); anIter.Next())
  {
    const quorvane::handle<SelectMgr_Selection>& aSel = anIter.Value();
    if (aSel->Mode() != theMode)
      continue;
    aSel->Clear();
    ComputeSelection(aSel, theMode);
    aSel->UpdateStatus(SelectMgr_TOU_Partial);
    aSel->UpdateBVHStatus(SelectMgr_TBU_Renew);
    if (theMode == 0 && !myAssemblyOwner.IsNull())
      SetAssemblyOwner(myAssemblyOwner, theMode);
    // new entities of an active selection are active
    aSel->SetSelectionState(aSel->GetSelectionState());
    return;
  }

  quorvane::handle<SelectMgr_Selection> aNewSel = new SelectMgr_Selection(theMode);
  ComputeSelection(aNewSel, theMode);
  if (theMode == 0 && !myAssemblyOwner.IsNull())
    SetAssemblyOwner(myAssemblyOwner, theMode);
  aNewSel->UpdateStatus(SelectMgr_TOU_Partial);
  aNewSel->UpdateBVHStatus(SelectMgr_TBU_Add);
  myselections.Append(aNewSel);
}

void SelectMgr_SelectableObject::AddSelection(const quorvane::handle<SelectMgr_Selection>& theSelection,
                                              const Standard_Integer theMode)
{
  if (theSelection.IsNull())
    return;
  if (theSelection->IsEmpty())
  {
    ComputeSelection(theSelection, theMode);
    theSelection->UpdateStatus(SelectMgr_TOU_Partial);
    theSelection->UpdateBVHStatus(SelectMgr_TBU_Add);
  }
  for (SelectMgr_SequenceOfSelection::Iterator anIter(myselections); anIter.More(); anIter.Next())
  {
    if (anIter.Value()->Mode() == theMode)
    {
      anIter.ChangeValue() = theSelection;
      return;
    }
  }
  myselections.Append(theSelection);
}

void SelectMgr_SelectableObject::ClearSelections(const Standard_Boolean theToUpdate)
{
  for (SelectMgr_SequenceOfSelection::Iterator anIter(myselections); anIter.More(); anIter.Next())
  {
    const quorvane::handle<SelectMgr_Selection>& aSel = anIter.Value();
    aSel->Clear();
    aSel->UpdateBVHStatus(SelectMgr_TBU_Remove);
    if (theToUpdate)
    {
      ComputeSelection(aSel, aSel->Mode());
      aSel->UpdateStatus(SelectMgr_TOU_Partial);
      aSel->UpdateBVHStatus(SelectMgr_TBU_Renew);
      aSel->SetSelectionState(aSel->GetSelectionState());
    }
    else
    {
      // emptied, not computed: the next activation computes it again
      aSel->UpdateStatus(SelectMgr_TOU_Full);
    }
  }
}

const quorvane::handle<SelectMgr_Selection>& SelectMgr_SelectableObject::Selection(const Standard_Integer theMode) const
{
  for (SelectMgr_SequenceOfSelection::Iterator anIter(myselections); anIter.More(); anIter.Next())
    if (anIter.Value()->Mode() == theMode)
      return anIter.Value();
  return nullSelection();
}

Standard_Boolean SelectMgr_SelectableObject::HasSelection(const Standard_Integer theMode) const
{
  return !Selection(theMode).IsNull();
}

void SelectMgr_SelectableObject::UpdateSelection(const Standard_Integer theMode)
{
  for (SelectMgr_SequenceOfSelection::Iterator anIter(myselections); anIter.More(); anIter.Next())
    if (theMode == -1 || anIter.Value()->Mode() == theMode)
      anIter.Value()->UpdateStatus(SelectMgr_TOU_Full);
}

void SelectMgr_SelectableObject::UpdateTransformation()
{
  PrsMgr_PresentableObject::UpdateTransformation();
  for (Prs3d_Presentation* aPrs : {mySelectionPrs.get(), myHilightPrs.get()})
    if (aPrs != nullptr)
      aPrs->SetTransformation(TransformationGeom());
  for (SelectMgr_SequenceOfSelection::Iterator anIter(myselections); anIter.More(); anIter.Next())
    UpdateTransformations(anIter.Value());
}

void SelectMgr_SelectableObject::UpdateTransformations(const quorvane::handle<SelectMgr_Selection>& theSelection)
{
  // entities live in the object's coordinates: only the selector's
  // placement of the object changes
  if (theSelection->UpdateStatus() == SelectMgr_TOU_None)
    theSelection->UpdateStatus(SelectMgr_TOU_Partial);
}

void SelectMgr_SelectableObject::HilightSelected(const quorvane::handle<PrsMgr_PresentationManager>&,
                                                 const SelectMgr_SequenceOfOwner&)
{
}

void SelectMgr_SelectableObject::ClearSelected()
{
  if (!mySelectionPrs.IsNull())
    mySelectionPrs->Clear();
}

void SelectMgr_SelectableObject::ClearDynamicHighlight(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr)
{
  if (!thePrsMgr.IsNull())
    thePrsMgr->ClearImmediateDraw();
}

namespace
{
  //! A structure placed like theObject.
  quorvane::handle<Prs3d_Presentation> newPlacedStructure(const SelectMgr_SelectableObject& theObject,
                                                         const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr)
  {
    quorvane::handle<Prs3d_Presentation> aPrs = new Prs3d_Presentation(thePrsMgr->StructureManager());
    aPrs->SetTransformPersistence(theObject.TransformPersistence());
    aPrs->SetClipPlanes(theObject.ClipPlanes());
    aPrs->SetTransformation(theObject.TransformationGeom());
    return aPrs;
  }
}

const quorvane::handle<Prs3d_Presentation>& SelectMgr_SelectableObject::GetHilightPresentation(
  const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr)
{
  if (myHilightPrs.IsNull() && !thePrsMgr.IsNull())
    myHilightPrs = newPlacedStructure(*this, thePrsMgr);
  return myHilightPrs;
}

const quorvane::handle<Prs3d_Presentation>& SelectMgr_SelectableObject::GetSelectPresentation(
  const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr)
{
  if (mySelectionPrs.IsNull() && !thePrsMgr.IsNull())
    mySelectionPrs = newPlacedStructure(*this, thePrsMgr);
  return mySelectionPrs;
}

void SelectMgr_SelectableObject::ErasePresentations(const Standard_Boolean theToRemove)
{
  for (quorvane::handle<Prs3d_Presentation>* aPrs : {&mySelectionPrs, &myHilightPrs})
  {
    if (aPrs->IsNull())
      continue;
    (*aPrs)->Erase();
    if (theToRemove)
    {
      (*aPrs)->Clear();
      (*aPrs)->Remove();
      aPrs->Nullify();
    }
  }
}

void SelectMgr_SelectableObject::SetZLayer(Graphic3d_ZLayerId theLayerId)
{
  PrsMgr_PresentableObject::SetZLayer(theLayerId);
  for (SelectMgr_SequenceOfSelection::Iterator anIter(myselections); anIter.More(); anIter.Next())
  {
    for (NCollection_Vector<quorvane::handle<SelectMgr_SensitiveEntity>>::Iterator anEntIter(
           anIter.Value()->Entities());
         anEntIter.More(); anEntIter.Next())
    {
      const quorvane::handle<Select3D_SensitiveEntity>& anEntity = anEntIter.Value()->BaseSensitive();
      if (!anEntity.IsNull() && !anEntity->OwnerId().IsNull())
        anEntity->OwnerId()->SetZLayer(theLayerId);
    }
  }
}

void SelectMgr_SelectableObject::SetTransformPersistence(const quorvane::handle<Graphic3d_TransformPers>& theTrsfPers)
{
  PrsMgr_PresentableObject::SetTransformPersistence(theTrsfPers);
  for (Prs3d_Presentation* aPrs : {mySelectionPrs.get(), myHilightPrs.get()})
    if (aPrs != nullptr)
      aPrs->SetTransformPersistence(theTrsfPers);
}

void SelectMgr_SelectableObject::UpdateClipping()
{
  PrsMgr_PresentableObject::UpdateClipping();
  for (Prs3d_Presentation* aPrs : {mySelectionPrs.get(), myHilightPrs.get()})
    if (aPrs != nullptr)
      aPrs->SetClipPlanes(ClipPlanes());
}

void SelectMgr_SelectableObject::HilightOwnerWithColor(const quorvane::handle<PrsMgr_PresentationManager>&,
                                                       const quorvane::handle<Prs3d_Drawer>&,
                                                       const quorvane::handle<SelectMgr_EntityOwner>&)
{
}

void SelectMgr_SelectableObject::SetAssemblyOwner(const quorvane::handle<SelectMgr_EntityOwner>& theOwner,
                                                  const Standard_Integer theMode)
{
  myAssemblyOwner = theOwner;
  for (SelectMgr_SequenceOfSelection::Iterator anIter(myselections); anIter.More(); anIter.Next())
  {
    if (theMode != -1 && anIter.Value()->Mode() != theMode)
      continue;
    for (NCollection_Vector<quorvane::handle<SelectMgr_SensitiveEntity>>::Iterator anEntIter(
           anIter.Value()->Entities());
         anEntIter.More(); anEntIter.Next())
    {
      anEntIter.Value()->BaseSensitive()->Set(theOwner);
    }
  }
}

const quorvane::handle<SelectMgr_EntityOwner>& SelectMgr_SelectableObject::GetAssemblyOwner() const
{
  return myAssemblyOwner;
}

Bnd_Box SelectMgr_SelectableObject::BndBoxOfSelected(const quorvane::handle<SelectMgr_IndexedMapOfOwner>& theOwners)
{
  Bnd_Box aBox;
  if (theOwners.IsNull() || theOwners->IsEmpty())
    return aBox;
  for (SelectMgr_SequenceOfSelection::Iterator anIter(myselections); anIter.More(); anIter.Next())
  {
    if (anIter.Value()->GetSelectionState() != SelectMgr_SOS_Activated)
      continue;
    for (NCollection_Vector<quorvane::handle<SelectMgr_SensitiveEntity>>::Iterator anEntIter(
           anIter.Value()->Entities());
         anEntIter.More(); anEntIter.Next())
    {
      const quorvane::handle<Select3D_SensitiveEntity>& anEntity = anEntIter.Value()->BaseSensitive();
      if (anEntity.IsNull() || !theOwners->Contains(anEntity->OwnerId()))
        continue;
      Select3D_BndBox3d anEntBox = anEntity->BoundingBox();
      if (!anEntBox.IsValid())
        continue;
      if (HasTransformation())
      {
        NCollection_Mat4<Standard_Real> aTrsf;
        Transformation().GetMat4(aTrsf);
        anEntBox = anEntBox.Transformed(aTrsf);
      }
      aBox.Update(anEntBox.CornerMin().x(), anEntBox.CornerMin().y(), anEntBox.CornerMin().z(),
                  anEntBox.CornerMax().x(), anEntBox.CornerMax().y(), anEntBox.CornerMax().z());
    }
  }
  return aBox;
}

quorvane::handle<SelectMgr_EntityOwner> SelectMgr_SelectableObject::GlobalSelOwner() const
{
  const quorvane::handle<SelectMgr_Selection>& aSel = Selection(myGlobalSelMode);
  if (aSel.IsNull() || aSel->IsEmpty() || aSel->Entities().First()->BaseSensitive().IsNull())
    return quorvane::handle<SelectMgr_EntityOwner>();
  return aSel->Entities().First()->BaseSensitive()->OwnerId();
}
