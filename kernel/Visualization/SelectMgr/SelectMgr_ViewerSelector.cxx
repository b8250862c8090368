#include <SelectMgr_ViewerSelector.hxx>

#include <BVH_BinnedBuilder.hxx>
#include <SelectMgr_BVHThreadPool.hxx>
#include <Standard_Failure.hxx>
#include <Standard_OutOfRange.hxx>
#include <TColStd_SequenceOfInteger.hxx>
#include <V3d_View.hxx>
#include <V3d_Viewer.hxx>

#include <algorithm>
#include <thread>

namespace
{
  //! Calls theLeaf(primitive) for the primitives of the leaves of theTree
  //! whose boxes theMgr may overlap.
  template <class LeafFunc>
  void traverseTree(const BVH_Tree<Standard_Real, 3>& theTree, const SelectMgr_SelectingVolumeManager& theMgr,
                    std::vector<int>& theStack, const LeafFunc& theLeaf)
  {
    if (theTree.Length() == 0)
      return;
    theStack.clear();
    theStack.push_back(0);
    while (!theStack.empty())
    {
      const int aNode = theStack.back();
      theStack.pop_back();
      if (!theMgr.Overlaps(theTree.MinPoint(aNode), theTree.MaxPoint(aNode)))
        continue;
      if (!theTree.IsOuter(aNode))
      {
        theStack.push_back(theTree.Child<1>(aNode));
        theStack.push_back(theTree.Child<0>(aNode));
        continue;
      }
      for (int anIdx = theTree.BegPrimitive(aNode); anIdx <= theTree.EndPrimitive(aNode); ++anIdx)
        theLeaf(anIdx);
    }
  }

  //! The affine part of a 4x4 matrix.
  gp_GTrsf toGTrsf(const NCollection_Mat4<Standard_Real>& theMat)
  {
    gp_GTrsf aTrsf;
    for (int aRow = 0; aRow < 3; ++aRow)
      for (int aCol = 0; aCol < 4; ++aCol)
        aTrsf.SetValue(aRow + 1, aCol + 1, theMat.GetValue(size_t(aRow), size_t(aCol)));
    return aTrsf;
  }
}

SelectMgr_ViewerSelector::SelectMgr_ViewerSelector()
: myEntitySetBuilder(new BVH_BinnedBuilder<Standard_Real, 3, BVH_Constants_NbBinsOptimal>(
    BVH_Constants_LeafNodeSizeSingle, BVH_Constants_MaxTreeDepth, false, 1)),
  myCustomTolerance(-1),
  myMaxSensitivity(2),
  myIsMaxSensitivityDirty(Standard_False),
  myToAllowOverlap(Standard_False),
  myToPrebuildBVH(Standard_False)
{
}

SelectMgr_ViewerSelector::~SelectMgr_ViewerSelector()
{
  // the builders may still hold entities of the objects below
  myBVHThreadPool.reset();
}

void SelectMgr_ViewerSelector::Clear()
{
  ClearPicked();
  for (const quorvane::handle<SelectMgr_SelectableObject>& anObject : mySelectableObjects.Objects())
    mySelectableObjects.Remove(anObject);
  myMapOfObjectSensitives.clear();
  updateMaxSensitivity();
}

Standard_Boolean SelectMgr_ViewerSelector::Contains(const quorvane::handle<SelectMgr_SelectableObject>& theObject) const
{
  return mySelectableObjects.Contains(theObject);
}

void SelectMgr_ViewerSelector::AddSelectableObject(const quorvane::handle<SelectMgr_SelectableObject>& theObject)
{
  if (theObject.IsNull() || !mySelectableObjects.Append(theObject))
    return;
  myMapOfObjectSensitives[theObject.get()];
}

quorvane::handle<SelectMgr_SensitiveEntitySet> SelectMgr_ViewerSelector::entitySet(
  const SelectMgr_SelectableObject* theObject, const quorvane::handle<SelectMgr_Selection>& theSelection)
{
  auto& aSets = myMapOfObjectSensitives[theObject];
  for (auto& aPair : aSets)
    if (aPair.first == theSelection)
      return aPair.second;
  quorvane::handle<SelectMgr_SensitiveEntitySet> aSet = new SelectMgr_SensitiveEntitySet(myEntitySetBuilder);
  aSet->Append(theSelection);
  aSets.emplace_back(theSelection, aSet);
  return aSet;
}

