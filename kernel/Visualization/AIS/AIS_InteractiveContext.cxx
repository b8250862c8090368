#include <AIS_InteractiveContext.hxx>

#include <AIS_DisplayMode.hxx>
#include <Graphic3d_MaterialAspect.hxx>
#include <Graphic3d_TransformPers.hxx>
#include <NCollection_Map.hxx>
#include <Prs3d_Presentation.hxx>
#include <SelectMgr_IndexedMapOfOwner.hxx>
#include <Standard_ProgramError.hxx>
#include <StdSelect_BRepOwner.hxx>
#include <V3d_View.hxx>
#include <V3d_Viewer.hxx>

namespace
{
  typedef NCollection_DataMap<quorvane::handle<AIS_InteractiveObject>, SelectMgr_SequenceOfOwner> ObjectOwnersMap;

  quorvane::handle<AIS_InteractiveObject> objectOf(const quorvane::handle<SelectMgr_EntityOwner>& theOwner)
  {
    return theOwner.IsNull() ? quorvane::handle<AIS_InteractiveObject>()
                             : quorvane::handle<AIS_InteractiveObject>::DownCast(theOwner->Selectable());
  }

  typedef NCollection_Map<quorvane::handle<SelectMgr_EntityOwner>> OwnerSet;

  //! The selected owners of the objects of theObjects, per object, in
  //! selection order, leaving out theExcluded; one pass over the selection.
  ObjectOwnersMap selectedOwnersOf(const AIS_NListOfEntityOwner& theSelected,
                                   const NCollection_Map<quorvane::handle<AIS_InteractiveObject>>& theObjects,
                                   const OwnerSet* theExcluded)
  {
    ObjectOwnersMap aResult;
    for (AIS_NListOfEntityOwner::Iterator anIter(theSelected); anIter.More(); anIter.Next())
    {
      const quorvane::handle<SelectMgr_EntityOwner>& anOwner = anIter.Value();
      if (theExcluded != nullptr && theExcluded->Contains(anOwner))
        continue;
      const quorvane::handle<AIS_InteractiveObject> anObj = objectOf(anOwner);
      if (anObj.IsNull() || !theObjects.Contains(anObj))
        continue;
      SelectMgr_SequenceOfOwner* aSeq = aResult.ChangeSeek(anObj);
      if (aSeq == nullptr)
        aSeq = aResult.Bound(anObj, SelectMgr_SequenceOfOwner());
      aSeq->Append(anOwner);
    }
    return aResult;
  }

  Standard_Boolean matchesKind(const quorvane::handle<AIS_InteractiveObject>& theObj,
                               const AIS_KindOfInteractive theKind,
                               const Standard_Integer theSign)
  {
    if (theKind == AIS_KindOfInteractive_None)
      return Standard_True;
    if (theObj->Type() != theKind)
      return Standard_False;
    return theSign == -1 || theObj->Signature() == theSign;
  }

  //! Picking arguments of a view: its camera and window size.
  Standard_Boolean viewSize(const quorvane::handle<V3d_View>& theView, Standard_Integer& theWidth, Standard_Integer& theHeight)
  {
    theWidth = theHeight = 0;
    if (theView->Window().IsNull())
      return Standard_False;
    theView->Window()->Size(theWidth, theHeight);
    return theWidth > 0 && theHeight > 0;
  }

  quorvane::handle<Prs3d_Drawer> makeStyle(const Quantity_NameOfColor theColor, const Graphic3d_ZLayerId theLayer)
  {
    quorvane::handle<Prs3d_Drawer> aStyle = new Prs3d_Drawer();
    aStyle->SetMethod(Aspect_TOHM_COLOR);
    aStyle->SetColor(theColor);
    aStyle->SetZLayer(theLayer);
    // Unset: highlight in the object's own display mode.
    aStyle->SetDisplayMode(-1);
    return aStyle;
  }
}

AIS_InteractiveContext::AIS_InteractiveContext(const quorvane::handle<V3d_Viewer>& theViewer)
: myMainPM(new PrsMgr_PresentationManager(theViewer->StructureManager())),
  myMainVwr(theViewer),
  myMainSel(new SelectMgr_ViewerSelector()),
  myLastActiveView(nullptr),
  mySelection(new AIS_Selection()),
  myDefaultDrawer(new Prs3d_Drawer()),
  myCurDetected(0),
  myCurHighlighted(0),
  myToHilightSelected(Standard_True),
  myAutoHilight(Standard_True),
  myIsAutoActivateSelMode(Standard_True)
{
  mgrSelector = new SelectMgr_SelectionManager(myMainSel);
  myDefaultDrawer->SetDisplayMode(AIS_WireFrame);

  // Dynamic highlight goes to the top layer so that it is drawn over the
  // scene; selection highlight stays in the object's own layer.
  myStyles[Prs3d_TypeOfHighlight_None] = myDefaultDrawer;
  myStyles[Prs3d_TypeOfHighlight_Selected] = makeStyle(Quantity_NOC_GRAY80, Graphic3d_ZLayerId_UNKNOWN);
  myStyles[Prs3d_TypeOfHighlight_Dynamic] = makeStyle(Quantity_NOC_CYAN1, Graphic3d_ZLayerId_Top);
  myStyles[Prs3d_TypeOfHighlight_LocalSelected] = makeStyle(Quantity_NOC_GRAY80, Graphic3d_ZLayerId_UNKNOWN);
  myStyles[Prs3d_TypeOfHighlight_LocalDynamic] = makeStyle(Quantity_NOC_CYAN1, Graphic3d_ZLayerId_Top);
  myStyles[Prs3d_TypeOfHighlight_SubIntensity] = makeStyle(Quantity_NOC_GRAY40, Graphic3d_ZLayerId_UNKNOWN);
  for (Standard_Integer aType = Prs3d_TypeOfHighlight_Selected; aType < Prs3d_TypeOfHighlight_NB; ++aType)
    myStyles[aType]->SetLink(myDefaultDrawer);
}

AIS_InteractiveContext::~AIS_InteractiveContext()
{
  // The objects keep a plain pointer to the context: reset it so that an
  // object that outlives the context does not point to freed memory.
  mySelection->Clear();
  myLastPicked.Nullify();
  for (AIS_DataMapOfIOStatus::Iterator anIter(myObjects); anIter.More(); anIter.Next())
  {
    const quorvane::handle<AIS_InteractiveObject>& anObj = anIter.Key();
    anObj->myCTXPtr = nullptr;
    mgrSelector->Remove(anObj);
    myMainPM->Clear(anObj, -1);
  }
  myObjects.Clear();
}

// ---------------------------------------------------------------------------
// Display, erase, remove
// ---------------------------------------------------------------------------

AIS_DisplayStatus AIS_InteractiveContext::DisplayStatus(const quorvane::handle<AIS_InteractiveObject>& theObj) const
{
  if (theObj.IsNull())
    return AIS_DS_None;
  const quorvane::handle<AIS_GlobalStatus>* aStatus = myObjects.Seek(theObj);
  return aStatus != nullptr ? (*aStatus)->GraphicStatus() : AIS_DS_None;
}

Standard_Boolean AIS_InteractiveContext::Status(const quorvane::handle<AIS_InteractiveObject>& theObj,
                                                quorvane::handle<AIS_GlobalStatus>& theStatus) const
{
  if (theObj.IsNull())
    return Standard_False;
  return myObjects.Find(theObj, theStatus);
}

void AIS_InteractiveContext::setContextToObject(const quorvane::handle<AIS_InteractiveObject>& theObj)
{
  if (theObj->HasInteractiveContext())
  {
    if (theObj->myCTXPtr != this)
      throw Standard_ProgramError("AIS_InteractiveContext - object has been already displayed in another context!");
    return;
  }
  theObj->SetContext(this);
  for (PrsMgr_ListOfPresentableObjects::Iterator aChildIter(theObj->Children()); aChildIter.More(); aChildIter.Next())
  {
    quorvane::handle<AIS_InteractiveObject> aChild = quorvane::handle<AIS_InteractiveObject>::DownCast(aChildIter.Value());
    if (!aChild.IsNull())
      setContextToObject(aChild);
  }
}

void AIS_InteractiveContext::GetDefModes(const quorvane::handle<AIS_InteractiveObject>& theObj,
                                         Standard_Integer& theDispMode,
                                         Standard_Integer& theHiMode,
                                         Standard_Integer& theSelMode) const
{
  if (theObj.IsNull())
    return;
  theDispMode = theObj->HasDisplayMode() ? theObj->DisplayMode()
              : (theObj->AcceptDisplayMode(myDefaultDrawer->DisplayMode()) ? myDefaultDrawer->DisplayMode() : 0);
  theHiMode = theObj->HasHilightMode() ? theObj->HilightMode() : theDispMode;
  theSelMode = theObj->GlobalSelectionMode();
}

void AIS_InteractiveContext::Display(const quorvane::handle<AIS_InteractiveObject>& theObj,
                                     const Standard_Boolean theToUpdateViewer)
{
  if (theObj.IsNull())
    return;
  Standard_Integer aDispMode = 0, aHiMode = -1, aSelMode = -1;
  GetDefModes(theObj, aDispMode, aHiMode, aSelMode);
  Display(theObj, aDispMode, myIsAutoActivateSelMode ? aSelMode : -1, theToUpdateViewer);
}

