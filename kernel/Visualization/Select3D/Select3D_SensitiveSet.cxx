#include <Select3D_SensitiveSet.hxx>

#include <BVH_BinnedBuilder.hxx>

#include <vector>

namespace
{
  quorvane::handle<Select3D_BVHBuilder3d>& defaultBuilder()
  {
    static quorvane::handle<Select3D_BVHBuilder3d> THE_BUILDER =
      new BVH_BinnedBuilder<Standard_Real, 3, BVH_Constants_NbBinsOptimal>(4, BVH_Constants_MaxTreeDepth, false, 0);
    return THE_BUILDER;
  }
  std::mutex& defaultBuilderMutex()
  {
    static std::mutex THE_MUTEX;
    return THE_MUTEX;
  }
}

const quorvane::handle<Select3D_BVHBuilder3d>& Select3D_SensitiveSet::DefaultBVHBuilder()
{
  std::lock_guard<std::mutex> aLock(defaultBuilderMutex());
  return defaultBuilder();
}

void Select3D_SensitiveSet::SetDefaultBVHBuilder(const quorvane::handle<Select3D_BVHBuilder3d>& theBuilder)
{
  if (theBuilder.IsNull())
    return;
  std::lock_guard<std::mutex> aLock(defaultBuilderMutex());
  defaultBuilder() = theBuilder;
}

Select3D_SensitiveSet::Select3D_SensitiveSet(const quorvane::handle<SelectMgr_EntityOwner>& theOwnerId)
: Select3D_SensitiveEntity(theOwnerId),
  myDetectedIdx(-1)
{
  myContent.SetSensitiveSet(this);
  myContent.SetBuilder(DefaultBVHBuilder());
}

void Select3D_SensitiveSet::SetBuilder(const quorvane::handle<Select3D_BVHBuilder3d>& theBuilder)
{
  std::lock_guard<std::mutex> aLock(myBuildMutex);
  myContent.SetBuilder(theBuilder);
}

void Select3D_SensitiveSet::BVH()
{
  std::lock_guard<std::mutex> aLock(myBuildMutex);
  if (!myContent.IsDirty() && !myBVH.IsNull())
    return;
  if (Size() == 0)
  {
    myBVH.Nullify();
    return;
  }
  myBVH = myContent.BVH();
}

void Select3D_SensitiveSet::Clear()
{
  std::lock_guard<std::mutex> aLock(myBuildMutex);
  myBVH.Nullify();
  myContent.MarkDirty();
  Select3D_SensitiveEntity::Clear();
}

Standard_Boolean Select3D_SensitiveSet::Matches(SelectBasics_SelectingVolumeManager& theMgr,
                                                SelectBasics_PickResult& thePickResult)
{
  return matches(theMgr, thePickResult, Standard_False);
}

