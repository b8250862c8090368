#include <Select3D_SensitiveTriangle.hxx>

Select3D_SensitiveTriangle::Select3D_SensitiveTriangle(const quorvane::handle<SelectMgr_EntityOwner>& theOwnerId,
                                                       const gp_Pnt& thePnt0, const gp_Pnt& thePnt1,
                                                       const gp_Pnt& thePnt2, const Select3D_TypeOfSensitivity theType)
: Select3D_SensitiveEntity(theOwnerId),
  mySensType(theType)
{
  myPoints[0] = thePnt0;
  myPoints[1] = thePnt1;
  myPoints[2] = thePnt2;
  myCentroid = gp_Pnt((thePnt0.XYZ() + thePnt1.XYZ() + thePnt2.XYZ()) / 3.0);
}

Standard_Boolean Select3D_SensitiveTriangle::Matches(SelectBasics_SelectingVolumeManager& theMgr,
                                                     SelectBasics_PickResult& thePickResult)
{
  if (!theMgr.IsOverlapAllowed())
  {
    for (int i = 0; i < 3; ++i)
      if (!theMgr.Overlaps(myPoints[i]))
        return Standard_False;
  }
  if (!theMgr.Overlaps(myPoints[0], myPoints[1], myPoints[2], mySensType, thePickResult))
    return Standard_False;
  thePickResult.SetDistToGeomCenter(theMgr.DistToGeometryCenter(myCentroid));
  return Standard_True;
}

quorvane::handle<Select3D_SensitiveEntity> Select3D_SensitiveTriangle::GetConnected()
{
  quorvane::handle<Select3D_SensitiveTriangle> aCopy =
    new Select3D_SensitiveTriangle(myOwnerId, myPoints[0], myPoints[1], myPoints[2], mySensType);
  aCopy->SetSensitivityFactor(mySFactor);
  return aCopy;
}

Select3D_BndBox3d Select3D_SensitiveTriangle::BoundingBox()
{
  Select3D_BndBox3d aBox;
  for (int i = 0; i < 3; ++i)
    aBox.Add(Select3D_Vec3(myPoints[i].X(), myPoints[i].Y(), myPoints[i].Z()));
  return aBox;
}