void SelectMgr_ViewerSelector::AddSelectionToObject(const quorvane::handle<SelectMgr_SelectableObject>& theObject,
                                                    const quorvane::handle<SelectMgr_Selection>& theSelection)
{
  if (theObject.IsNull() || theSelection.IsNull())
    return;
  AddSelectableObject(theObject);
  entitySet(theObject.get(), theSelection);
  theSelection->UpdateBVHStatus(SelectMgr_TBU_None);
  if (myToPrebuildBVH)
  {
    for (NCollection_Vector<quorvane::handle<SelectMgr_SensitiveEntity>>::Iterator anIter(theSelection->Entities());
         anIter.More(); anIter.Next())
      if (!anIter.Value()->BaseSensitive().IsNull() && anIter.Value()->BaseSensitive()->ToBuildBVH())
        QueueBVHBuild(anIter.Value()->BaseSensitive());
  }
  updateMaxSensitivity();
  mySelectableObjects.ChangeSubset(theObject);
}

void SelectMgr_ViewerSelector::RemoveSelectableObject(const quorvane::handle<SelectMgr_SelectableObject>& theObject)
{
  if (theObject.IsNull() || !mySelectableObjects.Remove(theObject))
    return;
  myMapOfObjectSensitives.erase(theObject.get());
  // results may refer to owners of the object
  ClearPicked();
  updateMaxSensitivity();
}

void SelectMgr_ViewerSelector::RemoveSelectionOfObject(const quorvane::handle<SelectMgr_SelectableObject>& theObject,
                                                       const quorvane::handle<SelectMgr_Selection>& theSelection)
{
  auto aFound = myMapOfObjectSensitives.find(theObject.get());
  if (aFound == myMapOfObjectSensitives.end())
    return;
  auto& aSets = aFound->second;
  aSets.erase(std::remove_if(aSets.begin(), aSets.end(),
                             [&theSelection](const std::pair<quorvane::handle<SelectMgr_Selection>,
                                                             quorvane::handle<SelectMgr_SensitiveEntitySet>>& thePair) {
                               return thePair.first == theSelection;
                             }),
              aSets.end());
  ClearPicked();
  updateMaxSensitivity();
  mySelectableObjects.ChangeSubset(theObject);
}

void SelectMgr_ViewerSelector::MoveSelectableObject(const quorvane::handle<SelectMgr_SelectableObject>& theObject)
{
  mySelectableObjects.ChangeSubset(theObject);
}

void SelectMgr_ViewerSelector::RebuildObjectsTree(const Standard_Boolean theIsForce)
{
  mySelectableObjects.MarkDirty();
  if (theIsForce)
  {
    Standard_Integer aWidth = 0, aHeight = 0;
    mySelectingVolumeMgr.WindowSize(aWidth, aHeight);
    mySelectableObjects.UpdateBVH(mySelectingVolumeMgr.Camera(), aWidth, aHeight);
  }
}

void SelectMgr_ViewerSelector::RebuildSensitivesTree(const quorvane::handle<SelectMgr_SelectableObject>& theObject,
                                                     const Standard_Boolean theIsForce)
{
  auto aFound = myMapOfObjectSensitives.find(theObject.get());
  if (aFound == myMapOfObjectSensitives.end())
    return;
  for (auto& aPair : aFound->second)
  {
    aPair.second->Clear();
    aPair.second->Append(aPair.first);
    aPair.first->UpdateBVHStatus(SelectMgr_TBU_None);
    if (theIsForce)
      aPair.second->BVH();
  }
  updateMaxSensitivity();
  mySelectableObjects.ChangeSubset(theObject);
}

void SelectMgr_ViewerSelector::updateMaxSensitivity()
{
  // The scan visits every entity of every object: done per added or removed
  // object it made loading or clearing a scene quadratic, so it waits for
  // the next reader.
  myIsMaxSensitivityDirty = Standard_True;
}

Standard_Integer SelectMgr_ViewerSelector::maxSensitivity() const
{
  if (myIsMaxSensitivityDirty)
  {
    myMaxSensitivity = 0;
    for (const auto& anObject : myMapOfObjectSensitives)
      for (const auto& aPair : anObject.second)
        myMaxSensitivity = Max(myMaxSensitivity, aPair.second->MaxSensitivity());
    myIsMaxSensitivityDirty = Standard_False;
  }
  return myMaxSensitivity;
}