void AIS_InteractiveContext::Display(const quorvane::handle<AIS_InteractiveObject>& theObj,
                                     const Standard_Integer theDispMode,
                                     const Standard_Integer theSelectionMode,
                                     const Standard_Boolean theToUpdateViewer,
                                     const AIS_DisplayStatus theDispStatus)
{
  if (theObj.IsNull())
    return;

  if (theDispStatus == AIS_DS_Erased)
  {
    Erase(theObj, theToUpdateViewer);
    Load(theObj, theSelectionMode);
    if (quorvane::handle<AIS_GlobalStatus>* aStatus = myObjects.ChangeSeek(theObj))
      (*aStatus)->SetDisplayMode(theDispMode);
    return;
  }

  setContextToObject(theObj);
  quorvane::handle<AIS_GlobalStatus>* aStatusPtr = myObjects.ChangeSeek(theObj);
  if (aStatusPtr == nullptr)
  {
    quorvane::handle<AIS_GlobalStatus> aStatus = new AIS_GlobalStatus(AIS_DS_Displayed, theDispMode, theSelectionMode);
    myObjects.Bind(theObj, aStatus);
    myMainPM->Display(theObj, theDispMode);
    if (theSelectionMode != -1)
    {
      if (!mgrSelector->Contains(theObj))
        mgrSelector->Load(theObj);
      mgrSelector->Activate(theObj, theSelectionMode);
    }
  }
  else
  {
    const quorvane::handle<AIS_GlobalStatus> aStatus = *aStatusPtr;
    const Standard_Boolean wasErased = aStatus->GraphicStatus() != AIS_DS_Displayed;
    if (aStatus->DisplayMode() != theDispMode && !wasErased)
      switchDisplayMode(theObj, aStatus, theDispMode);
    aStatus->SetDisplayMode(theDispMode);
    aStatus->SetGraphicStatus(AIS_DS_Displayed);
    myMainPM->Display(theObj, theDispMode);

    // An erased object gets back the modes it had (Erase deactivated them).
    if (wasErased)
    {
      for (TColStd_ListOfInteger::Iterator aModeIter(aStatus->SelectionModes()); aModeIter.More(); aModeIter.Next())
        mgrSelector->Activate(theObj, aModeIter.Value());
    }
    if (theSelectionMode != -1)
    {
      if (!mgrSelector->Contains(theObj))
        mgrSelector->Load(theObj);
      if (!mgrSelector->IsActivated(theObj, theSelectionMode))
      {
        aStatus->AddSelectionMode(theSelectionMode);
        mgrSelector->Activate(theObj, theSelectionMode);
      }
    }
    if (aStatus->IsHilighted())
      highlightGlobal(theObj, aStatus->HilightStyle(), theDispMode);
  }

  updateViewer(theToUpdateViewer);
}

void AIS_InteractiveContext::Load(const quorvane::handle<AIS_InteractiveObject>& theObj,
                                  const Standard_Integer theSelMode)
{
  if (theObj.IsNull())
    return;

  setContextToObject(theObj);
  if (!myObjects.IsBound(theObj))
  {
    Standard_Integer aDispMode = 0, aHiMode = -1, aSelModeDef = -1;
    GetDefModes(theObj, aDispMode, aHiMode, aSelModeDef);
    myObjects.Bind(theObj, new AIS_GlobalStatus(AIS_DS_Erased, aDispMode, theSelMode != -1 ? theSelMode : aSelModeDef));
  }

  // Computed now, activated later: the selection is ready when the object shows.
  if (!mgrSelector->Contains(theObj))
    mgrSelector->Load(theObj);
  if (theSelMode != -1 && !theObj->HasSelection(theSelMode))
    mgrSelector->Load(theObj, theSelMode);
}

void AIS_InteractiveContext::eraseAllModes(const quorvane::handle<AIS_InteractiveObject>& theObj)
{
  const PrsMgr_Presentations& aPrsList = theObj->Presentations();
  for (PrsMgr_Presentations::Iterator anIter(aPrsList); anIter.More(); anIter.Next())
  {
    const quorvane::handle<PrsMgr_Presentation>& aPrs = anIter.Value();
    if (aPrs->PresentationManager() == myMainPM.get())
      myMainPM->Erase(theObj, aPrs->Mode());
  }
}

void AIS_InteractiveContext::switchDisplayMode(const quorvane::handle<AIS_InteractiveObject>& theObj,
                                               const quorvane::handle<AIS_GlobalStatus>& theStatus,
                                               const Standard_Integer theNewMode)
{
  const Standard_Integer anOldMode = theStatus->DisplayMode();
  if (theStatus->GraphicStatus() == AIS_DS_Displayed)
  {
    if (myMainPM->IsHighlighted(theObj, anOldMode))
      myMainPM->Unhighlight(theObj);
    myMainPM->Erase(theObj, anOldMode);
  }
  theStatus->SetDisplayMode(theNewMode);
  if (theStatus->GraphicStatus() == AIS_DS_Displayed)
  {
    myMainPM->Display(theObj, theNewMode);
    if (theStatus->IsHilighted())
      highlightGlobal(theObj, theStatus->HilightStyle(), theNewMode);
  }
}

void AIS_InteractiveContext::clearObjectSelection(const quorvane::handle<AIS_InteractiveObject>& theObj)
{
  // Deselect the object's owners; the others stay highlighted as they are.
  AIS_NListOfEntityOwner anOwners;
  for (AIS_NListOfEntityOwner::Iterator anIter(mySelection->Objects()); anIter.More(); anIter.Next())
  {
    if (anIter.Value()->IsSameSelectable(theObj))
      anOwners.Append(anIter.Value());
  }
  if (!anOwners.IsEmpty())
  {
    unhighlightOwners(anOwners);
    AIS_NArray1OfEntityOwner anArray(1, anOwners.Size());
    Standard_Integer anIndex = 1;
    for (AIS_NListOfEntityOwner::Iterator anIter(anOwners); anIter.More(); anIter.Next())
      anArray.SetValue(anIndex++, anIter.Value());
    mySelection->SelectOwners(anArray, AIS_SelectionScheme_Remove);
  }

  if (!myLastPicked.IsNull() && myLastPicked->IsSameSelectable(theObj))
  {
    clearDynamicHighlight();
    myLastPicked.Nullify();
    myDetectedSeq.Clear();
    myCurDetected = 0;
    myCurHighlighted = 0;
  }
}

void AIS_InteractiveContext::eraseGlobal(const quorvane::handle<AIS_InteractiveObject>& theObj)
{
  quorvane::handle<AIS_GlobalStatus>* aStatusPtr = myObjects.ChangeSeek(theObj);
  if (aStatusPtr == nullptr || (*aStatusPtr)->GraphicStatus() != AIS_DS_Displayed)
    return;
  const quorvane::handle<AIS_GlobalStatus> aStatus = *aStatusPtr;

  clearObjectSelection(theObj);
  if (aStatus->IsHilighted())
    unhighlightGlobal(theObj);
  eraseAllModes(theObj);
  for (TColStd_ListOfInteger::Iterator aModeIter(aStatus->SelectionModes()); aModeIter.More(); aModeIter.Next())
    mgrSelector->Deactivate(theObj, aModeIter.Value());
  aStatus->SetGraphicStatus(AIS_DS_Erased);
}

void AIS_InteractiveContext::Erase(const quorvane::handle<AIS_InteractiveObject>& theObj,
                                   const Standard_Boolean theToUpdateViewer)
{
  if (theObj.IsNull() || !myObjects.IsBound(theObj))
    return;
  eraseGlobal(theObj);
  updateViewer(theToUpdateViewer);
}

void AIS_InteractiveContext::EraseAll(const Standard_Boolean theToUpdateViewer)
{
  // Every owner leaves the selection: drop it at once rather than per object.
  ClearDetected(Standard_False);
  ClearSelected(Standard_False);
  for (AIS_DataMapOfIOStatus::Iterator anIter(myObjects); anIter.More(); anIter.Next())
    eraseGlobal(anIter.Key());
  updateViewer(theToUpdateViewer);
}

void AIS_InteractiveContext::DisplayAll(const Standard_Boolean theToUpdateViewer)
{
  AIS_ListOfInteractive anErased;
  ErasedObjects(anErased);
  for (AIS_ListOfInteractive::Iterator anIter(anErased); anIter.More(); anIter.Next())
  {
    const quorvane::handle<AIS_GlobalStatus>& aStatus = myObjects.Find(anIter.Value());
    Display(anIter.Value(), aStatus->DisplayMode(), -1, Standard_False);
  }
  updateViewer(theToUpdateViewer);
}

void AIS_InteractiveContext::EraseSelected(const Standard_Boolean theToUpdateViewer)
{
  NCollection_Map<quorvane::handle<AIS_InteractiveObject>> anObjects;
  for (AIS_NListOfEntityOwner::Iterator anIter(mySelection->Objects()); anIter.More(); anIter.Next())
  {
    const quorvane::handle<AIS_InteractiveObject> anObj = objectOf(anIter.Value());
    if (!anObj.IsNull())
      anObjects.Add(anObj);
  }
  for (NCollection_Map<quorvane::handle<AIS_InteractiveObject>>::Iterator anIter(anObjects); anIter.More(); anIter.Next())
    eraseGlobal(anIter.Key());
  updateViewer(theToUpdateViewer);
}

void AIS_InteractiveContext::DisplaySelected(const Standard_Boolean theToUpdateViewer)
{
  for (AIS_NListOfEntityOwner::Iterator anIter(mySelection->Objects()); anIter.More(); anIter.Next())
  {
    const quorvane::handle<AIS_InteractiveObject> anObj = objectOf(anIter.Value());
    if (!anObj.IsNull())
      Display(anObj, Standard_False);
  }
  updateViewer(theToUpdateViewer);
}

void AIS_InteractiveContext::clearGlobal(const quorvane::handle<AIS_InteractiveObject>& theObj)
{
  const quorvane::handle<AIS_GlobalStatus>* aStatusPtr = myObjects.Seek(theObj);
  if (aStatusPtr == nullptr)
    return;
  const quorvane::handle<AIS_GlobalStatus> aStatus = *aStatusPtr;

  clearObjectSelection(theObj);
  if (aStatus->IsHilighted())
    unhighlightGlobal(theObj);
  theObj->ClearSelected();
  myMainPM->Clear(theObj, -1);
  mgrSelector->Remove(theObj);
  myObjects.UnBind(theObj);
  theObj->SetContext(quorvane::handle<AIS_InteractiveContext>());
}

void AIS_InteractiveContext::Remove(const quorvane::handle<AIS_InteractiveObject>& theObj,
                                    const Standard_Boolean theToUpdateViewer)
{
  if (theObj.IsNull() || theObj->myCTXPtr != this)
    return;
  // The caller's handle may be the only other reference: keep the object
  // alive until it is fully detached.
  const quorvane::handle<AIS_InteractiveObject> aKeep = theObj;
  clearGlobal(aKeep);
  updateViewer(theToUpdateViewer);
}

void AIS_InteractiveContext::RemoveAll(const Standard_Boolean theToUpdateViewer)
{
  ClearDetected(Standard_False);
  ClearSelected(Standard_False);
  AIS_ListOfInteractive aList;
  ObjectsInside(aList);
  for (AIS_ListOfInteractive::Iterator anIter(aList); anIter.More(); anIter.Next())
    clearGlobal(anIter.Value());
  updateViewer(theToUpdateViewer);
}

