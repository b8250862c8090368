#include "VelkContext.h"

#include <CafShapePrs.h>
#include <VelkDynamicsPresentation.h>
#include <VelkDynamicsWorld.h>
#include <VelkSynchronizablePresentation.h>

#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Select3D_SensitiveEntity.hxx>
#include <SelectMgr_EntityOwner.hxx>
#include <SelectMgr_SequenceOfOwner.hxx>

#include <unordered_set>

namespace
{
  VelkDynamicsPresentation* dynamicsOf(const quorvane::handle<AIS_InteractiveObject>& theObj)
  {
    return dynamic_cast<VelkDynamicsPresentation*>(theObj.get());
  }
} // namespace

VelkContext::VelkContext(const quorvane::handle<V3d_Viewer>& theViewer, const quorvane::handle<VelkDefaultStyle>& theStyle)
: AIS_InteractiveContext(theViewer),
  myCellManager(new VelkCellManager(theViewer)),
  myDynamicsWorld(new VelkDynamicsWorld())
{
  if (!theViewer.IsNull())
    myIsTopLayerImmediate = theViewer->ZLayerSettings(Graphic3d_ZLayerId_Top).IsImmediate();
  const quorvane::handle<VelkDefaultStyle> aStyle = theStyle.IsNull() ? new VelkDefaultStyle() : theStyle;
  SetDefaultDrawer(aStyle);

  // the world's walker takes the first-person size of the style
  myDynamicsWorld->SetFirstPersonSize(aStyle->FirstPersonHeight(), aStyle->FirstPersonWidth(),
                                      aStyle->FirstPersonStepHeight());
  myDynamicsWorld->UpdateFirstPersonSize();
}

VelkContext::~VelkContext()
{
  myCellManager->ClearCells();
  // the debug drawing lives in this context and must not outlive it
  if (myDynamicsWorld->IsDebugDrawerEnabled())
    myDynamicsWorld->SetEnableDebugDrawer(false, this);
  myDynamicsWorld.Nullify();
  myGroups.Clear();
  myPending.Clear();
  // the background thread stops and joins with the member's destruction
}

void VelkContext::ClearDocument()
{
  myIsReplacing = false;
  mySetAside.Clear();
  mySetAsideGroups.Clear();
  myBgThread.Clear(false);
  myCellManager->ClearCells();
  myGroups.Clear();
  ClearSelected(false);
  RemoveAll(false);
  myPending.Clear();
  if (!myMainVwr.IsNull())
    myMainVwr->Invalidate();
}

quorvane::handle<CafShapePrs> VelkContext::getShapePrs(const quorvane::handle<AIS_InteractiveObject>& theObj)
{
  return quorvane::handle<CafShapePrs>::DownCast(theObj);
}

// ---------------------------------------------------------------- pending updates

void VelkContext::PendingUpdateAdd(const quorvane::handle<AIS_InteractiveObject>& theObj, int theFlags)
{
  if (theObj.IsNull())
    return;
  if (int* aFlags = myPending.ChangeSeek(theObj))
    *aFlags |= theFlags;
  else
    myPending.Bind(theObj, theFlags);
}

bool VelkContext::PendingUpdateRemove(const quorvane::handle<AIS_InteractiveObject>& theObj)
{
  return myPending.UnBind(theObj);
}

int VelkContext::PendingUpdateFlags(const quorvane::handle<AIS_InteractiveObject>& theObj) const
{
  const int* aFlags = myPending.Seek(theObj);
  return aFlags != nullptr ? *aFlags : 0;
}

