#include <SelectMgr_SelectableObjectSet.hxx>

#include <BVH_BinnedBuilder.hxx>
#include <SelectMgr_SensitiveEntity.hxx>

#include <algorithm>

SelectMgr_SelectableObjectSet::SelectMgr_SelectableObjectSet()
: myLastWidth(0),
  myLastHeight(0)
{
  for (int i = 0; i < BVHSubsetNb; ++i)
  {
    mySubsets[i].Placed = new PlacedObjects();
    // an object costs many entity tests: one object a leaf
    mySubsets[i].Placed->SetBuilder(new BVH_BinnedBuilder<Standard_Real, 3, BVH_Constants_NbBinsOptimal>(
      BVH_Constants_LeafNodeSizeSingle, BVH_Constants_MaxTreeDepth, false, 1));
  }
}

SelectMgr_SelectableObjectSet::BVHSubset SelectMgr_SelectableObjectSet::SubsetOf(
  const quorvane::handle<SelectMgr_SelectableObject>& theObject)
{
  const quorvane::handle<Graphic3d_TransformPers>& aPers = theObject->TransformPersistence();
  if (aPers.IsNull() || aPers->Mode() == Graphic3d_TMF_None)
    return BVHSubset_3d;
  return aPers->IsTrihedronOr2d() ? BVHSubset_2dPersistent : BVHSubset_3dPersistent;
}

Standard_Boolean SelectMgr_SelectableObjectSet::Append(const quorvane::handle<SelectMgr_SelectableObject>& theObject)
{
  if (theObject.IsNull() || Contains(theObject))
    return Standard_False;
  const BVHSubset aSubset = SubsetOf(theObject);
  mySubsets[aSubset].Objects.push_back(theObject);
  mySubsets[aSubset].IsDirty = true;
  mySubsetOf[theObject.get()] = aSubset;
  return Standard_True;
}

void SelectMgr_SelectableObjectSet::removeFromSubset(Subset& theSubset, const SelectMgr_SelectableObject* theObject)
{
  auto aFound = std::find_if(theSubset.Objects.begin(), theSubset.Objects.end(),
                             [theObject](const quorvane::handle<SelectMgr_SelectableObject>& theItem) {
                               return theItem.get() == theObject;
                             });
  if (aFound != theSubset.Objects.end())
    theSubset.Objects.erase(aFound);
  // the hierarchy must not hand out a removed object
  theSubset.Placed->Items.clear();
  theSubset.Placed->Boxes.clear();
  theSubset.Tree.Nullify();
  theSubset.IsDirty = true;
}

Standard_Boolean SelectMgr_SelectableObjectSet::Remove(const quorvane::handle<SelectMgr_SelectableObject>& theObject)
{
  auto aFound = mySubsetOf.find(theObject.get());
  if (aFound == mySubsetOf.end())
    return Standard_False;
  removeFromSubset(mySubsets[aFound->second], theObject.get());
  mySubsetOf.erase(aFound);
  return Standard_True;
}

void SelectMgr_SelectableObjectSet::ChangeSubset(const quorvane::handle<SelectMgr_SelectableObject>& theObject)
{
  auto aFound = mySubsetOf.find(theObject.get());
  if (aFound == mySubsetOf.end())
    return;
  const BVHSubset aNew = SubsetOf(theObject);
  if (aFound->second == aNew)
  {
    mySubsets[aNew].IsDirty = true;
    return;
  }
  removeFromSubset(mySubsets[aFound->second], theObject.get());
  mySubsets[aNew].Objects.push_back(theObject);
  mySubsets[aNew].IsDirty = true;
  aFound->second = aNew;
}

std::vector<quorvane::handle<SelectMgr_SelectableObject>> SelectMgr_SelectableObjectSet::Objects() const
{
  std::vector<quorvane::handle<SelectMgr_SelectableObject>> anObjects;
  anObjects.reserve(mySubsetOf.size());
  for (int i = 0; i < BVHSubsetNb; ++i)
    anObjects.insert(anObjects.end(), mySubsets[i].Objects.begin(), mySubsets[i].Objects.end());
  return anObjects;
}

