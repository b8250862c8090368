#include <Select3D_SensitiveTriangulation.hxx>

#include <unordered_map>

Select3D_SensitiveTriangulation::Select3D_SensitiveTriangulation(
  const quorvane::handle<SelectMgr_EntityOwner>& theOwnerId, const quorvane::handle<Poly_Triangulation>& theTrg,
  const TopLoc_Location& theInitLoc, const Standard_Boolean theIsInterior)
: Select3D_SensitiveSet(theOwnerId),
  myTriangul(theTrg),
  myInitLocation(theInitLoc),
  myIsInterior(theIsInterior)
{
  if (!theInitLoc.IsIdentity())
    myInvInitLocation = gp_GTrsf(theInitLoc.Transformation().Inverted());
  if (theTrg.IsNull())
    return;

  const int aNbNodes = theTrg->NbNodes();
  gp_XYZ aSum;
  for (int aNode = 1; aNode <= aNbNodes; ++aNode)
  {
    const gp_Pnt& aPnt = theTrg->Node(aNode);
    aSum += aPnt.XYZ();
    myBndBox.Add(Select3D_Vec3(aPnt.X(), aPnt.Y(), aPnt.Z()));
  }
  if (aNbNodes > 0)
    myCDG3D = gp_Pnt(aSum / Standard_Real(aNbNodes));

  // triangles referring to nodes that do not exist are left out
  auto validNodes = [aNbNodes, &theTrg](const int theTri, int theNodes[3]) {
    theTrg->Triangle(theTri).Get(theNodes[0], theNodes[1], theNodes[2]);
    for (int k = 0; k < 3; ++k)
      if (theNodes[k] < 1 || theNodes[k] > aNbNodes)
        return false;
    return true;
  };
  const int aNbTris = theTrg->NbTriangles();
  if (theIsInterior)
  {
    myPrimitives.reserve(size_t(aNbTris));
    for (int aTri = 1; aTri <= aNbTris; ++aTri)
    {
      int aNodes[3];
      if (validNodes(aTri, aNodes))
        myPrimitives.push_back(aTri);
    }
    return;
  }

  // free edges: used by exactly one triangle
  std::unordered_map<uint64_t, int> anEdgeUses;
  anEdgeUses.reserve(size_t(aNbTris) * 2);
  auto aKey = [](int theA, int theB) {
    if (theA > theB)
      std::swap(theA, theB);
    return (uint64_t(uint32_t(theA)) << 32) | uint32_t(theB);
  };
  for (int aTri = 1; aTri <= aNbTris; ++aTri)
  {
    int aNodes[3];
    if (!validNodes(aTri, aNodes))
      continue;
    for (int k = 0; k < 3; ++k)
      ++anEdgeUses[aKey(aNodes[k], aNodes[(k + 1) % 3])];
  }
  for (int aTri = 1; aTri <= aNbTris; ++aTri)
  {
    int aNodes[3];
    if (!validNodes(aTri, aNodes))
      continue;
    for (int k = 0; k < 3; ++k)
    {
      const int aN1 = aNodes[k], aN2 = aNodes[(k + 1) % 3];
      if (anEdgeUses[aKey(aN1, aN2)] != 1)
        continue;
      myPrimitives.push_back(Standard_Integer(myFreeEdges.size() / 2));
      myFreeEdges.push_back(aN1);
      myFreeEdges.push_back(aN2);
    }
  }
}

int Select3D_SensitiveTriangulation::nodesOf(const Standard_Integer theIdx, const gp_Pnt* theNodes[3]) const
{
  const Standard_Integer aPrim = myPrimitives[size_t(theIdx)];
  if (myIsInterior)
  {
    int aN1, aN2, aN3;
    myTriangul->Triangle(aPrim).Get(aN1, aN2, aN3);
    theNodes[0] = &myTriangul->Node(aN1);
    theNodes[1] = &myTriangul->Node(aN2);
    theNodes[2] = &myTriangul->Node(aN3);
    return 3;
  }
  theNodes[0] = &myTriangul->Node(myFreeEdges[size_t(aPrim) * 2]);
  theNodes[1] = &myTriangul->Node(myFreeEdges[size_t(aPrim) * 2 + 1]);
  return 2;
}