void VelkContext::applyVisibility(const quorvane::handle<CafShapePrs>& thePrs)
{
  const quorvane::handle<VelkContext> aSelf(this);
  int aNbVisible = 0;
  bool isChanged = false;
  for (NCollection_Sequence<quorvane::handle<CafShapeOwner>>::Iterator anIter(thePrs->Owners()); anIter.More(); anIter.Next())
  {
    const quorvane::handle<CafShapeOwner>& anOwner = anIter.Value();
    const bool isVisible = !anOwner->Label().IsNull() && anOwner->Label()->Style.IsVisible();
    if (isVisible)
      ++aNbVisible;
    if (isVisible != anOwner->IsShown())
      isChanged = true;
  }

  if (aNbVisible == 0)
  {
    thePrs->ClearDynamics(aSelf, false);
    Erase(thePrs, false);
  }
  else if (isChanged)
  {
    thePrs->SetToDispatchStyles(true);
    thePrs->SetToUpdate();
    Display(thePrs, false);
    thePrs->UpdateEntitySelectability();
    if (myIsDynamicsEnabled)
      thePrs->ComputeDynamics(aSelf, false);
    myMainSel->RebuildObjectsTree(false);
  }
  else if (DisplayStatus(thePrs) != AIS_DS_Displayed)
  {
    Display(thePrs, false);
    thePrs->UpdateEntitySelectability();
    if (myIsDynamicsEnabled)
      thePrs->ComputeDynamics(aSelf, false);
  }
}

void VelkContext::PendingUpdatePerform()
{
  PendingUpdatePerform(std::function<bool()>());
}

bool VelkContext::PendingUpdatePerform(const std::function<bool()>& theToStop)
{
  // the context outlives the pass even when an applied entry drops the last outside handle
  const quorvane::handle<VelkContext> aSelf(this);
  // applying an entry may queue others: work on a snapshot
  NCollection_DataMap<quorvane::handle<AIS_InteractiveObject>, int> aPending;
  aPending.Exchange(myPending);
  for (NCollection_DataMap<quorvane::handle<AIS_InteractiveObject>, int>::Iterator anIter(aPending); anIter.More(); anIter.Next())
  {
    if (theToStop && theToStop())
    {
      // the rest waits, merged with whatever the applied entries queued
      for (; anIter.More(); anIter.Next())
        PendingUpdateAdd(anIter.Key(), anIter.Value());
      return false;
    }
    applyPending(anIter.Key(), anIter.Value());
  }
  return true;
}

void VelkContext::applyPending(const quorvane::handle<AIS_InteractiveObject>& theObj, int theFlags)
{
  const quorvane::handle<VelkContext> aSelf(this);
  const quorvane::handle<CafShapePrs> aPrs = getShapePrs(theObj);
  if ((theFlags & VelkUpdateFlags_Visibility) != 0 && !aPrs.IsNull() && myObjects.IsBound(theObj))
    applyVisibility(aPrs);

  if ((theFlags & VelkUpdateFlags_Display) != 0)
  {
    Display(theObj, false);
    if (!aPrs.IsNull())
      aPrs->UpdateEntitySelectability();
    if (VelkDynamicsPresentation* aDyn = dynamicsOf(theObj))
    {
      if (myIsDynamicsEnabled)
        aDyn->ComputeDynamics(aSelf, false);
    }
  }
  else
  {
    if ((theFlags & VelkUpdateFlags_Dynamics) != 0)
    {
      if (VelkDynamicsPresentation* aDyn = dynamicsOf(theObj))
      {
        if (!myIsDynamicsEnabled || DisplayStatus(theObj) != AIS_DS_Displayed)
          aDyn->ClearDynamics(aSelf, false);
        else
          aDyn->ComputeDynamics(aSelf, false);
      }
    }
    if ((theFlags & VelkUpdateFlags_Recompute) != 0)
      RecomputePrsOnly(theObj, false, false);
    if ((theFlags & VelkUpdateFlags_Selection) != 0)
      RecomputeSelectionOnly(theObj);
  }

  if ((theFlags & VelkUpdateFlags_Highlight) != 0)
    theObj->HilightSelected(myMainPM, SelectMgr_SequenceOfOwner());
}

// ---------------------------------------------------------------- replacing the document

void VelkContext::BeginReplacement()
{
  if (myIsReplacing)
    return;
  myIsReplacing = true;
  AIS_ListOfInteractive anObjects;
  ObjectsInside(anObjects);
  for (AIS_ListOfInteractive::Iterator anIter(anObjects); anIter.More(); anIter.Next())
    mySetAside.Add(anIter.Value());
  mySetAsideGroups.Exchange(myGroups);
  mySetAsideNbImported = myNbImportedObjects;
}

