#include <SelectMgr_SensitiveEntitySet.hxx>

SelectMgr_SensitiveEntitySet::SelectMgr_SensitiveEntitySet(const quorvane::handle<Select3D_BVHBuilder3d>& theBuilder)
: BVH_PrimitiveSet<Standard_Real, 3>(theBuilder)
{
}

void SelectMgr_SensitiveEntitySet::Append(const quorvane::handle<SelectMgr_SensitiveEntity>& theEntity)
{
  if (theEntity.IsNull() || theEntity->BaseSensitive().IsNull() || myIndices.count(theEntity.get()) != 0)
    return;
  myIndices[theEntity.get()] = myEntities.size();
  myEntities.push_back(theEntity);
  MarkDirty();
}

void SelectMgr_SensitiveEntitySet::Append(const quorvane::handle<SelectMgr_Selection>& theSelection)
{
  if (theSelection.IsNull())
    return;
  for (NCollection_Vector<quorvane::handle<SelectMgr_SensitiveEntity>>::Iterator anIter(theSelection->Entities());
       anIter.More(); anIter.Next())
    Append(anIter.Value());
}

void SelectMgr_SensitiveEntitySet::Remove(const quorvane::handle<SelectMgr_Selection>& theSelection)
{
  if (theSelection.IsNull())
    return;
  for (NCollection_Vector<quorvane::handle<SelectMgr_SensitiveEntity>>::Iterator anIter(theSelection->Entities());
       anIter.More(); anIter.Next())
  {
    auto aFound = myIndices.find(anIter.Value().get());
    if (aFound == myIndices.end())
      continue;
    const size_t anIndex = aFound->second;
    myIndices.erase(aFound);
    if (anIndex + 1 != myEntities.size())
    {
      myEntities[anIndex] = myEntities.back();
      myIndices[myEntities[anIndex].get()] = anIndex;
    }
    myEntities.pop_back();
  }
  MarkDirty();
}

void SelectMgr_SensitiveEntitySet::Clear()
{
  myEntities.clear();
  myIndices.clear();
  MarkDirty();
}

BVH_Box<Standard_Real, 3> SelectMgr_SensitiveEntitySet::Box(const int theIndex) const
{
  const quorvane::handle<Select3D_SensitiveEntity>& anEntity = myEntities[size_t(theIndex)]->BaseSensitive();
  BVH_Box<Standard_Real, 3> aBox = anEntity.IsNull() ? BVH_Box<Standard_Real, 3>() : anEntity->BoundingBox();
  if (!aBox.IsValid())
    aBox = BVH_Box<Standard_Real, 3>(BVH_Vec3d(0.0, 0.0, 0.0));
  return aBox;
}

Standard_Real SelectMgr_SensitiveEntitySet::Center(const int theIndex, const int theAxis) const
{
  return Box(theIndex).Center(theAxis < 0 || theAxis > 2 ? 2 : theAxis);
}

void SelectMgr_SensitiveEntitySet::Swap(const int theIndex1, const int theIndex2)
{
  std::swap(myEntities[size_t(theIndex1)], myEntities[size_t(theIndex2)]);
  myIndices[myEntities[size_t(theIndex1)].get()] = size_t(theIndex1);
  myIndices[myEntities[size_t(theIndex2)].get()] = size_t(theIndex2);
}

Standard_Integer SelectMgr_SensitiveEntitySet::MaxSensitivity() const
{
  Standard_Integer aMax = 0;
  for (const quorvane::handle<SelectMgr_SensitiveEntity>& anEntity : myEntities)
    if (!anEntity->BaseSensitive().IsNull())
      aMax = Max(aMax, anEntity->BaseSensitive()->SensitivityFactor());
  return aMax;
}