void AIS_InteractiveContext::Redisplay(const quorvane::handle<AIS_InteractiveObject>& theObj,
                                       const Standard_Boolean theToUpdateViewer,
                                       const Standard_Boolean theAllModes)
{
  RecomputePrsOnly(theObj, Standard_False, theAllModes);
  RecomputeSelectionOnly(theObj);
  if (theToUpdateViewer && IsDisplayed(theObj))
    UpdateCurrentViewer();
}

void AIS_InteractiveContext::Redisplay(const AIS_KindOfInteractive theKind,
                                       const Standard_Integer theSignature,
                                       const Standard_Boolean theToUpdateViewer)
{
  Standard_Boolean isRedisplayed = Standard_False;
  for (AIS_DataMapOfIOStatus::Iterator anIter(myObjects); anIter.More(); anIter.Next())
  {
    if (!matchesKind(anIter.Key(), theKind, theSignature))
      continue;
    Redisplay(anIter.Key(), Standard_False);
    isRedisplayed = isRedisplayed || anIter.Value()->GraphicStatus() == AIS_DS_Displayed;
  }
  if (theToUpdateViewer && isRedisplayed)
    UpdateCurrentViewer();
}

void AIS_InteractiveContext::RecomputePrsOnly(const quorvane::handle<AIS_InteractiveObject>& theObj,
                                              const Standard_Boolean theToUpdateViewer,
                                              const Standard_Boolean theAllModes)
{
  if (theObj.IsNull())
    return;

  theObj->SetToUpdate();
  theObj->UpdatePresentations(theAllModes);
  if (theToUpdateViewer && IsDisplayed(theObj))
    UpdateCurrentViewer();
}

void AIS_InteractiveContext::RecomputeSelectionOnly(const quorvane::handle<AIS_InteractiveObject>& theObj)
{
  if (theObj.IsNull())
    return;

  mgrSelector->RecomputeSelection(theObj);
  const quorvane::handle<AIS_GlobalStatus>* aStatus = myObjects.Seek(theObj);
  if (aStatus == nullptr || (*aStatus)->GraphicStatus() != AIS_DS_Displayed)
    return;
  for (TColStd_ListOfInteger::Iterator aModeIter((*aStatus)->SelectionModes()); aModeIter.More(); aModeIter.Next())
    mgrSelector->Activate(theObj, aModeIter.Value());
}

void AIS_InteractiveContext::Update(const quorvane::handle<AIS_InteractiveObject>& theObj,
                                   const Standard_Boolean theToUpdateViewer)
{
  if (theObj.IsNull())
    return;

  theObj->UpdatePresentations();
  mgrSelector->Update(theObj);
  if (theToUpdateViewer && IsDisplayed(theObj))
    UpdateCurrentViewer();
}

Standard_Boolean AIS_InteractiveContext::IsDisplayed(const quorvane::handle<AIS_InteractiveObject>& theObj) const
{
  return DisplayStatus(theObj) == AIS_DS_Displayed;
}

Standard_Boolean AIS_InteractiveContext::IsDisplayed(const quorvane::handle<AIS_InteractiveObject>& theObj,
                                                     const Standard_Integer theMode) const
{
  const quorvane::handle<AIS_GlobalStatus>* aStatus = theObj.IsNull() ? nullptr : myObjects.Seek(theObj);
  return aStatus != nullptr && (*aStatus)->GraphicStatus() == AIS_DS_Displayed && (*aStatus)->DisplayMode() == theMode;
}

void AIS_InteractiveContext::ObjectsByDisplayStatus(const AIS_DisplayStatus theStatus,
                                                    AIS_ListOfInteractive& theList) const
{
  for (AIS_DataMapOfIOStatus::Iterator anIter(myObjects); anIter.More(); anIter.Next())
  {
    if (anIter.Value()->GraphicStatus() == theStatus)
      theList.Append(anIter.Key());
  }
}

void AIS_InteractiveContext::DisplayedObjects(AIS_ListOfInteractive& theList) const
{
  ObjectsByDisplayStatus(AIS_DS_Displayed, theList);
}

void AIS_InteractiveContext::DisplayedObjects(const AIS_KindOfInteractive theKind,
                                              const Standard_Integer theSign,
                                              AIS_ListOfInteractive& theList) const
{
  for (AIS_DataMapOfIOStatus::Iterator anIter(myObjects); anIter.More(); anIter.Next())
  {
    if (anIter.Value()->GraphicStatus() == AIS_DS_Displayed && matchesKind(anIter.Key(), theKind, theSign))
      theList.Append(anIter.Key());
  }
}

void AIS_InteractiveContext::ErasedObjects(AIS_ListOfInteractive& theList) const
{
  ObjectsByDisplayStatus(AIS_DS_Erased, theList);
}

void AIS_InteractiveContext::ObjectsInside(AIS_ListOfInteractive& theList,
                                           const AIS_KindOfInteractive theKind,
                                           const Standard_Integer theSign) const
{
  for (AIS_DataMapOfIOStatus::Iterator anIter(myObjects); anIter.More(); anIter.Next())
  {
    if (matchesKind(anIter.Key(), theKind, theSign))
      theList.Append(anIter.Key());
  }
}

// ---------------------------------------------------------------------------
// Display modes and attributes
// ---------------------------------------------------------------------------

void AIS_InteractiveContext::SetDisplayMode(const Standard_Integer theMode, const Standard_Boolean theToUpdateViewer)
{
  if (theMode == myDefaultDrawer->DisplayMode())
    return;

  for (AIS_DataMapOfIOStatus::Iterator anIter(myObjects); anIter.More(); anIter.Next())
  {
    const quorvane::handle<AIS_InteractiveObject>& anObj = anIter.Key();
    if (anObj->HasDisplayMode() || !anObj->AcceptDisplayMode(theMode))
      continue;
    const quorvane::handle<AIS_GlobalStatus>& aStatus = anIter.Value();
    if (aStatus->DisplayMode() != theMode)
      switchDisplayMode(anObj, aStatus, theMode);
  }
  myDefaultDrawer->SetDisplayMode(theMode);
  updateViewer(theToUpdateViewer);
}

void AIS_InteractiveContext::SetDisplayMode(const quorvane::handle<AIS_InteractiveObject>& theObj,
                                            const Standard_Integer theMode,
                                            const Standard_Boolean theToUpdateViewer)
{
  if (theObj.IsNull())
    return;
  setContextToObject(theObj);
  const quorvane::handle<AIS_GlobalStatus>* aStatus = myObjects.Seek(theObj);
  if (aStatus == nullptr)
  {
    theObj->SetDisplayMode(theMode);
    return;
  }
  if (!theObj->AcceptDisplayMode(theMode))
    return;
  theObj->SetDisplayMode(theMode);
  if ((*aStatus)->DisplayMode() != theMode)
    switchDisplayMode(theObj, *aStatus, theMode);
  updateViewer(theToUpdateViewer && (*aStatus)->GraphicStatus() == AIS_DS_Displayed);
}

void AIS_InteractiveContext::UnsetDisplayMode(const quorvane::handle<AIS_InteractiveObject>& theObj,
                                              const Standard_Boolean theToUpdateViewer)
{
  if (theObj.IsNull() || !theObj->HasDisplayMode())
    return;
  theObj->UnsetDisplayMode();
  const quorvane::handle<AIS_GlobalStatus>* aStatus = myObjects.Seek(theObj);
  if (aStatus == nullptr)
    return;
  Standard_Integer aDispMode = 0, aHiMode = -1, aSelMode = -1;
  GetDefModes(theObj, aDispMode, aHiMode, aSelMode);
  if ((*aStatus)->DisplayMode() != aDispMode)
    switchDisplayMode(theObj, *aStatus, aDispMode);
  updateViewer(theToUpdateViewer && (*aStatus)->GraphicStatus() == AIS_DS_Displayed);
}

void AIS_InteractiveContext::applyAttributes(const quorvane::handle<AIS_InteractiveObject>& theObj,
                                             const Standard_Boolean theToUpdateViewer)
{
  // New aspect objects need a recomputation; changed ones were synchronised.
  theObj->UpdatePresentations();
  updateViewer(theToUpdateViewer && IsDisplayed(theObj));
}

void AIS_InteractiveContext::SetColor(const quorvane::handle<AIS_InteractiveObject>& theObj,
                                      const Quantity_Color& theColor,
                                      const Standard_Boolean theToUpdateViewer)
{
  changeAttribute(theObj, theToUpdateViewer, [&] { theObj->SetColor(theColor); });
}

void AIS_InteractiveContext::UnsetColor(const quorvane::handle<AIS_InteractiveObject>& theObj,
                                        const Standard_Boolean theToUpdateViewer)
{
  changeAttribute(theObj, theToUpdateViewer, [&] { theObj->UnsetColor(); });
}

void AIS_InteractiveContext::SetWidth(const quorvane::handle<AIS_InteractiveObject>& theObj,
                                      const Standard_Real theWidth,
                                      const Standard_Boolean theToUpdateViewer)
{
  if (theObj.IsNull())
    return;
  setContextToObject(theObj);
  theObj->SetWidth(theWidth);
  theObj->UpdatePresentations();
  if (!myLastPicked.IsNull() && myLastPicked->IsSameSelectable(theObj))
  {
    // The dynamic highlight was drawn with the old width.
    clearDynamicHighlight();
    highlightWithColor(myLastPicked);
  }
  updateViewer(theToUpdateViewer);
}

void AIS_InteractiveContext::UnsetWidth(const quorvane::handle<AIS_InteractiveObject>& theObj,
                                        const Standard_Boolean theToUpdateViewer)
{
  changeAttribute(theObj, theToUpdateViewer, [&] { theObj->UnsetWidth(); });
}

void AIS_InteractiveContext::SetMaterial(const quorvane::handle<AIS_InteractiveObject>& theObj,
                                         const Graphic3d_MaterialAspect& theMaterial,
                                         const Standard_Boolean theToUpdateViewer)
{
  changeAttribute(theObj, theToUpdateViewer, [&] { theObj->SetMaterial(theMaterial); });
}

void AIS_InteractiveContext::UnsetMaterial(const quorvane::handle<AIS_InteractiveObject>& theObj,
                                           const Standard_Boolean theToUpdateViewer)
{
  changeAttribute(theObj, theToUpdateViewer, [&] { theObj->UnsetMaterial(); });
}