void VelkContext::EndReplacement(bool theToKeepNew)
{
  if (!myIsReplacing)
    return;
  myIsReplacing = false;
  AIS_ListOfInteractive anObjects;
  ObjectsInside(anObjects);
  AIS_ListOfInteractive aToRemove;
  for (AIS_ListOfInteractive::Iterator anIter(anObjects); anIter.More(); anIter.Next())
  {
    if (mySetAside.Contains(anIter.Value()) == theToKeepNew)
      aToRemove.Append(anIter.Value());
  }
  if (theToKeepNew)
  {
    ClearDetected(false);
    ClearSelected(false);
    removeObjects(aToRemove);
  }
  else
  {
    removeObjects(aToRemove);
    myGroups.Exchange(mySetAsideGroups);
    myNbImportedObjects = mySetAsideNbImported;
    SetCafSelMode(myCafSelModeRequested);
  }
  mySetAside.Clear();
  mySetAsideGroups.Clear();
  // the cells of the objects that left go with their layers
  std::unordered_set<const VelkCell3d*> aKeptCells;
  AIS_ListOfInteractive aKept;
  ObjectsInside(aKept);
  for (AIS_ListOfInteractive::Iterator anIter(aKept); anIter.More(); anIter.Next())
  {
    const quorvane::handle<CafShapePrs> aPrs = getShapePrs(anIter.Value());
    if (!aPrs.IsNull() && !aPrs->Cell().IsNull())
      aKeptCells.insert(aPrs->Cell().get());
  }
  myCellManager->ReleaseCellsExcept(aKeptCells);
  if (!myMainVwr.IsNull())
    myMainVwr->Invalidate();
}

void VelkContext::removeObjects(const AIS_ListOfInteractive& theObjects)
{
  if (theObjects.IsEmpty())
    return;
  std::unordered_set<const SelectMgr_SelectableObject*> aGone;
  for (AIS_ListOfInteractive::Iterator anIter(theObjects); anIter.More(); anIter.Next())
    aGone.insert(anIter.Value().get());
  myBgThread.Withdraw([&aGone](const Select3D_SensitiveEntity& theSet) {
    const quorvane::handle<SelectMgr_EntityOwner>& anOwner = theSet.OwnerId();
    return !anOwner.IsNull() && aGone.count(anOwner->Selectable().get()) != 0;
  });
  for (AIS_ListOfInteractive::Iterator anIter(theObjects); anIter.More(); anIter.Next())
  {
    myPending.UnBind(anIter.Value());
    Remove(anIter.Value(), false);
  }
}

// ---------------------------------------------------------------- label owners

void VelkContext::EntityDisplay(const quorvane::handle<SelectMgr_EntityOwner>& theOwner)
{
  const quorvane::handle<CafShapeOwner> anOwner = quorvane::handle<CafShapeOwner>::DownCast(theOwner);
  if (!anOwner.IsNull())
    entityDisplay(anOwner);
}

void VelkContext::EntityRemove(const quorvane::handle<SelectMgr_EntityOwner>& theOwner)
{
  if (theOwner.IsNull() || !theOwner->HasSelectable())
    return;
  if (IsSelected(theOwner))
    AddOrRemoveSelected(theOwner, false);
  const quorvane::handle<CafShapeOwner> anOwner = quorvane::handle<CafShapeOwner>::DownCast(theOwner);
  if (!anOwner.IsNull())
    entityRemove(anOwner);
}

void VelkContext::SetEntityVisibility(const quorvane::handle<SelectMgr_EntityOwner>& theOwner, bool theIsVisible)
{
  const quorvane::handle<CafShapeOwner> anOwner = quorvane::handle<CafShapeOwner>::DownCast(theOwner);
  if (!anOwner.IsNull())
    setEntityVisibility(anOwner, theIsVisible);
}

