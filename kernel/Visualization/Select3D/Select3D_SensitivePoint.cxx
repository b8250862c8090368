#include <Select3D_SensitivePoint.hxx>

Select3D_SensitivePoint::Select3D_SensitivePoint(const quorvane::handle<SelectMgr_EntityOwner>& theOwnerId,
                                                 const gp_Pnt& thePoint)
: Select3D_SensitiveEntity(theOwnerId),
  myPoint(thePoint)
{
  // a point is drawn as a marker several pixels wide: it picks as wide
  SetSensitivityFactor(6);
}

Standard_Boolean Select3D_SensitivePoint::Matches(SelectBasics_SelectingVolumeManager& theMgr,
                                                  SelectBasics_PickResult& thePickResult)
{
  if (!theMgr.Overlaps(myPoint, thePickResult))
    return Standard_False;
  thePickResult.SetDistToGeomCenter(theMgr.DistToGeometryCenter(myPoint));
  return Standard_True;
}

quorvane::handle<Select3D_SensitiveEntity> Select3D_SensitivePoint::GetConnected()
{
  quorvane::handle<Select3D_SensitivePoint> aCopy = new Select3D_SensitivePoint(myOwnerId, myPoint);
  aCopy->SetSensitivityFactor(mySFactor);
  return aCopy;
}

Select3D_BndBox3d Select3D_SensitivePoint::BoundingBox()
{
  return Select3D_BndBox3d(Select3D_Vec3(myPoint.X(), myPoint.Y(), myPoint.Z()));
}