void AIS_InteractiveContext::SetTransparency(const quorvane::handle<AIS_InteractiveObject>& theObj,
                                             const Standard_Real theValue,
                                             const Standard_Boolean theToUpdateViewer)
{
  if (theObj.IsNull())
    return;
  if (theValue > 0.005)
    changeAttribute(theObj, theToUpdateViewer, [&] { theObj->SetTransparency(theValue); });
  else if (theObj->IsTransparent())
    UnsetTransparency(theObj, theToUpdateViewer);
  else
    setContextToObject(theObj);
}

void AIS_InteractiveContext::UnsetTransparency(const quorvane::handle<AIS_InteractiveObject>& theObj,
                                               const Standard_Boolean theToUpdateViewer)
{
  changeAttribute(theObj, theToUpdateViewer, [&] { theObj->UnsetTransparency(); });
}

void AIS_InteractiveContext::SetLocation(const quorvane::handle<AIS_InteractiveObject>& theObj,
                                         const TopLoc_Location& theLocation)
{
  if (theObj.IsNull())
    return;

  if (theObj->HasTransformation() && theLocation.IsIdentity())
  {
    ResetLocation(theObj);
    return;
  }
  if (theLocation.IsIdentity())
    return;

  theObj->SetLocalTransformation(theLocation.Transformation());
  // The BVH of objects holds transformed boxes: it must learn the move.
  mgrSelector->Update(theObj, Standard_False);
}

void AIS_InteractiveContext::ResetLocation(const quorvane::handle<AIS_InteractiveObject>& theObj)
{
  if (theObj.IsNull())
    return;
  theObj->ResetTransformation();
  mgrSelector->Update(theObj, Standard_False);
}

Standard_Boolean AIS_InteractiveContext::HasLocation(const quorvane::handle<AIS_InteractiveObject>& theObj) const
{
  return !theObj.IsNull() && theObj->HasTransformation();
}

TopLoc_Location AIS_InteractiveContext::Location(const quorvane::handle<AIS_InteractiveObject>& theObj) const
{
  return theObj.IsNull() || !theObj->HasTransformation() ? TopLoc_Location()
                                                          : TopLoc_Location(theObj->Transformation());
}

void AIS_InteractiveContext::SetTransformPersistence(const quorvane::handle<AIS_InteractiveObject>& theObj,
                                                     const quorvane::handle<Graphic3d_TransformPers>& theTrsfPers)
{
  if (theObj.IsNull())
    return;
  theObj->SetTransformPersistence(theTrsfPers);
  if (!myObjects.IsBound(theObj))
    return;
  // Persistent objects live in another part of the selector's tree.
  if (myMainSel->Contains(theObj))
    myMainSel->MoveSelectableObject(theObj);
  mgrSelector->Update(theObj, Standard_False);
}

void AIS_InteractiveContext::SetZLayer(const quorvane::handle<AIS_InteractiveObject>& theObj,
                                       const Graphic3d_ZLayerId theLayerId)
{
  if (theObj.IsNull())
    return;
  theObj->SetZLayer(theLayerId);
}

Graphic3d_ZLayerId AIS_InteractiveContext::GetZLayer(const quorvane::handle<AIS_InteractiveObject>& theObj) const
{
  return theObj.IsNull() ? Graphic3d_ZLayerId_UNKNOWN : theObj->ZLayer();
}

void AIS_InteractiveContext::SetDisplayPriority(const quorvane::handle<AIS_InteractiveObject>& theObj,
                                                const Graphic3d_DisplayPriority thePriority)
{
  if (theObj.IsNull())
    return;
  setContextToObject(theObj);
  const quorvane::handle<AIS_GlobalStatus>* aStatus = myObjects.Seek(theObj);
  if (aStatus == nullptr)
    return;
  myMainPM->SetDisplayPriority(theObj, (*aStatus)->DisplayMode(), thePriority);
}

Bnd_Box AIS_InteractiveContext::BoundingBoxOfDisplayed() const
{
  Bnd_Box aBox;
  for (AIS_DataMapOfIOStatus::Iterator anIter(myObjects); anIter.More(); anIter.Next())
  {
    const quorvane::handle<AIS_InteractiveObject>& anObj = anIter.Key();
    if (anIter.Value()->GraphicStatus() != AIS_DS_Displayed || anObj->IsInfinite()
        || !anObj->TransformPersistence().IsNull())
      continue;
    Bnd_Box anObjBox;
    anObj->BoundingBox(anObjBox);
    aBox.Add(anObjBox);
  }
  return aBox;
}

gp_Pnt AIS_InteractiveContext::GravityPoint(const quorvane::handle<V3d_View>& theView) const
{
  (void)theView;
  const Bnd_Box aBox = BoundingBoxOfDisplayed();
  if (aBox.IsVoid())
    return gp_Pnt(0.0, 0.0, 0.0);
  return gp_Pnt((aBox.CornerMin().XYZ() + aBox.CornerMax().XYZ()) * 0.5);
}

// ---------------------------------------------------------------------------
// Selection modes
// ---------------------------------------------------------------------------

void AIS_InteractiveContext::Activate(const quorvane::handle<AIS_InteractiveObject>& theObj,
                                      const Standard_Integer theMode,
                                      const Standard_Boolean theIsForce)
{
  SetSelectionModeActive(theObj, theMode, Standard_True, AIS_SelectionModesConcurrency_GlobalOrLocal, theIsForce);
}

void AIS_InteractiveContext::Activate(const Standard_Integer theMode, const Standard_Boolean theIsForce)
{
  for (AIS_DataMapOfIOStatus::Iterator anIter(myObjects); anIter.More(); anIter.Next())
    Activate(anIter.Key(), theMode, theIsForce);
}

void AIS_InteractiveContext::Deactivate(const quorvane::handle<AIS_InteractiveObject>& theObj)
{
  SetSelectionModeActive(theObj, -1, Standard_False, AIS_SelectionModesConcurrency_Single);
}

void AIS_InteractiveContext::Deactivate(const quorvane::handle<AIS_InteractiveObject>& theObj,
                                        const Standard_Integer theMode)
{
  SetSelectionModeActive(theObj, theMode, Standard_False);
}

void AIS_InteractiveContext::Deactivate(const Standard_Integer theMode)
{
  for (AIS_DataMapOfIOStatus::Iterator anIter(myObjects); anIter.More(); anIter.Next())
    Deactivate(anIter.Key(), theMode);
}

void AIS_InteractiveContext::Deactivate()
{
  for (AIS_DataMapOfIOStatus::Iterator anIter(myObjects); anIter.More(); anIter.Next())
    Deactivate(anIter.Key());
}

void AIS_InteractiveContext::ActivatedModes(const quorvane::handle<AIS_InteractiveObject>& theObj,
                                            TColStd_ListOfInteger& theList) const
{
  const quorvane::handle<AIS_GlobalStatus>* aStatus = theObj.IsNull() ? nullptr : myObjects.Seek(theObj);
  if (aStatus == nullptr)
    return;
  for (TColStd_ListOfInteger::Iterator aModeIter((*aStatus)->SelectionModes()); aModeIter.More(); aModeIter.Next())
    theList.Append(aModeIter.Value());
}

void AIS_InteractiveContext::SetSelectionModeActive(const quorvane::handle<AIS_InteractiveObject>& theObj,
                                                    const Standard_Integer theMode,
                                                    const Standard_Boolean theIsActive,
                                                    const AIS_SelectionModesConcurrency theConcurrency,
                                                    const Standard_Boolean theIsForce)
{
  if (theObj.IsNull())
    return;
  const quorvane::handle<AIS_GlobalStatus>* aStatusPtr = myObjects.Seek(theObj);
  if (aStatusPtr == nullptr)
    return;
  const quorvane::handle<AIS_GlobalStatus> aStatus = *aStatusPtr;
  const Standard_Boolean toApply = theIsForce || aStatus->GraphicStatus() == AIS_DS_Displayed;
  if (toApply && !mgrSelector->Contains(theObj))
    mgrSelector->Load(theObj);

  // The modes the new one excludes.
  TColStd_ListOfInteger aToDrop;
  if (!theIsActive)
  {
    if (theMode == -1)
      aToDrop = aStatus->SelectionModes();
    else if (aStatus->IsSModeIn(theMode))
      aToDrop.Append(theMode);
  }
  else if (theConcurrency != AIS_SelectionModesConcurrency_Multiple)
  {
    const Standard_Integer aGlobalMode = theObj->GlobalSelectionMode();
    for (TColStd_ListOfInteger::Iterator aModeIter(aStatus->SelectionModes()); aModeIter.More(); aModeIter.Next())
    {
      const Standard_Integer anOther = aModeIter.Value();
      if (anOther == theMode)
        continue;
      const Standard_Boolean toDrop = theConcurrency == AIS_SelectionModesConcurrency_Single
                                   || theMode == aGlobalMode || anOther == aGlobalMode;
      if (toDrop)
        aToDrop.Append(anOther);
    }
  }

  for (TColStd_ListOfInteger::Iterator aModeIter(aToDrop); aModeIter.More(); aModeIter.Next())
  {
    if (toApply)
      mgrSelector->Deactivate(theObj, aModeIter.Value());
    aStatus->RemoveSelectionMode(aModeIter.Value());
  }

  if (theIsActive && theMode != -1)
  {
    aStatus->AddSelectionMode(theMode);
    if (toApply && !mgrSelector->IsActivated(theObj, theMode))
      mgrSelector->Activate(theObj, theMode);
  }

  // A detected owner of a mode that is no longer active must not stay detected.
  if (!aToDrop.IsEmpty() && !myLastPicked.IsNull() && myLastPicked->IsSameSelectable(theObj))
    ClearDetected(Standard_False);
}

void AIS_InteractiveContext::SetSelectionSensitivity(const quorvane::handle<AIS_InteractiveObject>& theObj,
                                                     const Standard_Integer theMode,
                                                     const Standard_Integer theNewSensitivity)
{
  mgrSelector->SetSelectionSensitivity(theObj, theMode, theNewSensitivity);
}

// ---------------------------------------------------------------------------
// Highlighting helpers
// ---------------------------------------------------------------------------

