#include "VelkContext.h"

#include <CafShapeOwner.h>
#include <VelkView.h>

#include <Graphic3d_CView.hxx>
#include <SelectMgr_SelectableObject.hxx>
#include <SelectMgr_ViewerSelector.hxx>
#include <Standard_ProgramError.hxx>

#include <cmath>

namespace
{
  //! The box that stands for an owner: a label owner's own, else its object's.
  Bnd_Box ownerBox(const quorvane::handle<SelectMgr_EntityOwner>& theOwner)
  {
    Bnd_Box aBox;
    if (const quorvane::handle<CafShapeOwner> aCafOwner = quorvane::handle<CafShapeOwner>::DownCast(theOwner))
      aBox = aCafOwner->BndBox();
    else
      theOwner->Selectable()->BoundingBox(aBox);
    return aBox;
  }

  //! Calls theFunc for each of the eight corners of a box that is not void.
  template <class TheFunc>
  void forEachCorner(const Bnd_Box& theBox, TheFunc theFunc)
  {
    if (theBox.IsVoid())
      return;
    const gp_Pnt aMin = theBox.CornerMin(), aMax = theBox.CornerMax();
    for (int aCorner = 0; aCorner < 8; ++aCorner)
      theFunc(gp_Pnt((aCorner & 1) != 0 ? aMax.X() : aMin.X(), (aCorner & 2) != 0 ? aMax.Y() : aMin.Y(),
                     (aCorner & 4) != 0 ? aMax.Z() : aMin.Z()));
  }
} // namespace

bool VelkContext::SetSelectedState(const quorvane::handle<SelectMgr_EntityOwner>& theOwner, bool theIsSelected)
{
  if (theOwner.IsNull())
    throw Standard_ProgramError("Internal error: VelkContext::SetSelectedState() called with NO object");
  if (!theOwner->HasSelectable())
    return false;
  if (mySelection->IsSelected(theOwner) == theIsSelected)
    return false;
  if (theOwner->IsAutoHilight())
  {
    AddOrRemoveSelected(theOwner, Standard_False);
    return true;
  }

  // the presentation draws its selected owners itself in the next pending pass
  bool isChanged = false;
  if (theIsSelected)
  {
    isChanged = mySelection->AddSelect(theOwner) == AIS_SS_Added;
    theOwner->SetSelected(Standard_True);
  }
  else
  {
    isChanged = mySelection->Select(theOwner, AIS_SelectionScheme_XOR, Standard_False) == AIS_SS_Removed;
    theOwner->SetSelected(Standard_False);
  }
  PendingUpdateAdd(quorvane::handle<AIS_InteractiveObject>::DownCast(theOwner->Selectable()), VelkUpdateFlags_Highlight);
  return isChanged;
}

bool VelkContext::SelectedPoint(gp_Pnt& thePoint, gp_Vec& theDirection,
                                const quorvane::handle<SelectMgr_EntityOwner>& theOwner) const
{
  const quorvane::handle<SelectMgr_ViewerSelector>& aSelector = MainSelector();
  for (Standard_Integer aRank = 1; aRank <= aSelector->NbPicked(); ++aRank)
  {
    if (aSelector->Picked(aRank) != theOwner)
      continue;
    const SelectMgr_SelectingVolumeManager& aVolume = aSelector->GetManager();
    theDirection = gp_Vec(aVolume.GetNearPickedPnt(), aVolume.GetFarPickedPnt());
    thePoint = aSelector->PickedPoint(aRank);
    return true;
  }
  return false;
}

bool VelkContext::SelectedCafOwner(quorvane::handle<CafShapeOwner>& theOwner, TopoDS_Shape& theShape,
                                   gp_Pnt& thePoint, gp_Vec& theDirection) const
{
  theOwner.Nullify();
  if (mySelection->IsEmpty())
    return false;
  theOwner = quorvane::handle<CafShapeOwner>::DownCast(mySelection->Objects().First());
  if (theOwner.IsNull() || theOwner->Label().IsNull() || theOwner->Label()->Label.IsNull())
    return false;
  // the point and ray stay as they are when the owner was selected some other way than the last pick
  SelectedPoint(thePoint, theDirection, theOwner);
  theShape = theOwner->Shape();
  return true;
}

Bnd_Box VelkContext::BndBoxSelected() const
{
  Bnd_Box aBox;
  for (AIS_NListOfEntityOwner::Iterator anIter(mySelection->Objects()); anIter.More(); anIter.Next())
  {
    const quorvane::handle<SelectMgr_EntityOwner>& anOwner = anIter.Value();
    if (anOwner.IsNull() || !anOwner->HasSelectable() || anOwner->Selectable()->IsInfinite())
      continue;
    aBox.Add(ownerBox(anOwner));
  }
  return aBox;
}

void VelkContext::FitAllAuto(const quorvane::handle<VelkView>& theView)
{
  const Bnd_Box aSelBox = BndBoxSelected();
  if (aSelBox.IsVoid())
  {
    theView->FitAll(0.01, Standard_False);
    return;
  }

  const quorvane::handle<Graphic3d_Camera>& aCamera = theView->Camera();
  quorvane::handle<Graphic3d_Camera> aSelCamera = new Graphic3d_Camera(aCamera);
  quorvane::handle<Graphic3d_Camera> anAllCamera = new Graphic3d_Camera(aCamera);
  theView->FitMinMax(aSelCamera, aSelBox, 0.01, 0.0, Standard_True);
  theView->FitMinMax(anAllCamera, theView->View()->MinMaxValues(Standard_False), 0.01, 0.0, Standard_True);

  const double aTolerance = 1.0e-6 * (aSelBox.CornerMax().XYZ() - aSelBox.CornerMin().XYZ()).Modulus();
  const bool isShowingSelection = aSelCamera->Center().Distance(aCamera->Center()) < aTolerance
                               && std::abs(aSelCamera->Scale() - aCamera->Scale()) < aTolerance
                               && std::abs(aSelCamera->Distance() - aCamera->Distance()) < aTolerance;
  aCamera->Copy(isShowingSelection ? anAllCamera : aSelCamera);
}

gp_Pnt VelkContext::GravityPoint(const quorvane::handle<V3d_View>& theView) const
{
  gp_XYZ aSum(0.0, 0.0, 0.0);
  int aCount = 0;
  const quorvane::handle<Graphic3d_Camera>& aCamera = theView->Camera();
  const auto addVisibleCorners = [&](const quorvane::handle<SelectMgr_EntityOwner>& theOwner) {
    if (theOwner.IsNull() || !theOwner->HasSelectable() || !theOwner->Selectable()->TransformPersistence().IsNull())
      return;
    forEachCorner(ownerBox(theOwner), [&](const gp_Pnt& theCorner) {
      const gp_Pnt aProjected = aCamera->Project(theCorner);
      if (std::abs(aProjected.X()) <= 1.0 && std::abs(aProjected.Y()) <= 1.0)
      {
        aSum += theCorner.XYZ();
        ++aCount;
      }
    });
  };

  addVisibleCorners(DetectedOwner());
  for (AIS_NListOfEntityOwner::Iterator anIter(mySelection->Objects()); anIter.More(); anIter.Next())
    addVisibleCorners(anIter.Value());

  if (aCount < 3)
  {
    forEachCorner(theView->View()->MinMaxValues(Standard_False), [&](const gp_Pnt& theCorner) {
      aSum += theCorner.XYZ();
      ++aCount;
    });
  }
  return aCount == 0 ? gp_Pnt(0.0, 0.0, 0.0) : gp_Pnt(aSum / double(aCount));
}
