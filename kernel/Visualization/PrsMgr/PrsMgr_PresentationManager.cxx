#include <PrsMgr_PresentationManager.hxx>

#include <Graphic3d_CView.hxx>
#include <Prs3d_PresentationShadow.hxx>

PrsMgr_PresentationManager::PrsMgr_PresentationManager(const quorvane::handle<Graphic3d_StructureManager>& theStructureManager)
: myStructureManager(theStructureManager),
  myImmediateModeOn(0)
{
}

PrsMgr_PresentationManager::~PrsMgr_PresentationManager()
{
  ClearImmediateDraw();
}

quorvane::handle<PrsMgr_Presentation> PrsMgr_PresentationManager::Presentation(const quorvane::handle<PrsMgr_PresentableObject>& thePrsObject,
                                                                              Standard_Integer theMode,
                                                                              Standard_Boolean theToCreate,
                                                                              const quorvane::handle<PrsMgr_PresentableObject>& theSelObj) const
{
  if (thePrsObject.IsNull())
    return quorvane::handle<PrsMgr_Presentation>();
  for (PrsMgr_Presentations::Iterator aPrsIter(thePrsObject->Presentations()); aPrsIter.More(); aPrsIter.Next())
  {
    const quorvane::handle<PrsMgr_Presentation>& aPrs = aPrsIter.Value();
    if (aPrs->PresentationManager() == this && aPrs->Mode() == theMode)
      return aPrs;
  }
  if (!theToCreate)
    return quorvane::handle<PrsMgr_Presentation>();

  PrsMgr_PresentationManager* aThis = const_cast<PrsMgr_PresentationManager*>(this);
  quorvane::handle<PrsMgr_Presentation> aPrs = new PrsMgr_Presentation(myStructureManager, aThis, thePrsObject.get(), theMode);
  aPrs->SetZLayer(thePrsObject->ZLayer());
  (void)theSelObj;
  thePrsObject->Presentations().Append(aPrs);
  thePrsObject->Fill(aThis, aPrs, theMode);
  aPrs->SetUpdateStatus(Standard_False);
  return aPrs;
}

Standard_Boolean PrsMgr_PresentationManager::HasPresentation(const quorvane::handle<PrsMgr_PresentableObject>& thePrsObject,
                                                             Standard_Integer theMode) const
{
  return !Presentation(thePrsObject, theMode).IsNull();
}

Standard_Boolean PrsMgr_PresentationManager::RemovePresentation(const quorvane::handle<PrsMgr_PresentableObject>& thePrsObject,
                                                                Standard_Integer theMode)
{
  if (thePrsObject.IsNull())
    return Standard_False;
  const Standard_Integer aNbBefore = thePrsObject->Presentations().Length();
  thePrsObject->removePresentations(this, theMode);
  return thePrsObject->Presentations().Length() != aNbBefore;
}

void PrsMgr_PresentationManager::Display(const quorvane::handle<PrsMgr_PresentableObject>& thePrsObject, Standard_Integer theMode)
{
  if (thePrsObject.IsNull())
    return;
  if (thePrsObject->HasOwnPresentations())
  {
    quorvane::handle<PrsMgr_Presentation> aPrs = Presentation(thePrsObject, theMode, Standard_True);
    if (aPrs->MustBeUpdated())
      Update(thePrsObject, theMode);
    if (myImmediateModeOn > 0)
      AddToImmediateList(aPrs);
    else
      aPrs->Display();
  }
  else
  {
    thePrsObject->Compute(this, quorvane::handle<Prs3d_Presentation>(), theMode);
  }

  forEachChild(thePrsObject, [&](const quorvane::handle<PrsMgr_PresentableObject>& theChild)
               { Display(theChild, theMode); });
}

void PrsMgr_PresentationManager::Erase(const quorvane::handle<PrsMgr_PresentableObject>& thePrsObject, Standard_Integer theMode)
{
  if (thePrsObject.IsNull())
    return;
  forEachChild(thePrsObject, [&](const quorvane::handle<PrsMgr_PresentableObject>& theChild)
               { Erase(theChild, theMode); });
  const quorvane::handle<PrsMgr_Presentation> aPrs = Presentation(thePrsObject, theMode);
  if (!aPrs.IsNull())
    aPrs->Erase();
}

void PrsMgr_PresentationManager::Clear(const quorvane::handle<PrsMgr_PresentableObject>& thePrsObject, Standard_Integer theMode)
{
  if (thePrsObject.IsNull())
    return;
  forEachChild(thePrsObject, [&](const quorvane::handle<PrsMgr_PresentableObject>& theChild)
               { Clear(theChild, theMode); });
  RemovePresentation(thePrsObject, theMode);
}

void PrsMgr_PresentationManager::SetVisibility(const quorvane::handle<PrsMgr_PresentableObject>& thePrsObject,
                                               Standard_Integer theMode, Standard_Boolean theValue)
{
  if (thePrsObject.IsNull())
    return;
  forEachChild(thePrsObject, [&](const quorvane::handle<PrsMgr_PresentableObject>& theChild)
               { SetVisibility(theChild, theMode, theValue); });
  const quorvane::handle<PrsMgr_Presentation> aPrs = Presentation(thePrsObject, theMode);
  if (!aPrs.IsNull())
    aPrs->SetVisible(theValue);
}