quorvane::handle<Prs3d_Drawer> AIS_InteractiveContext::getHiStyle(
  const quorvane::handle<AIS_InteractiveObject>& theObj,
  const quorvane::handle<SelectMgr_EntityOwner>& theOwner) const
{
  const quorvane::handle<Prs3d_Drawer>& anObjStyle = theObj->DynamicHilightAttributes();
  if (!anObjStyle.IsNull())
    return anObjStyle;
  if (!theOwner.IsNull() && theOwner->ComesFromDecomposition())
    return myStyles[Prs3d_TypeOfHighlight_LocalDynamic];
  return myStyles[Prs3d_TypeOfHighlight_Dynamic];
}

quorvane::handle<Prs3d_Drawer> AIS_InteractiveContext::getSelStyle(
  const quorvane::handle<AIS_InteractiveObject>& theObj,
  const quorvane::handle<SelectMgr_EntityOwner>& theOwner) const
{
  const quorvane::handle<Prs3d_Drawer>& anObjStyle = theObj->HilightAttributes();
  if (!anObjStyle.IsNull())
    return anObjStyle;
  if (!theOwner.IsNull() && theOwner->ComesFromDecomposition())
    return myStyles[Prs3d_TypeOfHighlight_LocalSelected];
  return myStyles[Prs3d_TypeOfHighlight_Selected];
}

Standard_Integer AIS_InteractiveContext::getHilightMode(const quorvane::handle<AIS_InteractiveObject>& theObj,
                                                        const quorvane::handle<Prs3d_Drawer>& theStyle,
                                                        const Standard_Integer theDispMode) const
{
  if (!theStyle.IsNull() && theStyle->DisplayMode() != -1 && theObj->AcceptDisplayMode(theStyle->DisplayMode()))
    return theStyle->DisplayMode();
  if (theDispMode != -1)
    return theDispMode;
  if (theObj->HasDisplayMode())
    return theObj->DisplayMode();
  return myDefaultDrawer->DisplayMode();
}

void AIS_InteractiveContext::highlightGlobal(const quorvane::handle<AIS_InteractiveObject>& theObj,
                                             const quorvane::handle<Prs3d_Drawer>& theStyle,
                                             const Standard_Integer theDispMode)
{
  if (theObj.IsNull())
    return;
  const quorvane::handle<Prs3d_Drawer> aStyle = theStyle.IsNull() ? getSelStyle(theObj, nullptr) : theStyle;
  const Standard_Integer aHiMode = getHilightMode(theObj, aStyle, theDispMode);
  const quorvane::handle<SelectMgr_EntityOwner> aGlobOwner = theObj->GlobalSelOwner();

  // Objects without a global owner, or that draw their highlight
  // themselves, are coloured as a whole by the presentation manager.
  if (aGlobOwner.IsNull())
  {
    myMainPM->Color(theObj, aStyle, aHiMode);
  }
  else if (aGlobOwner->IsAutoHilight())
  {
    aGlobOwner->HilightWithColor(myMainPM, aStyle, aHiMode);
  }
  else
  {
    SelectMgr_SequenceOfOwner aSeq;
    aSeq.Append(aGlobOwner);
    theObj->HilightSelected(myMainPM, aSeq);
  }
  if (quorvane::handle<AIS_GlobalStatus>* aStatus = myObjects.ChangeSeek(theObj))
  {
    (*aStatus)->SetHilightStatus(Standard_True);
    (*aStatus)->SetHilightStyle(theStyle);
  }
}

void AIS_InteractiveContext::unhighlightGlobal(const quorvane::handle<AIS_InteractiveObject>& theObj)
{
  if (theObj.IsNull())
    return;
  const quorvane::handle<SelectMgr_EntityOwner> aGlobOwner = theObj->GlobalSelOwner();
  if (aGlobOwner.IsNull())
  {
    myMainPM->Unhighlight(theObj);
  }
  else if (aGlobOwner->IsAutoHilight())
  {
    aGlobOwner->Unhilight(myMainPM);
  }
  else
  {
    theObj->ClearSelected();
  }
  if (quorvane::handle<AIS_GlobalStatus>* aStatus = myObjects.ChangeSeek(theObj))
  {
    (*aStatus)->SetHilightStatus(Standard_False);
    (*aStatus)->SetHilightStyle(quorvane::handle<Prs3d_Drawer>());
  }
}

void AIS_InteractiveContext::highlightSelected(const quorvane::handle<SelectMgr_EntityOwner>& theOwner)
{
  const quorvane::handle<AIS_InteractiveObject> anObj = objectOf(theOwner);
  if (anObj.IsNull())
    return;

  if (!theOwner->IsAutoHilight())
  {
    // The object draws all its selected owners at once.
    NCollection_Map<quorvane::handle<AIS_InteractiveObject>> anObjects;
    anObjects.Add(anObj);
    const ObjectOwnersMap aSelected = selectedOwnersOf(mySelection->Objects(), anObjects, nullptr);
    const SelectMgr_SequenceOfOwner* aSeq = aSelected.Seek(anObj);
    anObj->HilightSelected(myMainPM, aSeq != nullptr ? *aSeq : SelectMgr_SequenceOfOwner());
    return;
  }

  const quorvane::handle<AIS_GlobalStatus>* aStatus = myObjects.Seek(anObj);
  const Standard_Integer aDispMode = aStatus != nullptr ? (*aStatus)->DisplayMode() : -1;
  const quorvane::handle<Prs3d_Drawer> aStyle = getSelStyle(anObj, theOwner);
  const Standard_Integer aHiMode = getHilightMode(anObj, aStyle, aDispMode);
  if (aStatus != nullptr && theOwner == anObj->GlobalSelOwner())
  {
    (*aStatus)->SetHilightStatus(Standard_True);
    (*aStatus)->SetHilightStyle(aStyle);
  }
  theOwner->HilightWithColor(myMainPM, aStyle, aHiMode);
}

void AIS_InteractiveContext::highlightOwners(const AIS_NListOfEntityOwner& theOwners,
                                             const quorvane::handle<Prs3d_Drawer>& theStyle)
{
  ObjectOwnersMap anObjOwnerMap;
  for (AIS_NListOfEntityOwner::Iterator anIter(theOwners); anIter.More(); anIter.Next())
  {
    const quorvane::handle<SelectMgr_EntityOwner>& anOwner = anIter.Value();
    const quorvane::handle<AIS_InteractiveObject> anObj = objectOf(anOwner);
    if (anObj.IsNull())
      continue;

    if (!anOwner->IsAutoHilight())
    {
      SelectMgr_SequenceOfOwner* aSeq = anObjOwnerMap.ChangeSeek(anObj);
      if (aSeq == nullptr)
        aSeq = anObjOwnerMap.Bound(anObj, SelectMgr_SequenceOfOwner());
      aSeq->Append(anOwner);
      continue;
    }

    const quorvane::handle<AIS_GlobalStatus>* aStatus = myObjects.Seek(anObj);
    const Standard_Integer aDispMode = aStatus != nullptr ? (*aStatus)->DisplayMode() : -1;
    const quorvane::handle<Prs3d_Drawer> aStyle = theStyle.IsNull() ? getSelStyle(anObj, anOwner) : theStyle;
    if (aStatus != nullptr && anOwner == anObj->GlobalSelOwner())
    {
      (*aStatus)->SetHilightStatus(Standard_True);
      (*aStatus)->SetHilightStyle(aStyle);
    }
    anOwner->HilightWithColor(myMainPM, aStyle, getHilightMode(anObj, aStyle, aDispMode));
  }

  if (anObjOwnerMap.IsEmpty())
    return;

  // Objects that draw their own selection are given all their selected owners.
  NCollection_Map<quorvane::handle<AIS_InteractiveObject>> anObjects;
  for (ObjectOwnersMap::Iterator anIter(anObjOwnerMap); anIter.More(); anIter.Next())
    anObjects.Add(anIter.Key());
  const ObjectOwnersMap aSelected = selectedOwnersOf(mySelection->Objects(), anObjects, nullptr);
  for (ObjectOwnersMap::Iterator anIter(anObjOwnerMap); anIter.More(); anIter.Next())
  {
    const SelectMgr_SequenceOfOwner* aSeq = aSelected.Seek(anIter.Key());
    anIter.Key()->HilightSelected(myMainPM, aSeq != nullptr ? *aSeq : anIter.Value());
  }
}

void AIS_InteractiveContext::unhighlightOwners(const AIS_NListOfEntityOwner& theOwners,
                                               const Standard_Boolean theIsToHilightSubIntensity)
{
  NCollection_Map<quorvane::handle<AIS_InteractiveObject>> anObjToClear;
  for (AIS_NListOfEntityOwner::Iterator anIter(theOwners); anIter.More(); anIter.Next())
  {
    const quorvane::handle<SelectMgr_EntityOwner>& anOwner = anIter.Value();
    const quorvane::handle<AIS_InteractiveObject> anObj = objectOf(anOwner);
    if (anObj.IsNull())
      continue;

    if (anOwner->IsAutoHilight())
    {
      anOwner->Unhilight(myMainPM);
      if (theIsToHilightSubIntensity)
      {
        const quorvane::handle<AIS_GlobalStatus>* aStatus = myObjects.Seek(anObj);
        if (aStatus != nullptr && (*aStatus)->IsSubIntensityOn())
          anOwner->HilightWithColor(myMainPM, myStyles[Prs3d_TypeOfHighlight_SubIntensity], (*aStatus)->DisplayMode());
      }
    }
    else
    {
      anObjToClear.Add(anObj);
    }
    if (anOwner == anObj->GlobalSelOwner())
    {
      if (quorvane::handle<AIS_GlobalStatus>* aStatus = myObjects.ChangeSeek(anObj))
        (*aStatus)->SetHilightStatus(Standard_False);
    }
  }

  // An object that draws its own selection is cleared and redrawn with the
  // owners that stay selected.
  if (anObjToClear.IsEmpty())
    return;
  OwnerSet aLeaving;
  for (AIS_NListOfEntityOwner::Iterator anIter(theOwners); anIter.More(); anIter.Next())
    aLeaving.Add(anIter.Value());
  const ObjectOwnersMap aStaying = selectedOwnersOf(mySelection->Objects(), anObjToClear, &aLeaving);
  for (NCollection_Map<quorvane::handle<AIS_InteractiveObject>>::Iterator anIter(anObjToClear); anIter.More(); anIter.Next())
  {
    const quorvane::handle<AIS_InteractiveObject>& anObj = anIter.Key();
    anObj->ClearSelected();
    const SelectMgr_SequenceOfOwner* aSeq = aStaying.Seek(anObj);
    if (aSeq != nullptr)
      anObj->HilightSelected(myMainPM, *aSeq);
  }
}