void SelectMgr_ViewerSelector::SetPixelTolerance(const Standard_Integer theTolerance)
{
  myCustomTolerance = theTolerance < 0 ? -1 : theTolerance;
}

Standard_Integer SelectMgr_ViewerSelector::PixelTolerance() const
{
  return myCustomTolerance >= 0 ? myCustomTolerance : maxSensitivity();
}

Standard_Integer SelectMgr_ViewerSelector::entityTolerance(
  const quorvane::handle<Select3D_SensitiveEntity>& theEntity) const
{
  const Standard_Integer aFactor = theEntity->SensitivityFactor();
  return myCustomTolerance >= 0 ? Max(myCustomTolerance, aFactor) : aFactor;
}

Standard_Integer SelectMgr_ViewerSelector::zLayerPosition(const Graphic3d_ZLayerId theLayer) const
{
  if (const Standard_Integer* aPos = myZLayerOrderMap.Seek(theLayer))
    return *aPos;
  // Top shares the depth of the default layer: depth decides between them.
  // Topmost and the on-screen overlay are drawn over everything else.
  switch (theLayer)
  {
    case Graphic3d_ZLayerId_BotOSD:
      return -1;
    case Graphic3d_ZLayerId_Topmost:
      return 1;
    case Graphic3d_ZLayerId_TopOSD:
      return 2;
    default:
      return 0;
  }
}

void SelectMgr_ViewerSelector::updateZLayers(const quorvane::handle<V3d_View>& theView)
{
  myZLayerOrderMap.Clear();
  const quorvane::handle<V3d_Viewer> aViewer = theView.IsNull() ? quorvane::handle<V3d_Viewer>() : theView->Viewer();
  if (aViewer.IsNull())
    return;
  TColStd_SequenceOfInteger aLayers;
  aViewer->GetAllZLayers(aLayers);
  Standard_Integer aPos = 0;
  for (TColStd_SequenceOfInteger::Iterator anIter(aLayers); anIter.More(); anIter.Next())
  {
    if (aViewer->ZLayerSettings(anIter.Value()).ToClearDepth())
      ++aPos;
    myZLayerOrderMap.Bind(anIter.Value(), aPos);
  }
}

Standard_Boolean SelectMgr_ViewerSelector::prepareView(const quorvane::handle<V3d_View>& theView,
                                                       Standard_Integer& theWidth, Standard_Integer& theHeight)
{
  theWidth = theHeight = 0;
  if (theView.IsNull() || theView->View().IsNull())
    return Standard_False;
  theView->View()->WindowSize(theWidth, theHeight);
  myViewClipPlanes = theView->ClipPlanes();
  updateZLayers(theView);
  return theWidth > 0 && theHeight > 0;
}

void SelectMgr_ViewerSelector::Pick(const Standard_Integer theXPix, const Standard_Integer theYPix,
                                    const quorvane::handle<V3d_View>& theView)
{
  Standard_Integer aWidth = 0, aHeight = 0;
  if (!prepareView(theView, aWidth, aHeight))
  {
    ClearPicked();
    return;
  }
  Pick(theXPix, theYPix, theView->Camera(), aWidth, aHeight);
}

void SelectMgr_ViewerSelector::Pick(const Standard_Integer theXPMin, const Standard_Integer theYPMin,
                                    const Standard_Integer theXPMax, const Standard_Integer theYPMax,
                                    const quorvane::handle<V3d_View>& theView)
{
  Standard_Integer aWidth = 0, aHeight = 0;
  if (!prepareView(theView, aWidth, aHeight))
  {
    ClearPicked();
    return;
  }
  Pick(theXPMin, theYPMin, theXPMax, theYPMax, theView->Camera(), aWidth, aHeight);
}

void SelectMgr_ViewerSelector::Pick(const TColgp_Array1OfPnt2d& thePolyline, const quorvane::handle<V3d_View>& theView)
{
  Standard_Integer aWidth = 0, aHeight = 0;
  if (!prepareView(theView, aWidth, aHeight))
  {
    ClearPicked();
    return;
  }
  Pick(thePolyline, theView->Camera(), aWidth, aHeight);
}

