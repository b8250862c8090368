#include <Select3D_SensitivePoly.hxx>

#include <Standard_OutOfRange.hxx>

Select3D_SensitivePoly::Select3D_SensitivePoly(const quorvane::handle<SelectMgr_EntityOwner>& theOwnerId,
                                               const TColgp_Array1OfPnt& thePoints,
                                               const Standard_Boolean theIsBVHEnabled)
: Select3D_SensitiveSet(theOwnerId),
  myIsBVHEnabled(theIsBVHEnabled)
{
  myPolyg.reserve(size_t(thePoints.Length()));
  for (int i = thePoints.Lower(); i <= thePoints.Upper(); ++i)
    myPolyg.push_back(thePoints.Value(i));
  initSegments();
}

Select3D_SensitivePoly::Select3D_SensitivePoly(const quorvane::handle<SelectMgr_EntityOwner>& theOwnerId,
                                               const quorvane::handle<TColgp_HArray1OfPnt>& thePoints,
                                               const Standard_Boolean theIsBVHEnabled)
: Select3D_SensitiveSet(theOwnerId),
  myIsBVHEnabled(theIsBVHEnabled)
{
  if (!thePoints.IsNull())
  {
    myPolyg.reserve(size_t(thePoints->Length()));
    for (int i = thePoints->Lower(); i <= thePoints->Upper(); ++i)
      myPolyg.push_back(thePoints->Value(i));
  }
  initSegments();
}

void Select3D_SensitivePoly::initSegments()
{
  mySegmentIndexes.clear();
  myBndBox.Clear();
  gp_XYZ aSum;
  for (const gp_Pnt& aPnt : myPolyg)
  {
    aSum += aPnt.XYZ();
    myBndBox.Add(Select3D_Vec3(aPnt.X(), aPnt.Y(), aPnt.Z()));
  }
  myCOG = myPolyg.empty() ? gp_Pnt() : gp_Pnt(aSum / Standard_Real(myPolyg.size()));
  if (myPolyg.size() == 1)
    mySegmentIndexes.push_back(0); // a lone point is a segment of no length
  for (size_t i = 0; i + 1 < myPolyg.size(); ++i)
    mySegmentIndexes.push_back(Standard_Integer(i));
  MarkDirty();
}

void Select3D_SensitivePoly::Points3D(quorvane::handle<TColgp_HArray1OfPnt>& theHArrayOfPnt) const
{
  if (myPolyg.empty())
  {
    theHArrayOfPnt.Nullify();
    return;
  }
  theHArrayOfPnt = new TColgp_HArray1OfPnt(1, Standard_Integer(myPolyg.size()));
  for (size_t i = 0; i < myPolyg.size(); ++i)
    theHArrayOfPnt->SetValue(Standard_Integer(i) + 1, myPolyg[i]);
}

const gp_Pnt& Select3D_SensitivePoly::GetPoint3d(const Standard_Integer theIndex) const
{
  if (theIndex < 0 || theIndex >= Standard_Integer(myPolyg.size()))
    throw Standard_OutOfRange("Select3D_SensitivePoly::GetPoint3d");
  return myPolyg[size_t(theIndex)];
}

Standard_Boolean Select3D_SensitivePoly::Matches(SelectBasics_SelectingVolumeManager& theMgr,
                                                 SelectBasics_PickResult& thePickResult)
{
  if (myIsBVHEnabled)
    return matches(theMgr, thePickResult, Standard_True);

  // a short polyline is cheaper to test segment by segment than to keep a tree
  myDetectedIdx = -1;
  const bool isPointMode = theMgr.GetActiveSelectionType() == SelectMgr_SelectionType_Point;
  const bool isOverlapAllowed = theMgr.IsOverlapAllowed() != Standard_False;
  SelectBasics_PickResult aBest;
  for (int anIdx = 0; anIdx < Size(); ++anIdx)
  {
    if (!isOverlapAllowed && !elementIsInside(theMgr, anIdx, Standard_False))
      return Standard_False;
    SelectBasics_PickResult aResult;
    if (overlapsElement(aResult, theMgr, anIdx, Standard_False) && aResult.Depth() < aBest.Depth())
    {
      aBest = aResult;
      myDetectedIdx = anIdx;
      if (!isPointMode && isOverlapAllowed)
        break;
    }
  }
  if (myDetectedIdx < 0)
    return Standard_False;
  thePickResult = aBest;
  thePickResult.SetDistToGeomCenter(distanceToCOG(theMgr));
  return Standard_True;
}