void AIS_InteractiveContext::highlightWithColor(const quorvane::handle<SelectMgr_EntityOwner>& theOwner,
                                                const quorvane::handle<V3d_Viewer>& theViewer)
{
  const quorvane::handle<AIS_InteractiveObject> anObj = objectOf(theOwner);
  if (anObj.IsNull())
    return;

  const quorvane::handle<Prs3d_Drawer> aStyle = getHiStyle(anObj, theOwner);
  const quorvane::handle<AIS_GlobalStatus>* aStatus = myObjects.Seek(anObj);
  const Standard_Integer aDispMode = aStatus != nullptr ? (*aStatus)->DisplayMode() : -1;
  const Standard_Integer aHiMode = getHilightMode(anObj, aStyle, aDispMode);

  myMainPM->BeginImmediateDraw();
  theOwner->HilightWithColor(myMainPM, aStyle, aHiMode);
  myMainPM->EndImmediateDraw(theViewer.IsNull() ? myMainVwr : theViewer);
}

void AIS_InteractiveContext::clearDynamicHighlight() const
{
  if (myLastPicked.IsNull())
    return;

  myMainPM->ClearImmediateDraw();
  // Owners that drew their dynamic highlight into the object's own
  // presentations (outside the immediate list) must take it back; a
  // selected owner keeps its selection highlight.
  if (myLastPicked->IsAutoHilight() && !myLastPicked->IsSelected())
  {
    const quorvane::handle<AIS_InteractiveObject> anObj = objectOf(myLastPicked);
    const quorvane::handle<AIS_GlobalStatus>* aStatus = anObj.IsNull() ? nullptr : myObjects.Seek(anObj);
    if (aStatus != nullptr && !(*aStatus)->IsHilighted())
      myLastPicked->Unhilight(myMainPM);
  }
}

// ---------------------------------------------------------------------------
// Detection
// ---------------------------------------------------------------------------

quorvane::handle<V3d_View> AIS_InteractiveContext::LastActiveView() const
{
  return quorvane::handle<V3d_View>(myLastActiveView);
}

AIS_StatusOfDetection AIS_InteractiveContext::MoveTo(const Standard_Integer theX,
                                                     const Standard_Integer theY,
                                                     const quorvane::handle<V3d_View>& theView,
                                                     const Standard_Boolean theToRedrawOnUpdate)
{
  if (theView.IsNull() || theView->Viewer() != myMainVwr)
    throw Standard_ProgramError("AIS_InteractiveContext::MoveTo() - invalid argument");

  myCurDetected = 0;
  myCurHighlighted = 0;
  myDetectedSeq.Clear();
  myLastActiveView = theView.get();

  Standard_Integer aWidth = 0, aHeight = 0;
  if (!viewSize(theView, aWidth, aHeight))
    return AIS_SOD_Error;
  myMainSel->Pick(theX, theY, theView->Camera(), aWidth, aHeight);
  for (Standard_Integer aRank = 1; aRank <= myMainSel->NbPicked(); ++aRank)
  {
    const quorvane::handle<SelectMgr_EntityOwner>& anOwner = myMainSel->Picked(aRank);
    if (!anOwner.IsNull() && anOwner->HasSelectable())
      myDetectedSeq.Append(aRank);
  }

  Standard_Boolean toUpdateViewer = Standard_False;
  AIS_StatusOfDetection aStatus = AIS_SOD_Nothing;
  if (!myDetectedSeq.IsEmpty())
  {
    myCurDetected = 1;
    const quorvane::handle<SelectMgr_EntityOwner> aNewPicked = myMainSel->Picked(myDetectedSeq.First());
    aStatus = aNewPicked->IsSelected() ? AIS_SOD_Selected
            : (myDetectedSeq.Length() == 1 ? AIS_SOD_OnlyOneDetected : AIS_SOD_SeveralGood);
    if (aNewPicked != myLastPicked)
    {
      clearDynamicHighlight();
      toUpdateViewer = !myLastPicked.IsNull();
      myLastPicked = aNewPicked;
      if (myAutoHilight && (!aNewPicked->IsSelected() || myToHilightSelected))
      {
        highlightWithColor(aNewPicked, theView->Viewer());
        toUpdateViewer = Standard_True;
      }
    }
    myCurHighlighted = myCurDetected;
  }
  else
  {
    if (!myLastPicked.IsNull())
    {
      clearDynamicHighlight();
      myLastPicked.Nullify();
      toUpdateViewer = Standard_True;
    }
  }

  if (toUpdateViewer && theToRedrawOnUpdate)
    theView->RedrawImmediate();
  return aStatus;
}

Standard_Boolean AIS_InteractiveContext::ClearDetected(const Standard_Boolean theToRedrawImmediate)
{
  myCurDetected = 0;
  myCurHighlighted = 0;
  myDetectedSeq.Clear();
  const Standard_Boolean wasDetected = !myLastPicked.IsNull();
  if (wasDetected)
  {
    clearDynamicHighlight();
    myLastPicked.Nullify();
  }
  myMainSel->ClearPicked();
  if (wasDetected && theToRedrawImmediate)
    myMainVwr->RedrawImmediate();
  return wasDetected;
}

quorvane::handle<AIS_InteractiveObject> AIS_InteractiveContext::DetectedInteractive() const
{
  return objectOf(myLastPicked);
}

Standard_Integer AIS_InteractiveContext::HilightNextDetected(const quorvane::handle<V3d_View>& theView,
                                                             const Standard_Boolean theToRedrawImmediate)
{
  if (myDetectedSeq.IsEmpty())
    return 0;
  ++myCurHighlighted;
  if (myCurHighlighted > myDetectedSeq.Length())
    myCurHighlighted = 1;
  clearDynamicHighlight();
  myLastPicked = myMainSel->Picked(myDetectedSeq.Value(myCurHighlighted));
  highlightWithColor(myLastPicked, theView.IsNull() ? myMainVwr : theView->Viewer());
  if (theToRedrawImmediate && !theView.IsNull())
    theView->RedrawImmediate();
  return myCurHighlighted;
}

Standard_Integer AIS_InteractiveContext::HilightPreviousDetected(const quorvane::handle<V3d_View>& theView,
                                                                 const Standard_Boolean theToRedrawImmediate)
{
  if (myDetectedSeq.IsEmpty())
    return 0;
  --myCurHighlighted;
  if (myCurHighlighted < 1)
    myCurHighlighted = myDetectedSeq.Length();
  clearDynamicHighlight();
  myLastPicked = myMainSel->Picked(myDetectedSeq.Value(myCurHighlighted));
  highlightWithColor(myLastPicked, theView.IsNull() ? myMainVwr : theView->Viewer());
  if (theToRedrawImmediate && !theView.IsNull())
    theView->RedrawImmediate();
  return myCurHighlighted;
}

void AIS_InteractiveContext::InitDetected()
{
  myCurDetected = myDetectedSeq.IsEmpty() ? 0 : 1;
}

Standard_Boolean AIS_InteractiveContext::MoreDetected() const
{
  return myCurDetected >= 1 && myCurDetected <= myDetectedSeq.Length();
}

void AIS_InteractiveContext::NextDetected()
{
  ++myCurDetected;
}

quorvane::handle<SelectMgr_EntityOwner> AIS_InteractiveContext::DetectedCurrentOwner() const
{
  return MoreDetected() ? myMainSel->Picked(myDetectedSeq.Value(myCurDetected))
                        : quorvane::handle<SelectMgr_EntityOwner>();
}

// ---------------------------------------------------------------------------
// Selection
// ---------------------------------------------------------------------------

AIS_StatusOfPick AIS_InteractiveContext::pickStatus() const
{
  const Standard_Integer aNb = NbSelected();
  return aNb == 0 ? AIS_SOP_NothingSelected : (aNb == 1 ? AIS_SOP_OneSelected : AIS_SOP_SeveralSelected);
}

void AIS_InteractiveContext::updateViewer(const Standard_Boolean theToUpdate)
{
  if (theToUpdate)
    UpdateCurrentViewer();
}

AIS_StatusOfPick AIS_InteractiveContext::Select(const AIS_NArray1OfEntityOwner& theOwners,
                                                const AIS_SelectionScheme theScheme)
{
  // Highlighting follows the difference between the old and the new selection.
  NCollection_Map<quorvane::handle<SelectMgr_EntityOwner>> aWasSelected;
  if (myAutoHilight)
  {
    clearDynamicHighlight();
    for (AIS_NListOfEntityOwner::Iterator anIter(mySelection->Objects()); anIter.More(); anIter.Next())
      aWasSelected.Add(anIter.Value());
  }

  mySelection->SelectOwners(theOwners, theScheme);

  if (myAutoHilight)
  {
    AIS_NListOfEntityOwner aToHighlight, aToUnhighlight;
    for (AIS_NListOfEntityOwner::Iterator anIter(mySelection->Objects()); anIter.More(); anIter.Next())
    {
      if (!aWasSelected.Remove(anIter.Value()))
        aToHighlight.Append(anIter.Value());
    }
    for (NCollection_Map<quorvane::handle<SelectMgr_EntityOwner>>::Iterator anIter(aWasSelected); anIter.More(); anIter.Next())
      aToUnhighlight.Append(anIter.Key());
    unhighlightOwners(aToUnhighlight);
    highlightOwners(aToHighlight, quorvane::handle<Prs3d_Drawer>());
  }
  return pickStatus();
}

AIS_StatusOfPick AIS_InteractiveContext::SelectDetected(const AIS_SelectionScheme theScheme)
{
  if (myLastPicked.IsNull() || !myLastPicked->HasSelectable())
  {
    AIS_NArray1OfEntityOwner aNone;
    return Select(aNone, theScheme);
  }
  AIS_NArray1OfEntityOwner anOwners(1, 1);
  anOwners.SetValue(1, myLastPicked);
  return Select(anOwners, theScheme);
}

AIS_StatusOfPick AIS_InteractiveContext::Select(const Standard_Boolean theToUpdateViewer)
{
  const AIS_StatusOfPick aStatus = SelectDetected(AIS_SelectionScheme_Replace);
  updateViewer(theToUpdateViewer);
  return aStatus;
}

AIS_StatusOfPick AIS_InteractiveContext::ShiftSelect(const Standard_Boolean theToUpdateViewer)
{
  const AIS_StatusOfPick aStatus = SelectDetected(AIS_SelectionScheme_XOR);
  updateViewer(theToUpdateViewer);
  return aStatus;
}