void SelectMgr_SelectableObjectSet::MarkDirty()
{
  for (int i = 0; i < BVHSubsetNb; ++i)
    mySubsets[i].IsDirty = true;
}

Select3D_BndBox3d SelectMgr_SelectableObjectSet::ObjectBox(const quorvane::handle<SelectMgr_SelectableObject>& theObject,
                                                           const quorvane::handle<Graphic3d_Camera>& theCamera,
                                                           const Standard_Integer theWidth,
                                                           const Standard_Integer theHeight)
{
  Select3D_BndBox3d aBox;
  for (SelectMgr_SequenceOfSelection::Iterator aSelIter(theObject->Selections()); aSelIter.More(); aSelIter.Next())
  {
    if (aSelIter.Value()->GetSelectionState() != SelectMgr_SOS_Activated)
      continue;
    for (NCollection_Vector<quorvane::handle<SelectMgr_SensitiveEntity>>::Iterator anIter(
           aSelIter.Value()->Entities());
         anIter.More(); anIter.Next())
    {
      if (!anIter.Value()->IsActiveForSelection() || anIter.Value()->BaseSensitive().IsNull())
        continue;
      aBox.Combine(anIter.Value()->BaseSensitive()->BoundingBox());
    }
  }
  if (!aBox.IsValid())
    return aBox;

  if (theObject->HasTransformation())
  {
    NCollection_Mat4<Standard_Real> aTrsf;
    theObject->Transformation().GetMat4(aTrsf);
    aBox = aBox.Transformed(aTrsf);
  }
  const quorvane::handle<Graphic3d_TransformPers>& aPers = theObject->TransformPersistence();
  if (!aPers.IsNull() && aPers->Mode() != Graphic3d_TMF_None)
  {
    if (theCamera.IsNull())
      return Select3D_BndBox3d();
    aPers->Apply(theCamera, theCamera->ProjectionMatrix(), theCamera->OrientationMatrix(), theWidth, theHeight, aBox);
  }
  return aBox;
}

void SelectMgr_SelectableObjectSet::UpdateBVH(const quorvane::handle<Graphic3d_Camera>& theCamera,
                                              const Standard_Integer theWidth, const Standard_Integer theHeight)
{
  const bool isViewChanged = theCamera.IsNull() || myLastState != theCamera->WorldViewProjState()
                          || myLastWidth != theWidth || myLastHeight != theHeight;
  if (isViewChanged)
  {
    mySubsets[BVHSubset_3dPersistent].IsDirty = true;
    mySubsets[BVHSubset_2dPersistent].IsDirty = true;
    if (!theCamera.IsNull())
      myLastState = theCamera->WorldViewProjState();
    else
      myLastState.Reset();
    myLastWidth = theWidth;
    myLastHeight = theHeight;
  }

  for (int aSubsetIdx = 0; aSubsetIdx < BVHSubsetNb; ++aSubsetIdx)
  {
    Subset& aSubset = mySubsets[aSubsetIdx];
    if (!aSubset.IsDirty)
      continue;
    aSubset.IsDirty = false;
    PlacedObjects& aPlaced = *aSubset.Placed;
    aPlaced.Items.clear();
    aPlaced.Boxes.clear();
    for (const quorvane::handle<SelectMgr_SelectableObject>& anObject : aSubset.Objects)
    {
      const Select3D_BndBox3d aBox = ObjectBox(anObject, theCamera, theWidth, theHeight);
      if (!aBox.IsValid())
        continue;
      aPlaced.Items.push_back(anObject);
      aPlaced.Boxes.push_back(aBox);
    }
    if (aPlaced.Items.empty())
    {
      aSubset.Tree.Nullify();
      continue;
    }
    aPlaced.MarkDirty();
    aSubset.Tree = aPlaced.BVH();
  }
}