void VelkContext::removeFromGroups(const quorvane::handle<CafShapePrs>& thePrs)
{
  const VelkPrsAttribs aKey = thePrs->GroupPrsAttribs();
  const quorvane::handle<CafShapePrs>* aFound = myGroups.Seek(aKey);
  if (aFound != nullptr && *aFound == thePrs)
    myGroups.UnBind(aKey);
}

void VelkContext::registerErased(const quorvane::handle<AIS_InteractiveObject>& thePrs)
{
  setContextToObject(thePrs);
  Standard_Integer aDispMode = 0, aHiMode = 0, aSelMode = 0;
  GetDefModes(thePrs, aDispMode, aHiMode, aSelMode);
  myObjects.Bind(thePrs, new AIS_GlobalStatus(AIS_DS_Erased, aDispMode, aSelMode, false, 0));
}

void VelkContext::entityDisplay(const quorvane::handle<CafShapeOwner>& theOwner)
{
  if (theOwner.IsNull() || theOwner->Label().IsNull())
    return;
  VelkPrsAttribs aKey = theOwner->GroupPrsAttribs();
  if (myToUseCells)
  {
    const Bnd_Box& aBox = theOwner->BndBox();
    gp_XYZ aCentre(0.0, 0.0, 0.0);
    double aSize = 0.0;
    if (!aBox.IsVoid())
    {
      const gp_XYZ aMin = aBox.CornerMin().XYZ(), aMax = aBox.CornerMax().XYZ();
      aCentre = (aMin + aMax) * 0.5;
      const gp_XYZ aSpan = aMax - aMin;
      aSize = std::max(aSpan.X(), std::max(aSpan.Y(), aSpan.Z()));
    }
    aKey.Cell = myCellManager->FindCell(myMainVwr, aCentre, aSize);
  }

  const bool wasSelected = IsSelected(theOwner);
  if (theOwner->HasSelectable())
  {
    const quorvane::handle<CafShapePrs> anOld = quorvane::handle<CafShapePrs>::DownCast(theOwner->Selectable());
    if (!anOld.IsNull() && VelkPrsAttribs::IsEqual(anOld->GroupPrsAttribs(), aKey))
      return;
    EntityRemove(theOwner);
  }

  const CafShapeStyle& aStyle = theOwner->Label()->Style;
  const VelkPrsDataSource aSource = theOwner->Label()->DataSource;
  const long long aNbTris = static_cast<long long>(theOwner->NbTriangles());
  quorvane::handle<CafShapePrs> aPrs;
  bool isNew = false;
  if (!theOwner->IsDynamic() && aNbTris <= myMaxTrisInPart && aNbTris <= myMaxTrisInGroup)
  {
    if (const quorvane::handle<CafShapePrs>* aFound = myGroups.Seek(aKey))
    {
      aPrs = *aFound;
      if (aNbTris + static_cast<long long>(aPrs->NbTriangles()) >= myMaxTrisInGroup)
        myGroups.UnBind(aKey); // keeps this owner, accepts no further ones
    }
    else
    {
      aPrs = new CafShapePrs(aStyle, aSource, myCafSelMode, aKey.Cell);
      myGroups.Bind(aKey, aPrs);
      isNew = true;
    }
  }
  else
  {
    aPrs = new CafShapePrs(aStyle, aSource, myCafSelMode, aKey.Cell);
    if (theOwner->IsDynamic())
      aPrs->SetMutable(true);
    isNew = true;
  }

  aPrs->AddEntity(theOwner);
  if (isNew)
  {
    registerErased(aPrs);
    PendingUpdateAdd(aPrs, VelkUpdateFlags_Display);
  }
  else
  {
    PendingUpdateAdd(aPrs, 0x8e);
  }
  if (wasSelected)
    SetSelectedState(theOwner, true);
}

