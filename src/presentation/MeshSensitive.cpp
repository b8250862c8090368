#include "MeshSensitive.h"

#include <MeshSensitiveTools.h>

#include <Standard_OutOfRange.hxx>
#include <VelkContextBackgroundThread.h>
#include <Standard_ProgramError.hxx>

#include <algorithm>

MeshSensitive::MeshSensitive(const quorvane::handle<SelectMgr_EntityOwner>& theOwner,
                             const quorvane::handle<MeshData_Data>& theMesh,
                             const TopLoc_Location& theLocation)
: Select3D_SensitiveSet(theOwner),
  myIsBvhPending(false),
  myMesh(theMesh),
  myInitLocation(theLocation),
  myCenter(0.0, 0.0, 0.0)
{
  if (myMesh.IsNull())
    throw Standard_ProgramError("MeshSensitive, null mesh");
  gp_Trsf anInv = myInitLocation.Transformation();
  anInv.Invert();
  myInvInitLocation = gp_GTrsf(anInv);

  const int aNbElems = myMesh->myElements.Length();
  if (aNbElems > 0)
  {
    myElemIndices = new TColStd_HArray1OfInteger(0, aNbElems - 1);
    NCollection_Vec3<float> aSum(0.0f);
    int aNbTris = 0;
    const float aThird = 0.33333334f;
    for (int anElemIter = 0; anElemIter < aNbElems; ++anElemIter)
    {
      myElemIndices->SetValue(anElemIter, anElemIter);
      const NCollection_Vec4<int>& anElem = myMesh->myElements.Value(anElemIter);
      const NCollection_Vec3<float>& aP0 = myMesh->myPositions.Value(anElem[0]);
      const NCollection_Vec3<float>& aP2 = myMesh->myPositions.Value(anElem[2]);
      aSum += (aP0 + myMesh->myPositions.Value(anElem[1]) + aP2) * aThird;
      ++aNbTris;
      if (anElem[3] >= 0)
      {
        aSum += (aP0 + aP2 + myMesh->myPositions.Value(anElem[3])) * aThird;
        ++aNbTris;
      }
    }
    aSum *= 1.0f / float(aNbTris);
    myCenter = gp_Pnt(aSum.x(), aSum.y(), aSum.z());
  }
  computeBoundingBox();
}

void MeshSensitive::BVH()
{
  // a pending tree belongs to the builder; anyone else would stall the pick
  if (myIsBvhPending.load(std::memory_order_acquire) && !VelkContextBackgroundThread::IsBuilderThread())
    return;
  Select3D_SensitiveSet::BVH();
  myIsBvhPending.store(false, std::memory_order_release);
}

Standard_Boolean MeshSensitive::Matches(SelectBasics_SelectingVolumeManager& theMgr, SelectBasics_PickResult& thePickResult)
{
  if (!myIsBvhPending.load(std::memory_order_acquire))
    return matches(theMgr, thePickResult, Standard_False);

  // the tree is being built elsewhere: the whole mesh stands as one box
  const Select3D_BndBox3d aBox = BoundingBox();
  if (!aBox.IsValid())
    return Standard_False;
  const SelectMgr_Vec3 aMin(aBox.CornerMin().x(), aBox.CornerMin().y(), aBox.CornerMin().z());
  const SelectMgr_Vec3 aMax(aBox.CornerMax().x(), aBox.CornerMax().y(), aBox.CornerMax().z());
  if (theMgr.IsOverlapAllowed())
  {
    if (!theMgr.Overlaps(aMin, aMax, thePickResult))
      return Standard_False;
    thePickResult.SetDistToGeomCenter(theMgr.DistToGeometryCenter(myCenter));
    return Standard_True;
  }
  Standard_Boolean isInside = Standard_True;
  return theMgr.Overlaps(aMin, aMax, &isInside) && isInside;
}

quorvane::handle<Select3D_SensitiveEntity> MeshSensitive::GetConnected()
{
  return new MeshSensitive(OwnerId(), myMesh, myInitLocation);
}

const NCollection_Vec4<int>& MeshSensitive::element(const Standard_Integer theIdx) const
{
  if (myElemIndices.IsNull())
    throw Standard_OutOfRange("MeshSensitive, no elements");
  return myMesh->myElements.Value(myElemIndices->Value(theIdx));
}

gp_Pnt MeshSensitive::node(const int theNode) const
{
  const NCollection_Vec3<float>& aPos = myMesh->myPositions.Value(theNode);
  return gp_Pnt(aPos.x(), aPos.y(), aPos.z());
}

Select3D_BndBox3d MeshSensitive::Box(const Standard_Integer theIdx) const
{
  return MeshSensitiveTools::ElementBox(element(theIdx), [this](int theNode) { return myMesh->myPositions.Value(theNode); });
}

Standard_Real MeshSensitive::Center(const Standard_Integer theIdx, const Standard_Integer theAxis) const
{
  return MeshSensitiveTools::BoxCenter(Box(theIdx), theAxis);
}

void MeshSensitive::Swap(const Standard_Integer theIdx1, const Standard_Integer theIdx2)
{
  const Standard_Integer anElem1 = myElemIndices->Value(theIdx1);
  myElemIndices->ChangeValue(theIdx1) = myElemIndices->Value(theIdx2);
  myElemIndices->ChangeValue(theIdx2) = anElem1;
}

void MeshSensitive::computeBoundingBox()
{
  myBndBox.Clear();
  for (int aNodeIter = 1; aNodeIter <= myMesh->NbNodes(); ++aNodeIter)
  {
    const gp_Pnt& aPnt = myMesh->Node(aNodeIter);
    myBndBox.Add(BVH_Vec3d(aPnt.X(), aPnt.Y(), aPnt.Z()));
  }
}

Select3D_BndBox3d MeshSensitive::BoundingBox()
{
  if (!myBndBox.IsValid())
    computeBoundingBox();
  return applyTransformation();
}

Select3D_BndBox3d MeshSensitive::applyTransformation()
{
  if (!HasInitLocation())
    return myBndBox;
  return MeshSensitiveTools::TransformedBox(myBndBox, myInitLocation.Transformation());
}

Standard_Boolean MeshSensitive::overlapsElement(SelectBasics_PickResult& thePickResult,
                                                SelectBasics_SelectingVolumeManager& theMgr,
                                                Standard_Integer theElemIdx, Standard_Boolean theIsFullInside)
{
  if (theIsFullInside)
    return Standard_True;
  return MeshSensitiveTools::OverlapsElement(theMgr, thePickResult, element(theElemIdx),
                                             [this](int theNode) { return node(theNode); });
}

Standard_Boolean MeshSensitive::elementIsInside(SelectBasics_SelectingVolumeManager& theMgr, Standard_Integer theElemIdx,
                                                Standard_Boolean theIsFullInside)
{
  if (theIsFullInside)
    return Standard_True;
  return MeshSensitiveTools::ElementIsInside(theMgr, element(theElemIdx), [this](int theNode) { return node(theNode); });
}

Standard_Real MeshSensitive::distanceToCOG(SelectBasics_SelectingVolumeManager& theMgr)
{
  return theMgr.DistToGeometryCenter(myCenter);
}
