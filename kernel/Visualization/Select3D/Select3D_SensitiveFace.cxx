#include <Select3D_SensitiveFace.hxx>

namespace
{
  //! The outline closed by its first point, as the boundary polyline.
  TColgp_Array1OfPnt closedOutline(const TColgp_Array1OfPnt& thePoints)
  {
    const int aNb = thePoints.Length();
    const bool isClosed = aNb > 2 && thePoints.First().IsEqual(thePoints.Last(), 0.0);
    TColgp_Array1OfPnt aClosed(1, isClosed || aNb < 3 ? Max(aNb, 1) : aNb + 1);
    for (int i = 0; i < aNb; ++i)
      aClosed.SetValue(i + 1, thePoints.Value(thePoints.Lower() + i));
    if (!isClosed && aNb >= 3)
      aClosed.SetValue(aNb + 1, thePoints.First());
    return aClosed;
  }
}

Select3D_SensitiveFace::Select3D_SensitiveFace(const quorvane::handle<SelectMgr_EntityOwner>& theOwnerId,
                                               const TColgp_Array1OfPnt& thePoints,
                                               const Select3D_TypeOfSensitivity theType)
: Select3D_SensitiveEntity(theOwnerId),
  mySensType(theType),
  myPoints(thePoints)
{
  myOutline = thePoints.IsEmpty()
              ? new Select3D_SensitivePoly(theOwnerId, quorvane::handle<TColgp_HArray1OfPnt>())
              : new Select3D_SensitivePoly(theOwnerId, closedOutline(thePoints), thePoints.Length() > 8);
}

Select3D_SensitiveFace::Select3D_SensitiveFace(const quorvane::handle<SelectMgr_EntityOwner>& theOwnerId,
                                               const quorvane::handle<TColgp_HArray1OfPnt>& thePoints,
                                               const Select3D_TypeOfSensitivity theType)
: Select3D_SensitiveEntity(theOwnerId),
  mySensType(theType)
{
  if (!thePoints.IsNull() && !thePoints->IsEmpty())
    myPoints = thePoints->Array1();
  myOutline = myPoints.IsEmpty()
              ? new Select3D_SensitivePoly(theOwnerId, quorvane::handle<TColgp_HArray1OfPnt>())
              : new Select3D_SensitivePoly(theOwnerId, closedOutline(myPoints), myPoints.Length() > 8);
}

void Select3D_SensitiveFace::Set(const quorvane::handle<SelectMgr_EntityOwner>& theOwnerId)
{
  Select3D_SensitiveEntity::Set(theOwnerId);
  myOutline->Set(theOwnerId);
}

Standard_Boolean Select3D_SensitiveFace::Matches(SelectBasics_SelectingVolumeManager& theMgr,
                                                 SelectBasics_PickResult& thePickResult)
{
  if (myPoints.IsEmpty())
    return Standard_False;
  if (mySensType == Select3D_TOS_BOUNDARY || myPoints.Length() < 3)
    return myOutline->Matches(theMgr, thePickResult);

  if (!theMgr.IsOverlapAllowed())
  {
    for (int i = myPoints.Lower(); i <= myPoints.Upper(); ++i)
      if (!theMgr.Overlaps(myPoints.Value(i)))
        return Standard_False;
  }
  if (!theMgr.Overlaps(myPoints, Select3D_TOS_INTERIOR, thePickResult))
    return Standard_False;
  thePickResult.SetDistToGeomCenter(theMgr.DistToGeometryCenter(CenterOfGeometry()));
  return Standard_True;
}

quorvane::handle<Select3D_SensitiveEntity> Select3D_SensitiveFace::GetConnected()
{
  quorvane::handle<Select3D_SensitiveFace> aCopy = new Select3D_SensitiveFace(myOwnerId, myPoints, mySensType);
  aCopy->SetSensitivityFactor(mySFactor);
  return aCopy;
}