AIS_StatusOfPick AIS_InteractiveContext::selectPicked(const AIS_SelectionScheme theScheme)
{
  const Standard_Integer aNbPicked = myMainSel->NbPicked();
  AIS_NArray1OfEntityOwner aPicked(1, Max(aNbPicked, 1));
  Standard_Integer aNb = 0;
  for (Standard_Integer aRank = 1; aRank <= aNbPicked; ++aRank)
  {
    const quorvane::handle<SelectMgr_EntityOwner>& anOwner = myMainSel->Picked(aRank);
    if (!anOwner.IsNull() && anOwner->HasSelectable())
      aPicked.SetValue(++aNb, anOwner);
  }
  if (aNb == 0)
  {
    AIS_NArray1OfEntityOwner aNone;
    return Select(aNone, theScheme);
  }
  if (aNb < aPicked.Size())
    aPicked.Resize(1, aNb, Standard_True);
  return Select(aPicked, theScheme);
}

AIS_StatusOfPick AIS_InteractiveContext::SelectRectangle(const Graphic3d_Vec2i& thePntMin,
                                                         const Graphic3d_Vec2i& thePntMax,
                                                         const quorvane::handle<V3d_View>& theView,
                                                         const AIS_SelectionScheme theScheme)
{
  if (theView.IsNull() || theView->Viewer() != myMainVwr)
    throw Standard_ProgramError("AIS_InteractiveContext::SelectRectangle() - invalid argument");
  myLastActiveView = theView.get();
  ClearDetected(Standard_False);
  Standard_Integer aWidth = 0, aHeight = 0;
  if (!viewSize(theView, aWidth, aHeight))
    return AIS_SOP_Error;
  myMainSel->Pick(thePntMin.x(), thePntMin.y(), thePntMax.x(), thePntMax.y(), theView->Camera(), aWidth, aHeight);
  return selectPicked(theScheme);
}

AIS_StatusOfPick AIS_InteractiveContext::SelectPolygon(const TColgp_Array1OfPnt2d& thePolyline,
                                                       const quorvane::handle<V3d_View>& theView,
                                                       const AIS_SelectionScheme theScheme)
{
  if (theView.IsNull() || theView->Viewer() != myMainVwr)
    throw Standard_ProgramError("AIS_InteractiveContext::SelectPolygon() - invalid argument");
  myLastActiveView = theView.get();
  ClearDetected(Standard_False);
  Standard_Integer aWidth = 0, aHeight = 0;
  if (!viewSize(theView, aWidth, aHeight))
    return AIS_SOP_Error;
  myMainSel->Pick(thePolyline, theView->Camera(), aWidth, aHeight);
  return selectPicked(theScheme);
}

AIS_StatusOfPick AIS_InteractiveContext::SelectPoint(const Graphic3d_Vec2i& thePnt,
                                                     const quorvane::handle<V3d_View>& theView,
                                                     const AIS_SelectionScheme theScheme)
{
  if (theView.IsNull() || theView->Viewer() != myMainVwr)
    throw Standard_ProgramError("AIS_InteractiveContext::SelectPoint() - invalid argument");
  myLastActiveView = theView.get();
  ClearDetected(Standard_False);
  Standard_Integer aWidth = 0, aHeight = 0;
  if (!viewSize(theView, aWidth, aHeight))
    return AIS_SOP_Error;
  myMainSel->Pick(thePnt.x(), thePnt.y(), theView->Camera(), aWidth, aHeight);
  // Only the nearest owner is meant by a click.
  if (myMainSel->NbPicked() == 0 || myMainSel->Picked(1).IsNull())
  {
    AIS_NArray1OfEntityOwner aNone;
    return Select(aNone, theScheme);
  }
  AIS_NArray1OfEntityOwner anOwners(1, 1);
  anOwners.SetValue(1, myMainSel->Picked(1));
  return Select(anOwners, theScheme);
}

AIS_StatusOfPick AIS_InteractiveContext::Select(const Standard_Integer theXPMin,
                                                const Standard_Integer theYPMin,
                                                const Standard_Integer theXPMax,
                                                const Standard_Integer theYPMax,
                                                const quorvane::handle<V3d_View>& theView,
                                                const Standard_Boolean theToUpdateViewer)
{
  const AIS_StatusOfPick aStatus = SelectRectangle(Graphic3d_Vec2i(theXPMin, theYPMin),
                                                   Graphic3d_Vec2i(theXPMax, theYPMax),
                                                   theView,
                                                   AIS_SelectionScheme_Replace);
  updateViewer(theToUpdateViewer);
  return aStatus;
}

AIS_StatusOfPick AIS_InteractiveContext::ShiftSelect(const Standard_Integer theXPMin,
                                                     const Standard_Integer theYPMin,
                                                     const Standard_Integer theXPMax,
                                                     const Standard_Integer theYPMax,
                                                     const quorvane::handle<V3d_View>& theView,
                                                     const Standard_Boolean theToUpdateViewer)
{
  const AIS_StatusOfPick aStatus = SelectRectangle(Graphic3d_Vec2i(theXPMin, theYPMin),
                                                   Graphic3d_Vec2i(theXPMax, theYPMax),
                                                   theView,
                                                   AIS_SelectionScheme_XOR);
  updateViewer(theToUpdateViewer);
  return aStatus;
}

AIS_StatusOfPick AIS_InteractiveContext::Select(const TColgp_Array1OfPnt2d& thePolyline,
                                                const quorvane::handle<V3d_View>& theView,
                                                const Standard_Boolean theToUpdateViewer)
{
  const AIS_StatusOfPick aStatus = SelectPolygon(thePolyline, theView, AIS_SelectionScheme_Replace);
  updateViewer(theToUpdateViewer);
  return aStatus;
}

AIS_StatusOfPick AIS_InteractiveContext::ShiftSelect(const TColgp_Array1OfPnt2d& thePolyline,
                                                     const quorvane::handle<V3d_View>& theView,
                                                     const Standard_Boolean theToUpdateViewer)
{
  const AIS_StatusOfPick aStatus = SelectPolygon(thePolyline, theView, AIS_SelectionScheme_XOR);
  updateViewer(theToUpdateViewer);
  return aStatus;
}

void AIS_InteractiveContext::SetSelected(const quorvane::handle<AIS_InteractiveObject>& theObj,
                                         const Standard_Boolean theToUpdateViewer)
{
  if (theObj.IsNull())
    return;
  setContextToObject(theObj);
  const quorvane::handle<SelectMgr_EntityOwner> anOwner = theObj->GlobalSelOwner();
  if (anOwner.IsNull())
    return;
  SetSelected(anOwner, theToUpdateViewer);
}

void AIS_InteractiveContext::SetSelected(const quorvane::handle<SelectMgr_EntityOwner>& theOwner,
                                         const Standard_Boolean theToUpdateViewer)
{
  if (theOwner.IsNull() || !theOwner->HasSelectable())
    return;
  AIS_NArray1OfEntityOwner anOwners(1, 1);
  anOwners.SetValue(1, theOwner);
  Select(anOwners, AIS_SelectionScheme_Replace);
  updateViewer(theToUpdateViewer);
}

void AIS_InteractiveContext::AddOrRemoveSelected(const quorvane::handle<AIS_InteractiveObject>& theObj,
                                                 const Standard_Boolean theToUpdateViewer)
{
  if (theObj.IsNull())
    return;
  setContextToObject(theObj);
  const quorvane::handle<SelectMgr_EntityOwner> anOwner = theObj->GlobalSelOwner();
  if (anOwner.IsNull() || !anOwner->HasSelectable())
    return;
  AddOrRemoveSelected(anOwner, theToUpdateViewer);
}

void AIS_InteractiveContext::AddOrRemoveSelected(const quorvane::handle<SelectMgr_EntityOwner>& theOwner,
                                                 const Standard_Boolean theToUpdateViewer)
{
  if (theOwner.IsNull() || !theOwner->HasSelectable())
    return;

  const AIS_SelectStatus aResult = mySelection->Select(theOwner, AIS_SelectionScheme_XOR, Standard_True);
  if (aResult == AIS_SS_Added)
  {
    highlightSelected(theOwner);
  }
  else if (aResult == AIS_SS_Removed)
  {
    AIS_NListOfEntityOwner anOwners;
    anOwners.Append(theOwner);
    unhighlightOwners(anOwners);
  }
  updateViewer(theToUpdateViewer);
}

void AIS_InteractiveContext::ClearSelected(const Standard_Boolean theToUpdateViewer)
{
  if (NbSelected() == 0)
    return;
  if (myAutoHilight)
    UnhilightSelected(Standard_False);
  mySelection->Clear();
  updateViewer(theToUpdateViewer);
}

void AIS_InteractiveContext::HilightSelected(const Standard_Boolean theToUpdateViewer)
{
  highlightOwners(mySelection->Objects(), quorvane::handle<Prs3d_Drawer>());
  updateViewer(theToUpdateViewer);
}

void AIS_InteractiveContext::UnhilightSelected(const Standard_Boolean theToUpdateViewer)
{
  NCollection_Map<quorvane::handle<AIS_InteractiveObject>> aSelfDrawn;
  for (AIS_NListOfEntityOwner::Iterator anIter(mySelection->Objects()); anIter.More(); anIter.Next())
  {
    const quorvane::handle<SelectMgr_EntityOwner>& anOwner = anIter.Value();
    const quorvane::handle<AIS_InteractiveObject> anObj = objectOf(anOwner);
    if (anObj.IsNull())
      continue;
    if (quorvane::handle<AIS_GlobalStatus>* aStatus = myObjects.ChangeSeek(anObj))
    {
      if (anOwner == anObj->GlobalSelOwner())
        (*aStatus)->SetHilightStatus(Standard_False);
    }
    if (anOwner->IsAutoHilight())
      anOwner->Unhilight(myMainPM);
    else
      aSelfDrawn.Add(anObj);
  }
  for (NCollection_Map<quorvane::handle<AIS_InteractiveObject>>::Iterator anIter(aSelfDrawn); anIter.More(); anIter.Next())
    anIter.Key()->ClearSelected();
  updateViewer(theToUpdateViewer);
}

void AIS_InteractiveContext::UpdateSelected(const Standard_Boolean theToUpdateViewer)
{
  HilightSelected(theToUpdateViewer);
}