quorvane::handle<Select3D_SensitiveEntity> Select3D_SensitivePoly::GetConnected()
{
  TColgp_Array1OfPnt aPnts(1, Max(Standard_Integer(myPolyg.size()), 1));
  for (size_t i = 0; i < myPolyg.size(); ++i)
    aPnts.SetValue(Standard_Integer(i) + 1, myPolyg[i]);
  quorvane::handle<Select3D_SensitivePoly> aCopy =
    myPolyg.empty() ? new Select3D_SensitivePoly(myOwnerId, quorvane::handle<TColgp_HArray1OfPnt>(), myIsBVHEnabled)
                    : new Select3D_SensitivePoly(myOwnerId, aPnts, myIsBVHEnabled);
  aCopy->SetSensitivityFactor(mySFactor);
  return aCopy;
}

Select3D_BndBox3d Select3D_SensitivePoly::Box(const Standard_Integer theIdx) const
{
  const size_t aFirst = size_t(mySegmentIndexes[size_t(theIdx)]);
  const gp_Pnt& aP1 = myPolyg[aFirst];
  const gp_Pnt& aP2 = myPolyg[Min(aFirst + 1, myPolyg.size() - 1)];
  Select3D_BndBox3d aBox(Select3D_Vec3(aP1.X(), aP1.Y(), aP1.Z()));
  aBox.Add(Select3D_Vec3(aP2.X(), aP2.Y(), aP2.Z()));
  return aBox;
}

Standard_Real Select3D_SensitivePoly::Center(const Standard_Integer theIdx, const Standard_Integer theAxis) const
{
  const size_t aFirst = size_t(mySegmentIndexes[size_t(theIdx)]);
  const gp_Pnt& aP1 = myPolyg[aFirst];
  const gp_Pnt& aP2 = myPolyg[Min(aFirst + 1, myPolyg.size() - 1)];
  const int anAxis = theAxis < 0 || theAxis > 2 ? 2 : theAxis;
  return (aP1.Coord(anAxis + 1) + aP2.Coord(anAxis + 1)) * 0.5;
}

void Select3D_SensitivePoly::Swap(const Standard_Integer theIdx1, const Standard_Integer theIdx2)
{
  std::swap(mySegmentIndexes[size_t(theIdx1)], mySegmentIndexes[size_t(theIdx2)]);
}

Standard_Boolean Select3D_SensitivePoly::overlapsElement(SelectBasics_PickResult& thePickResult,
                                                         SelectBasics_SelectingVolumeManager& theMgr,
                                                         Standard_Integer theElemIdx, Standard_Boolean)
{
  const size_t aFirst = size_t(mySegmentIndexes[size_t(theElemIdx)]);
  return theMgr.Overlaps(myPolyg[aFirst], myPolyg[Min(aFirst + 1, myPolyg.size() - 1)], thePickResult);
}

Standard_Boolean Select3D_SensitivePoly::elementIsInside(SelectBasics_SelectingVolumeManager& theMgr,
                                                         Standard_Integer theElemIdx,
                                                         Standard_Boolean theIsFullInside)
{
  if (theIsFullInside)
    return Standard_True;
  const size_t aFirst = size_t(mySegmentIndexes[size_t(theElemIdx)]);
  return theMgr.Overlaps(myPolyg[aFirst]) && theMgr.Overlaps(myPolyg[Min(aFirst + 1, myPolyg.size() - 1)]);
}

Standard_Real Select3D_SensitivePoly::distanceToCOG(SelectBasics_SelectingVolumeManager& theMgr)
{
  return theMgr.DistToGeometryCenter(myCOG);
}