void VelkContext::entityRemove(const quorvane::handle<CafShapeOwner>& theOwner)
{
  if (theOwner.IsNull() || !theOwner->HasSelectable())
    return;
  const quorvane::handle<CafShapePrs> aPrs = quorvane::handle<CafShapePrs>::DownCast(theOwner->Selectable());
  if (aPrs.IsNull())
  {
    Message::DefaultMessenger()->Send("Internal error! Wrong selectable within VelkContext::entityRemove()", Message_Fail);
    return;
  }
  if (!aPrs->RemoveEntity(theOwner))
    return;
  if (aPrs->Owners().IsEmpty())
  {
    removeFromGroups(aPrs);
    myPending.UnBind(aPrs);
    Remove(aPrs, false);
  }
  else
  {
    PendingUpdateAdd(aPrs, 0x8e);
  }
}

void VelkContext::setEntityVisibility(const quorvane::handle<CafShapeOwner>& theOwner, bool theIsVisible)
{
  if (theOwner->Label().IsNull() || theOwner->Label()->Style.IsVisible() == theIsVisible)
    return;
  theOwner->Label()->Style.SetVisibility(theIsVisible);
  const quorvane::handle<CafShapePrs> aPrs = quorvane::handle<CafShapePrs>::DownCast(theOwner->Selectable());
  if (!aPrs.IsNull())
    PendingUpdateAdd(aPrs, VelkUpdateFlags_Visibility);
}

// ---------------------------------------------------------------- modes and presentation-wide changes

void VelkContext::SetCafSelMode(int theMode)
{
  myCafSelModeRequested = theMode;
  const int aNewMode = theMode != CafShapePrs::CafSelMode_Auto
                     ? theMode
                     : (myNbImportedObjects == 1 ? CafShapePrs::CafSelMode_BndBox : CafShapePrs::CafSelMode_Precise);
  if (aNewMode == myCafSelMode)
    return;
  const int anOldMode = myCafSelMode;
  myCafSelMode = aNewMode;
  for (AIS_DataMapOfIOStatus::Iterator anIter(myObjects); anIter.More(); anIter.Next())
  {
    const quorvane::handle<CafShapePrs> aPrs = getShapePrs(anIter.Key());
    if (aPrs.IsNull())
      continue;
    SetSelectionModeActive(aPrs, std::max(anOldMode, 0), false, AIS_SelectionModesConcurrency_Multiple, false);
    aPrs->SetGlobalSelMode(std::max(aNewMode, 0));
    SetSelectionModeActive(aPrs, std::max(aNewMode, 0), true, AIS_SelectionModesConcurrency_GlobalOrLocal, false);
  }
}

bool VelkContext::UpdateAspects()
{
  bool hasAny = false;
  for (AIS_DataMapOfIOStatus::Iterator anIter(myObjects); anIter.More(); anIter.Next())
  {
    if (VelkSynchronizablePresentation* aPrs = dynamic_cast<VelkSynchronizablePresentation*>(anIter.Key().get()))
    {
      aPrs->UpdateAspects();
      hasAny = true;
    }
  }
  return hasAny;
}

bool VelkContext::UpdateTextureMap()
{
  bool hasAny = false;
  for (AIS_DataMapOfIOStatus::Iterator anIter(myObjects); anIter.More(); anIter.Next())
  {
    const quorvane::handle<CafShapePrs> aPrs = getShapePrs(anIter.Key());
    if (!aPrs.IsNull())
    {
      aPrs->UpdateTextureMap();
      hasAny = true;
    }
  }
  return hasAny;
}

void VelkContext::SetEnableDynamics(bool theToEnable)
{
  if (myIsDynamicsEnabled == theToEnable)
    return;
  myIsDynamicsEnabled = theToEnable;
  if (!theToEnable)
    myDynamicsWorld->SetPaused(true);
  for (AIS_DataMapOfIOStatus::Iterator anIter(myObjects); anIter.More(); anIter.Next())
  {
    if (anIter.Value()->GraphicStatus() == AIS_DS_Displayed && dynamicsOf(anIter.Key()) != nullptr)
      PendingUpdateAdd(anIter.Key(), VelkUpdateFlags_Dynamics);
  }
}