SelectMgr_ViewClipRange SelectMgr_ViewerSelector::clipRangeOf(
  const quorvane::handle<SelectMgr_SelectableObject>& theObject) const
{
  SelectMgr_ViewClipRange aRange = mySelectingVolumeMgr.ViewClipRanges();
  if (mySelectingVolumeMgr.GetActiveSelectionType() != SelectMgr_SelectionType_Point)
    return aRange;
  const quorvane::handle<Graphic3d_SequenceOfHClipPlane>& anObjPlanes = theObject->ClipPlanes();
  const bool toSkipView = !anObjPlanes.IsNull() && anObjPlanes->ToOverrideGlobal();
  const gp_Pnt anOrigin = mySelectingVolumeMgr.GetNearPickedPnt();
  const gp_Dir aDir = mySelectingVolumeMgr.GetViewRayDirection();
  std::vector<NCollection_Vec4<Standard_Real>> aChain;
  for (const Graphic3d_SequenceOfHClipPlane* aPlanes : {toSkipView ? nullptr : myViewClipPlanes.get(), anObjPlanes.get()})
  {
    if (aPlanes == nullptr)
      continue;
    for (Graphic3d_SequenceOfHClipPlane::Iterator anIter(aPlanes->Planes()); anIter.More(); anIter.Next())
    {
      if (!anIter.Value()->IsOn())
        continue;
      aChain.clear();
      for (const Graphic3d_ClipPlane* aPlane = anIter.Value().get(); aPlane != nullptr;
           aPlane = aPlane->ChainNextPlane().get())
        aChain.push_back(aPlane->GetEquation());
      aRange.AddClippingChain(aChain, anOrigin, aDir);
    }
  }
  return aRange;
}

void SelectMgr_ViewerSelector::pickWith(const quorvane::handle<Graphic3d_Camera>& theCamera,
                                        const Standard_Integer theWidth, const Standard_Integer theHeight)
{
  mySelectingVolumeMgr.SetCamera(theCamera);
  mySelectingVolumeMgr.SetWindowSize(theWidth, theHeight);
  mySelectingVolumeMgr.SetPixelTolerance(Max(PixelTolerance(), maxSensitivity()));
  mySelectingVolumeMgr.AllowOverlapDetection(myToAllowOverlap);
  if (theCamera.IsNull() || theWidth <= 0 || theHeight <= 0 || !mySelectingVolumeMgr.BuildSelectingVolume())
  {
    ClearPicked();
    return;
  }
  TraverseSensitives();
}

void SelectMgr_ViewerSelector::Pick(const Standard_Integer theXPix, const Standard_Integer theYPix,
                                    const quorvane::handle<Graphic3d_Camera>& theCamera,
                                    const Standard_Integer theWidth, const Standard_Integer theHeight)
{
  mySelectingVolumeMgr.InitPointSelectingVolume(gp_Pnt2d(theXPix, theYPix));
  pickWith(theCamera, theWidth, theHeight);
}

void SelectMgr_ViewerSelector::Pick(const Standard_Integer theXPMin, const Standard_Integer theYPMin,
                                    const Standard_Integer theXPMax, const Standard_Integer theYPMax,
                                    const quorvane::handle<Graphic3d_Camera>& theCamera,
                                    const Standard_Integer theWidth, const Standard_Integer theHeight)
{
  mySelectingVolumeMgr.InitBoxSelectingVolume(gp_Pnt2d(theXPMin, theYPMin), gp_Pnt2d(theXPMax, theYPMax));
  pickWith(theCamera, theWidth, theHeight);
}

void SelectMgr_ViewerSelector::Pick(const TColgp_Array1OfPnt2d& thePolyline,
                                    const quorvane::handle<Graphic3d_Camera>& theCamera,
                                    const Standard_Integer theWidth, const Standard_Integer theHeight)
{
  mySelectingVolumeMgr.InitPolylineSelectingVolume(thePolyline);
  pickWith(theCamera, theWidth, theHeight);
}