void PrsMgr_PresentationManager::Unhighlight(const quorvane::handle<PrsMgr_PresentableObject>& thePrsObject)
{
  if (thePrsObject.IsNull())
    return;
  forEachChild(thePrsObject, [&](const quorvane::handle<PrsMgr_PresentableObject>& theChild)
               { Unhighlight(theChild); });
  for (PrsMgr_Presentations::Iterator aPrsIter(thePrsObject->Presentations()); aPrsIter.More(); aPrsIter.Next())
  {
    const quorvane::handle<PrsMgr_Presentation>& aPrs = aPrsIter.Value();
    if (aPrs->PresentationManager() == this && aPrs->IsHighlighted())
      aPrs->Unhighlight();
  }
}

void PrsMgr_PresentationManager::SetDisplayPriority(const quorvane::handle<PrsMgr_PresentableObject>& thePrsObject,
                                                    Standard_Integer theMode, Graphic3d_DisplayPriority theNewPrior) const
{
  if (thePrsObject.IsNull())
    return;
  forEachChild(thePrsObject, [&](const quorvane::handle<PrsMgr_PresentableObject>& theChild)
               { SetDisplayPriority(theChild, theMode, theNewPrior); });
  const quorvane::handle<PrsMgr_Presentation> aPrs = Presentation(thePrsObject, theMode);
  if (!aPrs.IsNull())
    aPrs->SetDisplayPriority(theNewPrior);
}

Graphic3d_DisplayPriority PrsMgr_PresentationManager::DisplayPriority(const quorvane::handle<PrsMgr_PresentableObject>& thePrsObject,
                                                                     Standard_Integer theMode) const
{
  const quorvane::handle<PrsMgr_Presentation> aPrs = Presentation(thePrsObject, theMode);
  return aPrs.IsNull() ? Graphic3d_DisplayPriority_INVALID : aPrs->DisplayPriority();
}

void PrsMgr_PresentationManager::SetZLayer(const quorvane::handle<PrsMgr_PresentableObject>& thePrsObject,
                                           Graphic3d_ZLayerId theLayerId)
{
  if (thePrsObject.IsNull())
    return;
  forEachChild(thePrsObject, [&](const quorvane::handle<PrsMgr_PresentableObject>& theChild)
               { SetZLayer(theChild, theLayerId); });
  thePrsObject->SetZLayer(theLayerId);
}

Graphic3d_ZLayerId PrsMgr_PresentationManager::GetZLayer(const quorvane::handle<PrsMgr_PresentableObject>& thePrsObject) const
{
  return thePrsObject.IsNull() ? Graphic3d_ZLayerId_UNKNOWN : thePrsObject->ZLayer();
}

Standard_Boolean PrsMgr_PresentationManager::IsDisplayed(const quorvane::handle<PrsMgr_PresentableObject>& thePrsObject,
                                                         Standard_Integer theMode) const
{
  if (thePrsObject.IsNull())
    return Standard_False;
  if (thePrsObject->ToPropagateVisualState())
  {
    for (PrsMgr_ListOfPresentableObjects::Iterator aChildIter(thePrsObject->Children()); aChildIter.More(); aChildIter.Next())
    {
      if (IsDisplayed(aChildIter.Value(), theMode))
        return Standard_True;
    }
  }
  const quorvane::handle<PrsMgr_Presentation> aPrs = Presentation(thePrsObject, theMode);
  return !aPrs.IsNull() && aPrs->IsDisplayed();
}

Standard_Boolean PrsMgr_PresentationManager::IsHighlighted(const quorvane::handle<PrsMgr_PresentableObject>& thePrsObject,
                                                           Standard_Integer theMode) const
{
  if (thePrsObject.IsNull())
    return Standard_False;
  if (thePrsObject->ToPropagateVisualState())
  {
    for (PrsMgr_ListOfPresentableObjects::Iterator aChildIter(thePrsObject->Children()); aChildIter.More(); aChildIter.Next())
    {
      if (IsHighlighted(aChildIter.Value(), theMode))
        return Standard_True;
    }
  }
  const quorvane::handle<PrsMgr_Presentation> aPrs = Presentation(thePrsObject, theMode);
  return !aPrs.IsNull() && aPrs->IsHighlighted();
}

void PrsMgr_PresentationManager::Update(const quorvane::handle<PrsMgr_PresentableObject>& thePrsObject, Standard_Integer theMode) const
{
  if (thePrsObject.IsNull())
    return;
  for (PrsMgr_ListOfPresentableObjects::Iterator aChildIter(thePrsObject->Children()); aChildIter.More(); aChildIter.Next())
    Update(aChildIter.Value(), theMode);

  const quorvane::handle<PrsMgr_Presentation> aPrs = Presentation(thePrsObject, theMode);
  if (aPrs.IsNull())
    return;
  aPrs->Clear();
  thePrsObject->Fill(const_cast<PrsMgr_PresentationManager*>(this), aPrs, theMode);
  aPrs->SetUpdateStatus(Standard_False);
}

