#include <Select3D_SensitiveGroup.hxx>

Select3D_SensitiveGroup::Select3D_SensitiveGroup(const quorvane::handle<SelectMgr_EntityOwner>& theOwnerId,
                                                 const Standard_Boolean theIsMustMatchAll)
: Select3D_SensitiveSet(theOwnerId),
  myMustMatchAll(theIsMustMatchAll)
{
}

Select3D_SensitiveGroup::Select3D_SensitiveGroup(const quorvane::handle<SelectMgr_EntityOwner>& theOwnerId,
                                                 Select3D_EntitySequence& theEntities,
                                                 const Standard_Boolean theIsMustMatchAll)
: Select3D_SensitiveSet(theOwnerId),
  myMustMatchAll(theIsMustMatchAll)
{
  Add(theEntities);
}

void Select3D_SensitiveGroup::resetPrimitives()
{
  myBVHPrimIndexes.resize(size_t(myEntities.Extent()));
  for (int i = 0; i < myEntities.Extent(); ++i)
    myBVHPrimIndexes[size_t(i)] = i + 1;
  myDetectedIdx = -1;
  MarkDirty();
}

void Select3D_SensitiveGroup::Add(Select3D_EntitySequence& theEntities)
{
  for (Select3D_EntitySequence::Iterator anIter(theEntities); anIter.More(); anIter.Next())
    if (!anIter.Value().IsNull())
      myEntities.Add(anIter.Value());
  resetPrimitives();
}

void Select3D_SensitiveGroup::Add(const quorvane::handle<Select3D_SensitiveEntity>& theSensitive)
{
  if (theSensitive.IsNull() || myEntities.Contains(theSensitive))
    return;
  myEntities.Add(theSensitive);
  resetPrimitives();
}

void Select3D_SensitiveGroup::Remove(const quorvane::handle<Select3D_SensitiveEntity>& theSensitive)
{
  if (!myEntities.Contains(theSensitive))
    return;
  myEntities.RemoveKey(theSensitive);
  resetPrimitives();
}

Standard_Boolean Select3D_SensitiveGroup::IsIn(const quorvane::handle<Select3D_SensitiveEntity>& theSensitive) const
{
  return myEntities.Contains(theSensitive);
}

void Select3D_SensitiveGroup::Clear()
{
  myEntities.Clear();
  resetPrimitives();
}

void Select3D_SensitiveGroup::Set(const quorvane::handle<SelectMgr_EntityOwner>& theOwnerId)
{
  Select3D_SensitiveEntity::Set(theOwnerId);
  for (int i = 1; i <= myEntities.Extent(); ++i)
    myEntities.FindKey(i)->Set(theOwnerId);
}

quorvane::handle<Select3D_SensitiveEntity> Select3D_SensitiveGroup::LastDetectedEntity() const
{
  const int anIndex = LastDetectedEntityIndex();
  return anIndex > 0 ? myEntities.FindKey(anIndex) : quorvane::handle<Select3D_SensitiveEntity>();
}

Standard_Integer Select3D_SensitiveGroup::LastDetectedEntityIndex() const
{
  if (myDetectedIdx < 0 || myDetectedIdx >= Size())
    return -1;
  return myBVHPrimIndexes[size_t(myDetectedIdx)];
}

Standard_Boolean Select3D_SensitiveGroup::Matches(SelectBasics_SelectingVolumeManager& theMgr,
                                                  SelectBasics_PickResult& thePickResult)
{
  // the group is one owner's geometry: without overlap detection it must lie wholly inside
  if (!myMustMatchAll || theMgr.GetActiveSelectionType() == SelectMgr_SelectionType_Point)
    return matches(theMgr, thePickResult, Standard_True);

  myDetectedIdx = -1;
  if (myEntities.IsEmpty())
    return Standard_False;
  SelectBasics_PickResult aBest;
  for (int i = 1; i <= myEntities.Extent(); ++i)
  {
    SelectBasics_PickResult aResult;
    if (!myEntities.FindKey(i)->Matches(theMgr, aResult))
      return Standard_False;
    aBest = SelectBasics_PickResult::Min(aBest, aResult);
  }
  thePickResult = aBest;
  thePickResult.SetDistToGeomCenter(distanceToCOG(theMgr));
  return Standard_True;
}