Select3D_BndBox3d Select3D_SensitiveTriangulation::Box(const Standard_Integer theIdx) const
{
  const gp_Pnt* aNodes[3];
  const int aNb = nodesOf(theIdx, aNodes);
  Select3D_BndBox3d aBox(Select3D_Vec3(aNodes[0]->X(), aNodes[0]->Y(), aNodes[0]->Z()));
  for (int i = 1; i < aNb; ++i)
    aBox.Add(Select3D_Vec3(aNodes[i]->X(), aNodes[i]->Y(), aNodes[i]->Z()));
  return aBox;
}

Standard_Real Select3D_SensitiveTriangulation::Center(const Standard_Integer theIdx,
                                                      const Standard_Integer theAxis) const
{
  const Select3D_BndBox3d aBox = Box(theIdx);
  return aBox.Center(theAxis < 0 || theAxis > 2 ? 2 : theAxis);
}

void Select3D_SensitiveTriangulation::Swap(const Standard_Integer theIdx1, const Standard_Integer theIdx2)
{
  std::swap(myPrimitives[size_t(theIdx1)], myPrimitives[size_t(theIdx2)]);
}

Select3D_BndBox3d Select3D_SensitiveTriangulation::BoundingBox()
{
  if (!myBndBox.IsValid() || myInitLocation.IsIdentity())
    return myBndBox;
  NCollection_Mat4<Standard_Real> aTrsf;
  myInitLocation.Transformation().GetMat4(aTrsf);
  return myBndBox.Transformed(aTrsf);
}

Standard_Boolean Select3D_SensitiveTriangulation::LastDetectedTriangle(Poly_Triangle& theTriangle) const
{
  const Standard_Integer anIndex = LastDetectedTriangleIndex();
  if (anIndex < 0)
    return Standard_False;
  theTriangle = myTriangul->Triangle(anIndex);
  return Standard_True;
}

Standard_Integer Select3D_SensitiveTriangulation::LastDetectedTriangleIndex() const
{
  if (!myIsInterior || myDetectedIdx < 0 || myDetectedIdx >= Size())
    return -1;
  return myPrimitives[size_t(myDetectedIdx)];
}

quorvane::handle<Select3D_SensitiveEntity> Select3D_SensitiveTriangulation::GetConnected()
{
  quorvane::handle<Select3D_SensitiveTriangulation> aCopy =
    new Select3D_SensitiveTriangulation(myOwnerId, myTriangul, myInitLocation, myIsInterior);
  aCopy->SetSensitivityFactor(mySFactor);
  return aCopy;
}

Standard_Boolean Select3D_SensitiveTriangulation::overlapsElement(SelectBasics_PickResult& thePickResult,
                                                                  SelectBasics_SelectingVolumeManager& theMgr,
                                                                  Standard_Integer theElemIdx, Standard_Boolean)
{
  const gp_Pnt* aNodes[3];
  if (nodesOf(theElemIdx, aNodes) == 3)
    return theMgr.Overlaps(*aNodes[0], *aNodes[1], *aNodes[2], Select3D_TOS_INTERIOR, thePickResult);
  return theMgr.Overlaps(*aNodes[0], *aNodes[1], thePickResult);
}

Standard_Boolean Select3D_SensitiveTriangulation::elementIsInside(SelectBasics_SelectingVolumeManager& theMgr,
                                                                  Standard_Integer theElemIdx,
                                                                  Standard_Boolean theIsFullInside)
{
  if (theIsFullInside)
    return Standard_True;
  const gp_Pnt* aNodes[3];
  const int aNb = nodesOf(theElemIdx, aNodes);
  for (int i = 0; i < aNb; ++i)
    if (!theMgr.Overlaps(*aNodes[i]))
      return Standard_False;
  return Standard_True;
}

Standard_Real Select3D_SensitiveTriangulation::distanceToCOG(SelectBasics_SelectingVolumeManager& theMgr)
{
  return theMgr.DistToGeometryCenter(myCDG3D);
}