void PrsMgr_PresentationManager::BeginImmediateDraw()
{
  if (++myImmediateModeOn > 1)
    return;
  ClearImmediateDraw();
}

void PrsMgr_PresentationManager::ClearImmediateDraw()
{
  if (!myStructureManager.IsNull())
  {
    const Graphic3d_StructureManager::ViewList& aViews = myStructureManager->DefinedViews();
    for (PrsMgr_ListOfPresentations::Iterator aPrsIter(myImmediateList); aPrsIter.More(); aPrsIter.Next())
    {
      const quorvane::handle<Prs3d_Presentation>& aPrs = aPrsIter.Value();
      if (aPrs.IsNull() || aPrs->IsDeleted())
        continue;
      for (Standard_Integer aViewIter = 1; aViewIter <= aViews.Extent(); ++aViewIter)
        aViews.FindKey(aViewIter)->Erase(aPrs->CStructure());
      // A presentation shown only for the highlight goes back to its state before it.
      const quorvane::handle<PrsMgr_Presentation> anOwnPrs = quorvane::handle<PrsMgr_Presentation>::DownCast(aPrs);
      if (!anOwnPrs.IsNull() && anOwnPrs->IsHighlighted())
        anOwnPrs->Unhighlight();
    }
  }
  myImmediateList.Clear();
}

void PrsMgr_PresentationManager::AddToImmediateList(const quorvane::handle<Prs3d_Presentation>& thePrs)
{
  if (myImmediateModeOn < 1 || thePrs.IsNull())
    return;
  for (PrsMgr_ListOfPresentations::Iterator aPrsIter(myImmediateList); aPrsIter.More(); aPrsIter.Next())
  {
    if (aPrsIter.Value() == thePrs)
      return;
  }
  myImmediateList.Append(thePrs);
}

void PrsMgr_PresentationManager::displayImmediate()
{
  if (myStructureManager.IsNull())
    return;
  const Graphic3d_StructureManager::ViewList& aViews = myStructureManager->DefinedViews();
  for (Standard_Integer aViewIter = 1; aViewIter <= aViews.Extent(); ++aViewIter)
  {
    Graphic3d_CView* aView = aViews.FindKey(aViewIter);
    for (PrsMgr_ListOfPresentations::Iterator aPrsIter(myImmediateList); aPrsIter.More(); aPrsIter.Next())
    {
      const quorvane::handle<Prs3d_Presentation>& aPrs = aPrsIter.Value();
      if (aPrs.IsNull() || aPrs->IsDeleted())
        continue;
      const Standard_Integer anAffinity = aPrs->CStructure()->ViewAffinity();
      if (anAffinity >= 0 && anAffinity != aView->Identification())
        continue;
      aPrs->CalculateBoundBox();
      aView->Display(aPrs->CStructure());
    }
  }
}

void PrsMgr_PresentationManager::EndImmediateDraw(const quorvane::handle<V3d_Viewer>&)
{
  if (--myImmediateModeOn > 0)
    return;
  myImmediateModeOn = 0;
  displayImmediate();
}

void PrsMgr_PresentationManager::RedrawImmediate(const quorvane::handle<V3d_Viewer>&)
{
  if (myImmediateList.IsEmpty())
    return;
  displayImmediate();
}

void PrsMgr_PresentationManager::Color(const quorvane::handle<PrsMgr_PresentableObject>& thePrsObject,
                                       const quorvane::handle<Prs3d_Drawer>& theStyle,
                                       Standard_Integer theMode,
                                       const quorvane::handle<PrsMgr_PresentableObject>& theSelObj,
                                       Graphic3d_ZLayerId theImmediateStructLayerId)
{
  if (thePrsObject.IsNull())
    return;
  forEachChild(thePrsObject, [&](const quorvane::handle<PrsMgr_PresentableObject>& theChild)
               { Color(theChild, theStyle, theMode, quorvane::handle<PrsMgr_PresentableObject>(),
                       theImmediateStructLayerId); });
  if (!thePrsObject->HasOwnPresentations())
    return;

  quorvane::handle<PrsMgr_Presentation> aPrs = Presentation(thePrsObject, theMode, Standard_True, theSelObj);
  if (aPrs->MustBeUpdated())
    Update(thePrsObject, theMode);

  if (myImmediateModeOn > 0)
  {
    quorvane::handle<Prs3d_PresentationShadow> aShadow = new Prs3d_PresentationShadow(myStructureManager, aPrs);
    aShadow->SetZLayer(theImmediateStructLayerId);
    aShadow->SetClipPlanes(aPrs->ClipPlanes());
    aShadow->SetIsForHighlight(Standard_True);
    aShadow->Highlight(theStyle, Standard_False);
    AddToImmediateList(aShadow);
  }
  else
  {
    aPrs->Highlight(theStyle);
  }
}