void SelectMgr_ViewerSelector::TraverseSensitives()
{
  ClearPicked();
  if (mySelectingVolumeMgr.ActiveVolume().IsNull())
    return;

  // selections recomputed or moved since the last pick
  for (auto& anObject : myMapOfObjectSensitives)
  {
    for (auto& aPair : anObject.second)
    {
      const quorvane::handle<SelectMgr_Selection>& aSel = aPair.first;
      switch (aSel->BVHUpdateStatus())
      {
        case SelectMgr_TBU_Add:
        case SelectMgr_TBU_Renew:
          aPair.second->Clear();
          aPair.second->Append(aSel);
          mySelectableObjects.MarkDirty();
          break;
        case SelectMgr_TBU_Invalidate:
          aPair.second->MarkDirty();
          mySelectableObjects.MarkDirty();
          break;
        default:
          break;
      }
      aSel->UpdateBVHStatus(SelectMgr_TBU_None);
      if (aSel->UpdateStatus() == SelectMgr_TOU_Partial)
      {
        aSel->UpdateStatus(SelectMgr_TOU_None);
        mySelectableObjects.MarkDirty();
      }
    }
  }

  const quorvane::handle<Graphic3d_Camera> aCamera = mySelectingVolumeMgr.Camera();
  Standard_Integer aWidth = 0, aHeight = 0;
  mySelectingVolumeMgr.WindowSize(aWidth, aHeight);
  mySelectableObjects.UpdateBVH(aCamera, aWidth, aHeight);

  std::vector<int> aStack;
  for (int aSubsetIdx = 0; aSubsetIdx < SelectMgr_SelectableObjectSet::BVHSubsetNb; ++aSubsetIdx)
  {
    const SelectMgr_SelectableObjectSet::BVHSubset aSubset =
      static_cast<SelectMgr_SelectableObjectSet::BVHSubset>(aSubsetIdx);
    const quorvane::handle<BVH_Tree<Standard_Real, 3>>& aTree = mySelectableObjects.BVH(aSubset);
    if (aTree.IsNull())
      continue;
    traverseTree(*aTree, mySelectingVolumeMgr, aStack, [&](const int theIdx) {
      traverseObject(mySelectableObjects.GetObjectById(aSubset, theIdx), mySelectingVolumeMgr, aCamera, aWidth,
                     aHeight);
    });
  }
  SortResult();
}

void SelectMgr_ViewerSelector::traverseObject(const quorvane::handle<SelectMgr_SelectableObject>& theObject,
                                              const SelectMgr_SelectingVolumeManager& theMgr,
                                              const quorvane::handle<Graphic3d_Camera>& theCamera,
                                              const Standard_Integer theWidth, const Standard_Integer theHeight)
{
  auto aFound = myMapOfObjectSensitives.find(theObject.get());
  if (aFound == myMapOfObjectSensitives.end() || aFound->second.empty())
    return;

  // world = persistence * transformation * object: the volume is moved the other way
  gp_GTrsf anInvTrsf;
  Standard_Boolean hasTrsf = Standard_False;
  const quorvane::handle<Graphic3d_TransformPers>& aPers = theObject->TransformPersistence();
  if (!aPers.IsNull() && aPers->Mode() != Graphic3d_TMF_None && !theCamera.IsNull())
  {
    NCollection_Mat4<Standard_Real> aModel =
      aPers->Compute(theCamera, theCamera->ProjectionMatrix(), theCamera->OrientationMatrix(), theWidth, theHeight);
    if (theObject->HasTransformation())
    {
      NCollection_Mat4<Standard_Real> anObjTrsf;
      theObject->Transformation().GetMat4(anObjTrsf);
      aModel = aModel * anObjTrsf;
    }
    NCollection_Mat4<Standard_Real> anInv;
    if (!aModel.Inverted(anInv))
      return;
    anInvTrsf = toGTrsf(anInv);
    hasTrsf = Standard_True;
  }
  else if (theObject->HasTransformation())
  {
    anInvTrsf = theObject->InversedTransformation();
    hasTrsf = Standard_True;
  }

  const Standard_Integer aZLayerPos = zLayerPosition(theObject->ZLayer());
  const Standard_Integer aBaseTolerance = theMgr.PixelTolerance();
  SelectMgr_SelectingVolumeManager anObjMgr = hasTrsf ? theMgr.ScaleAndTransform(-1, anInvTrsf) : theMgr;
  anObjMgr.SetViewClipRanges(clipRangeOf(theObject));

  std::vector<int> aStack;
  for (auto& aPair : aFound->second)
  {
    if (aPair.first->GetSelectionState() != SelectMgr_SOS_Activated)
      continue;
    const quorvane::handle<BVH_Tree<Standard_Real, 3>>& aTree = aPair.second->BVH();
    if (aTree.IsNull())
      continue;
    traverseTree(*aTree, anObjMgr, aStack, [&](const int theIdx) {
      const quorvane::handle<SelectMgr_SensitiveEntity>& anEntity = aPair.second->GetSensitiveById(theIdx);
      if (anEntity->IsActiveForSelection() && !anEntity->BaseSensitive().IsNull())
        checkOverlap(anEntity->BaseSensitive(), anInvTrsf, hasTrsf, anObjMgr, aBaseTolerance, aZLayerPos);
    });
  }
}