Standard_Boolean AIS_InteractiveContext::IsSelected(const quorvane::handle<AIS_InteractiveObject>& theObj) const
{
  if (theObj.IsNull() || !myObjects.IsBound(theObj))
    return Standard_False;
  const quorvane::handle<SelectMgr_EntityOwner> anOwner = theObj->GlobalSelOwner();
  return !anOwner.IsNull() && anOwner->IsSelected();
}

Standard_Boolean AIS_InteractiveContext::IsSelected(const quorvane::handle<SelectMgr_EntityOwner>& theOwner) const
{
  return !theOwner.IsNull() && theOwner->IsSelected();
}

quorvane::handle<SelectMgr_EntityOwner> AIS_InteractiveContext::SelectedOwner() const
{
  return mySelection->More() ? mySelection->Value() : quorvane::handle<SelectMgr_EntityOwner>();
}

quorvane::handle<AIS_InteractiveObject> AIS_InteractiveContext::SelectedInteractive() const
{
  return mySelection->More() ? objectOf(mySelection->Value()) : quorvane::handle<AIS_InteractiveObject>();
}

Standard_Boolean AIS_InteractiveContext::HasSelectedShape() const
{
  if (!mySelection->More())
    return Standard_False;
  const quorvane::handle<StdSelect_BRepOwner> anOwner = quorvane::handle<StdSelect_BRepOwner>::DownCast(mySelection->Value());
  return !anOwner.IsNull() && anOwner->HasShape();
}

TopoDS_Shape AIS_InteractiveContext::SelectedShape() const
{
  if (!mySelection->More())
    return TopoDS_Shape();
  const quorvane::handle<StdSelect_BRepOwner> anOwner = quorvane::handle<StdSelect_BRepOwner>::DownCast(mySelection->Value());
  if (anOwner.IsNull() || !anOwner->HasSelectable())
    return TopoDS_Shape();
  return anOwner->Shape().Located(anOwner->Location() * anOwner->Shape().Location());
}

quorvane::handle<SelectMgr_EntityOwner> AIS_InteractiveContext::FirstSelectedObject() const
{
  return mySelection->IsEmpty() ? quorvane::handle<SelectMgr_EntityOwner>() : mySelection->Objects().First();
}

void AIS_InteractiveContext::SetSelection(const quorvane::handle<AIS_Selection>& theSelection)
{
  if (theSelection.IsNull() || theSelection == mySelection)
    return;
  ClearSelected(Standard_False);
  mySelection = theSelection;
  HilightSelected(Standard_False);
}

Bnd_Box AIS_InteractiveContext::BoundingBoxOfSelection(const quorvane::handle<V3d_View>& theView) const
{
  (void)theView;
  Bnd_Box aBndSelected;
  NCollection_DataMap<quorvane::handle<AIS_InteractiveObject>, quorvane::handle<SelectMgr_IndexedMapOfOwner>> anObjOwnerMap;
  for (AIS_NListOfEntityOwner::Iterator anIter(mySelection->Objects()); anIter.More(); anIter.Next())
  {
    const quorvane::handle<SelectMgr_EntityOwner>& anOwner = anIter.Value();
    const quorvane::handle<AIS_InteractiveObject> anObj = objectOf(anOwner);
    if (anObj.IsNull() || anObj->IsInfinite())
      continue;

    if (anOwner == anObj->GlobalSelOwner())
    {
      Bnd_Box aTmpBnd;
      anObj->BoundingBox(aTmpBnd);
      aBndSelected.Add(aTmpBnd);
    }
    else
    {
      quorvane::handle<SelectMgr_IndexedMapOfOwner>* aMap = anObjOwnerMap.ChangeSeek(anObj);
      if (aMap == nullptr)
        aMap = anObjOwnerMap.Bound(anObj, new SelectMgr_IndexedMapOfOwner());
      (*aMap)->Add(anOwner);
    }
  }
  for (NCollection_DataMap<quorvane::handle<AIS_InteractiveObject>, quorvane::handle<SelectMgr_IndexedMapOfOwner>>::Iterator
         anIter(anObjOwnerMap); anIter.More(); anIter.Next())
  {
    aBndSelected.Add(anIter.Key()->BndBoxOfSelected(anIter.Value()));
  }
  return aBndSelected;
}

void AIS_InteractiveContext::FitSelected(const quorvane::handle<V3d_View>& theView,
                                         const Standard_Real theMargin,
                                         const Standard_Boolean theToUpdate)
{
  if (theView.IsNull())
    return;
  const Bnd_Box aBox = BoundingBoxOfSelection(theView);
  if (!aBox.IsVoid())
    theView->FitAll(aBox, theMargin, theToUpdate);
}

// ---------------------------------------------------------------------------
// Highlighting
// ---------------------------------------------------------------------------

void AIS_InteractiveContext::HilightWithColor(const quorvane::handle<AIS_InteractiveObject>& theObj,
                                              const quorvane::handle<Prs3d_Drawer>& theStyle,
                                              const Standard_Boolean theToUpdateViewer)
{
  if (theObj.IsNull())
    return;
  setContextToObject(theObj);
  const quorvane::handle<AIS_GlobalStatus>* aStatus = myObjects.Seek(theObj);
  if (aStatus == nullptr)
    return;
  highlightGlobal(theObj, theStyle, (*aStatus)->DisplayMode());
  updateViewer(theToUpdateViewer);
}

void AIS_InteractiveContext::Unhilight(const quorvane::handle<AIS_InteractiveObject>& theObj,
                                       const Standard_Boolean theToUpdateViewer)
{
  if (theObj.IsNull())
    return;
  const quorvane::handle<AIS_GlobalStatus>* aStatus = myObjects.Seek(theObj);
  if (aStatus == nullptr || !(*aStatus)->IsHilighted())
    return;
  unhighlightGlobal(theObj);
  updateViewer(theToUpdateViewer);
}

Standard_Boolean AIS_InteractiveContext::IsHilighted(const quorvane::handle<AIS_InteractiveObject>& theObj) const
{
  const quorvane::handle<AIS_GlobalStatus>* aStatus = theObj.IsNull() ? nullptr : myObjects.Seek(theObj);
  return aStatus != nullptr && (*aStatus)->IsHilighted();
}

Standard_Boolean AIS_InteractiveContext::IsHilighted(const quorvane::handle<SelectMgr_EntityOwner>& theOwner) const
{
  const quorvane::handle<AIS_InteractiveObject> anObj = objectOf(theOwner);
  if (anObj.IsNull())
    return Standard_False;
  if (theOwner == anObj->GlobalSelOwner())
    return IsHilighted(anObj);
  const quorvane::handle<AIS_GlobalStatus>* aStatus = myObjects.Seek(anObj);
  const Standard_Integer aMode = aStatus != nullptr ? (*aStatus)->DisplayMode() : 0;
  return theOwner->IsHilighted(myMainPM, getHilightMode(anObj, getSelStyle(anObj, theOwner), aMode));
}

Standard_Boolean AIS_InteractiveContext::HighlightStyle(const quorvane::handle<AIS_InteractiveObject>& theObj,
                                                        quorvane::handle<Prs3d_Drawer>& theStyle) const
{
  const quorvane::handle<AIS_GlobalStatus>* aStatus = theObj.IsNull() ? nullptr : myObjects.Seek(theObj);
  if (aStatus == nullptr || !(*aStatus)->IsHilighted())
  {
    theStyle.Nullify();
    return Standard_False;
  }
  theStyle = (*aStatus)->HilightStyle().IsNull() ? getSelStyle(theObj, theObj->GlobalSelOwner())
                                                 : (*aStatus)->HilightStyle();
  return Standard_True;
}

void AIS_InteractiveContext::SetHighlightStyle(const Prs3d_TypeOfHighlight theType,
                                               const quorvane::handle<Prs3d_Drawer>& theStyle)
{
  if (theType == Prs3d_TypeOfHighlight_None
   || Standard_Integer(theType) >= Standard_Integer(Prs3d_TypeOfHighlight_NB)
   || theStyle.IsNull())
    return;
  myStyles[theType] = theStyle;
}

void AIS_InteractiveContext::SetHighlightStyle(const quorvane::handle<Prs3d_Drawer>& theStyle)
{
  SetHighlightStyle(Prs3d_TypeOfHighlight_Dynamic, theStyle);
  SetHighlightStyle(Prs3d_TypeOfHighlight_LocalDynamic, theStyle);
}

void AIS_InteractiveContext::SetSelectionStyle(const quorvane::handle<Prs3d_Drawer>& theStyle)
{
  SetHighlightStyle(Prs3d_TypeOfHighlight_Selected, theStyle);
  SetHighlightStyle(Prs3d_TypeOfHighlight_LocalSelected, theStyle);
}

// ---------------------------------------------------------------------------
// Managers and settings
// ---------------------------------------------------------------------------

void AIS_InteractiveContext::SetDefaultDrawer(const quorvane::handle<Prs3d_Drawer>& theDrawer)
{
  if (theDrawer.IsNull() || theDrawer == myDefaultDrawer)
    return;
  const quorvane::handle<Prs3d_Drawer> anOld = myDefaultDrawer;
  myDefaultDrawer = theDrawer;
  myStyles[Prs3d_TypeOfHighlight_None] = myDefaultDrawer;
  for (Standard_Integer aType = Prs3d_TypeOfHighlight_Selected; aType < Prs3d_TypeOfHighlight_NB; ++aType)
  {
    if (myStyles[aType]->Link() == anOld)
      myStyles[aType]->SetLink(myDefaultDrawer);
  }
  for (AIS_DataMapOfIOStatus::Iterator anIter(myObjects); anIter.More(); anIter.Next())
  {
    const quorvane::handle<Prs3d_Drawer>& aDrawer = anIter.Key()->Attributes();
    if (!aDrawer.IsNull() && aDrawer->Link() == anOld)
      aDrawer->SetLink(myDefaultDrawer);
  }
}

void AIS_InteractiveContext::UpdateCurrentViewer()
{
  if (!myMainVwr.IsNull())
    myMainVwr->Redraw();
}

void AIS_InteractiveContext::SetPixelTolerance(const Standard_Integer thePrecision)
{
  myMainSel->SetPixelTolerance(thePrecision);
}

Standard_Integer AIS_InteractiveContext::PixelTolerance() const
{
  return myMainSel->PixelTolerance();
}