quorvane::handle<Select3D_SensitiveEntity> Select3D_SensitiveGroup::GetConnected()
{
  Select3D_EntitySequence aConnected;
  for (int i = 1; i <= myEntities.Extent(); ++i)
  {
    quorvane::handle<Select3D_SensitiveEntity> aCopy = myEntities.FindKey(i)->GetConnected();
    if (!aCopy.IsNull())
      aConnected.Append(aCopy);
  }
  quorvane::handle<Select3D_SensitiveGroup> aGroup =
    new Select3D_SensitiveGroup(myOwnerId, aConnected, myMustMatchAll);
  aGroup->SetSensitivityFactor(mySFactor);
  return aGroup;
}

Standard_Integer Select3D_SensitiveGroup::NbSubElements() const
{
  Standard_Integer aNb = 0;
  for (int i = 1; i <= myEntities.Extent(); ++i)
    aNb += myEntities.FindKey(i)->NbSubElements();
  return aNb;
}

Select3D_BndBox3d Select3D_SensitiveGroup::BoundingBox()
{
  Select3D_BndBox3d aBox;
  for (int i = 1; i <= myEntities.Extent(); ++i)
    aBox.Combine(myEntities.FindKey(i)->BoundingBox());
  return aBox;
}

gp_Pnt Select3D_SensitiveGroup::CenterOfGeometry() const
{
  if (myEntities.IsEmpty())
    return gp_Pnt();
  gp_XYZ aSum;
  for (int i = 1; i <= myEntities.Extent(); ++i)
    aSum += myEntities.FindKey(i)->CenterOfGeometry().XYZ();
  return gp_Pnt(aSum / Standard_Real(myEntities.Extent()));
}

Select3D_BndBox3d Select3D_SensitiveGroup::Box(const Standard_Integer theIdx) const
{
  return entity(theIdx)->BoundingBox();
}

Standard_Real Select3D_SensitiveGroup::Center(const Standard_Integer theIdx, const Standard_Integer theAxis) const
{
  const Select3D_BndBox3d aBox = entity(theIdx)->BoundingBox();
  if (!aBox.IsValid())
    return 0.0;
  return aBox.Center(theAxis < 0 || theAxis > 2 ? 2 : theAxis);
}

void Select3D_SensitiveGroup::Swap(const Standard_Integer theIdx1, const Standard_Integer theIdx2)
{
  std::swap(myBVHPrimIndexes[size_t(theIdx1)], myBVHPrimIndexes[size_t(theIdx2)]);
}

Standard_Boolean Select3D_SensitiveGroup::overlapsElement(SelectBasics_PickResult& thePickResult,
                                                          SelectBasics_SelectingVolumeManager& theMgr,
                                                          Standard_Integer theElemIdx, Standard_Boolean)
{
  return entity(theElemIdx)->Matches(theMgr, thePickResult);
}

Standard_Boolean Select3D_SensitiveGroup::elementIsInside(SelectBasics_SelectingVolumeManager& theMgr,
                                                          Standard_Integer theElemIdx,
                                                          Standard_Boolean theIsFullInside)
{
  if (theIsFullInside)
    return Standard_True;
  // the volume demands inclusion, so a matching entity lies inside
  SelectBasics_PickResult aDummy;
  return entity(theElemIdx)->Matches(theMgr, aDummy);
}

Standard_Real Select3D_SensitiveGroup::distanceToCOG(SelectBasics_SelectingVolumeManager& theMgr)
{
  return theMgr.DistToGeometryCenter(CenterOfGeometry());
}