void SelectMgr_ViewerSelector::checkOverlap(const quorvane::handle<Select3D_SensitiveEntity>& theEntity,
                                            const gp_GTrsf& theInvTrsf, const Standard_Boolean theHasTrsf,
                                            const SelectMgr_SelectingVolumeManager& theObjMgr,
                                            const Standard_Integer theObjTolerance,
                                            const Standard_Integer theZLayerPos)
{
  const quorvane::handle<SelectMgr_EntityOwner>& anOwner = theEntity->OwnerId();
  if (anOwner.IsNull())
    return;

  const bool isPointMode = mySelectingVolumeMgr.GetActiveSelectionType() == SelectMgr_SelectionType_Point;
  const Standard_Integer aTolerance = isPointMode ? entityTolerance(theEntity) : theObjTolerance;
  const bool toScale = isPointMode && aTolerance != theObjTolerance;
  SelectMgr_SelectingVolumeManager aMgr;
  if (theEntity->HasInitLocation() || toScale)
  {
    gp_GTrsf aTrsf = theHasTrsf ? theInvTrsf : gp_GTrsf();
    if (theEntity->HasInitLocation())
      aTrsf = theEntity->InvInitLocation().Multiplied(aTrsf);
    aMgr = mySelectingVolumeMgr.ScaleAndTransform(toScale ? aTolerance : -1, aTrsf);
    aMgr.SetViewClipRanges(theObjMgr.ViewClipRanges());
  }
  else
    aMgr = theObjMgr;

  SelectBasics_PickResult aResult;
  try
  {
    if (!theEntity->Matches(aMgr, aResult))
      return;
  }
  catch (const Standard_Failure&)
  {
    // a broken entity (bad indices in its mesh) is not pickable; the others are
    return;
  }

  SelectMgr_SortCriterion aCriterion;
  aCriterion.Entity = theEntity;
  aCriterion.Priority = anOwner->Priority();
  aCriterion.Depth = aResult.Depth();
  aCriterion.MinDist = aResult.DistToGeomCenter();
  aCriterion.Point = mySelectingVolumeMgr.DetectedPoint(aResult.Depth());
  aCriterion.Normal = aResult.SurfaceNormal();
  aCriterion.ZLayerPosition = theZLayerPos;
  aCriterion.NbOwnerMatches = 1;
  const quorvane::handle<Graphic3d_Camera>& aCamera = mySelectingVolumeMgr.Camera();
  if (isPointMode && !aCamera.IsNull())
  {
    Standard_Integer aWidth = 0, aHeight = 0;
    mySelectingVolumeMgr.WindowSize(aWidth, aHeight);
    aCriterion.Tolerance =
      Standard_Real(aTolerance) * Graphic3d_TransformPers::PixelSize(aCamera, aHeight, aCamera->ZNear() + aResult.Depth());
  }

  auto aPrev = myPickedIndexOf.find(anOwner.get());
  if (aPrev == myPickedIndexOf.end())
  {
    myPickedIndexOf[anOwner.get()] = myPicked.size();
    myPicked.push_back(aCriterion);
    return;
  }
  SelectMgr_SortCriterion& aKept = myPicked[aPrev->second];
  aCriterion.NbOwnerMatches = aKept.NbOwnerMatches + 1;
  if (aCriterion.IsHigherPriority(aKept))
    aKept = aCriterion;
  else
    aKept.NbOwnerMatches = aCriterion.NbOwnerMatches;
}

void SelectMgr_ViewerSelector::ClearPicked()
{
  myPicked.clear();
  myPickedIndexOf.clear();
  mySortedIndexes.clear();
}