Standard_Boolean Select3D_SensitiveSet::matches(SelectBasics_SelectingVolumeManager& theMgr,
                                                SelectBasics_PickResult& thePickResult,
                                                Standard_Boolean theToCheckAllInside)
{
  myDetectedIdx = -1;
  if (Size() == 0)
    return Standard_False;
  BVH();
  const quorvane::handle<BVH_Tree<Standard_Real, 3>> aTree = myBVH;
  if (aTree.IsNull() || aTree->Length() == 0)
    return Standard_False;

  const bool isPointMode = theMgr.GetActiveSelectionType() == SelectMgr_SelectionType_Point;
  const bool isOverlapAllowed = theMgr.IsOverlapAllowed() != Standard_False;
  const bool toCheckAll = theToCheckAllInside && !isOverlapAllowed;

  // Depth of a point of this set's coordinates: its offset from the ray
  // origin projected on the ray vector of one world unit of depth.
  const gp_Pnt aRayOrigin = theMgr.DetectedPoint(0.0);
  const gp_XYZ aRayUnit = theMgr.DetectedPoint(1.0).XYZ() - aRayOrigin.XYZ();
  const Standard_Real aRayUnit2 = aRayUnit.SquareModulus();
  auto aBoxDepth = [&](const BVH_Vec3d& theMin, const BVH_Vec3d& theMax) {
    // the corner nearest along the ray bounds every depth inside the box
    if (!(aRayUnit2 > 0.0))
      return -RealLast();
    const gp_XYZ aCorner(aRayUnit.X() > 0.0 ? theMin.x() : theMax.x(), aRayUnit.Y() > 0.0 ? theMin.y() : theMax.y(),
                         aRayUnit.Z() > 0.0 ? theMin.z() : theMax.z());
    return (aCorner - aRayOrigin.XYZ()).Dot(aRayUnit) / aRayUnit2;
  };

  struct Entry
  {
    int Node;
    bool IsFullInside;
  };
  std::vector<Entry> aStack;
  aStack.reserve(size_t(aTree->Depth()) * 2 + 2);

  const BVH_Tree<Standard_Real, 3>& aBvh = *aTree;
  {
    Standard_Boolean isInside = Standard_False;
    if (!theMgr.Overlaps(aBvh.MinPoint(0), aBvh.MaxPoint(0), isPointMode ? nullptr : &isInside))
      return Standard_False;
    aStack.push_back(Entry{0, isInside != Standard_False});
  }

  SelectBasics_PickResult aBest;
  bool isMatched = false;
  while (!aStack.empty())
  {
    const Entry anEntry = aStack.back();
    aStack.pop_back();
    const int aNode = anEntry.Node;
    if (isPointMode && isMatched
        && aBoxDepth(aBvh.MinPoint(aNode), aBvh.MaxPoint(aNode)) > aBest.Depth())
      continue;

    if (!aBvh.IsOuter(aNode))
    {
      const int aChildren[2] = {aBvh.Child<0>(aNode), aBvh.Child<1>(aNode)};
      Entry aKept[2];
      Standard_Real aDepths[2] = {0.0, 0.0};
      int aNbKept = 0;
      for (int k = 0; k < 2; ++k)
      {
        const int aChild = aChildren[k];
        Standard_Boolean isInside = anEntry.IsFullInside;
        if (!anEntry.IsFullInside
            && !theMgr.Overlaps(aBvh.MinPoint(aChild), aBvh.MaxPoint(aChild), isPointMode ? nullptr : &isInside))
        {
          if (toCheckAll)
            return Standard_False; // primitives outside the volume
          continue;
        }
        aKept[aNbKept] = Entry{aChild, isInside != Standard_False};
        aDepths[aNbKept] = isPointMode ? aBoxDepth(aBvh.MinPoint(aChild), aBvh.MaxPoint(aChild)) : 0.0;
        ++aNbKept;
      }
      // the nearer child is popped first
      if (aNbKept == 2 && aDepths[0] < aDepths[1])
        std::swap(aKept[0], aKept[1]);
      for (int k = 0; k < aNbKept; ++k)
        aStack.push_back(aKept[k]);
      continue;
    }

    for (int anIdx = aBvh.BegPrimitive(aNode); anIdx <= aBvh.EndPrimitive(aNode); ++anIdx)
    {
      if (!isOverlapAllowed)
      {
        if (!elementIsInside(theMgr, anIdx, anEntry.IsFullInside))
        {
          if (toCheckAll)
            return Standard_False;
          continue;
        }
        if (!isMatched)
        {
          // an inside primitive also overlaps: that test gives its depth
          SelectBasics_PickResult aResult;
          overlapsElement(aResult, theMgr, anIdx, Standard_False);
          aBest = aResult;
          myDetectedIdx = anIdx;
          isMatched = true;
        }
        if (!toCheckAll)
          break;
        continue;
      }

      SelectBasics_PickResult aResult;
      if (anEntry.IsFullInside)
        overlapsElement(aResult, theMgr, anIdx, Standard_False); // a match anyway; the test gives the depth
      else if (!overlapsElement(aResult, theMgr, anIdx, Standard_False))
        continue;
      if (!isMatched || aResult.Depth() < aBest.Depth())
      {
        aBest = aResult;
        myDetectedIdx = anIdx;
      }
      isMatched = true;
      if (!isPointMode)
        break;
    }
    if (isMatched && !isPointMode && !toCheckAll)
      break;
  }

  if (!isMatched)
    return Standard_False;
  thePickResult = aBest;
  if (!thePickResult.IsValid())
    thePickResult.SetDepth(0.0);
  thePickResult.SetDistToGeomCenter(distanceToCOG(theMgr));
  return Standard_True;
}