void SelectMgr_ViewerSelector::SortResult()
{
  const size_t aNb = myPicked.size();
  mySortedIndexes.resize(aNb);
  for (size_t i = 0; i < aNb; ++i)
    mySortedIndexes[i] = i;

  // A strict order first (layer, depth), then runs of hits that lie within
  // their tolerance of the run's first are ordered by priority: comparing
  // with tolerance directly would not be a strict weak order.
  std::sort(mySortedIndexes.begin(), mySortedIndexes.end(), [this](const size_t theA, const size_t theB) {
    const SelectMgr_SortCriterion& aA = myPicked[theA];
    const SelectMgr_SortCriterion& aB = myPicked[theB];
    if (aA.ZLayerPosition != aB.ZLayerPosition)
      return aA.ZLayerPosition > aB.ZLayerPosition;
    if (aA.Depth != aB.Depth)
      return aA.Depth < aB.Depth;
    if (aA.MinDist != aB.MinDist)
      return aA.MinDist < aB.MinDist;
    return theA < theB;
  });
  auto aByPriority = [this](const size_t theA, const size_t theB) {
    const SelectMgr_SortCriterion& aA = myPicked[theA];
    const SelectMgr_SortCriterion& aB = myPicked[theB];
    if (aA.Priority != aB.Priority)
      return aA.Priority > aB.Priority;
    if (aA.Depth != aB.Depth)
      return aA.Depth < aB.Depth;
    if (aA.MinDist != aB.MinDist)
      return aA.MinDist < aB.MinDist;
    return theA < theB;
  };
  size_t aStart = 0;
  while (aStart < aNb)
  {
    const SelectMgr_SortCriterion& aHead = myPicked[mySortedIndexes[aStart]];
    size_t anEnd = aStart + 1;
    while (anEnd < aNb)
    {
      const SelectMgr_SortCriterion& aNext = myPicked[mySortedIndexes[anEnd]];
      if (aNext.ZLayerPosition != aHead.ZLayerPosition
          || aNext.Depth - aHead.Depth > Max(aHead.Tolerance, aNext.Tolerance))
        break;
      ++anEnd;
    }
    std::sort(mySortedIndexes.begin() + std::ptrdiff_t(aStart), mySortedIndexes.begin() + std::ptrdiff_t(anEnd),
              aByPriority);
    aStart = anEnd;
  }
}

quorvane::handle<SelectMgr_EntityOwner> SelectMgr_ViewerSelector::Picked(const Standard_Integer theRank) const
{
  if (theRank < 1 || theRank > NbPicked())
    return quorvane::handle<SelectMgr_EntityOwner>();
  const quorvane::handle<Select3D_SensitiveEntity>& anEntity = myPicked[mySortedIndexes[size_t(theRank - 1)]].Entity;
  return anEntity.IsNull() ? quorvane::handle<SelectMgr_EntityOwner>() : anEntity->OwnerId();
}

const SelectMgr_SortCriterion& SelectMgr_ViewerSelector::PickedData(const Standard_Integer theRank) const
{
  if (theRank < 1 || theRank > NbPicked())
    throw Standard_OutOfRange("SelectMgr_ViewerSelector::PickedData() out of range index");
  return myPicked[mySortedIndexes[size_t(theRank - 1)]];
}

void SelectMgr_ViewerSelector::SetToPrebuildBVH(const Standard_Boolean theToPrebuild,
                                                const Standard_Integer theThreadsNum)
{
  myToPrebuildBVH = theToPrebuild;
  if (!theToPrebuild)
  {
    myBVHThreadPool.reset();
    return;
  }
  const int aNbThreads = theThreadsNum > 0 ? theThreadsNum : Max(1, int(std::thread::hardware_concurrency()) / 2);
  if (!myBVHThreadPool || myBVHThreadPool->NbThreads() != aNbThreads)
    myBVHThreadPool.reset(new SelectMgr_BVHThreadPool(aNbThreads));
}

void SelectMgr_ViewerSelector::QueueBVHBuild(const quorvane::handle<Select3D_SensitiveEntity>& theEntity)
{
  if (theEntity.IsNull())
    return;
  if (myBVHThreadPool)
    myBVHThreadPool->AddEntity(theEntity);
  else
    theEntity->BVH();
}

void SelectMgr_ViewerSelector::WaitForBVHBuild()
{
  if (myBVHThreadPool)
    myBVHThreadPool->WaitThreads();
}

void SelectMgr_ViewerSelector::SetEntitySetBuilder(const quorvane::handle<Select3D_BVHBuilder3d>& theBuilder)
{
  if (theBuilder.IsNull())
    return;
  myEntitySetBuilder = theBuilder;
  for (auto& anObject : myMapOfObjectSensitives)
    for (auto& aPair : anObject.second)
      aPair.second->SetBuilder(theBuilder);
}
