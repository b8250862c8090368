#include <Select3D_SensitiveSegment.hxx>

Select3D_SensitiveSegment::Select3D_SensitiveSegment(const quorvane::handle<SelectMgr_EntityOwner>& theOwnerId,
                                                     const gp_Pnt& theFirstPnt, const gp_Pnt& theLastPnt)
: Select3D_SensitiveEntity(theOwnerId),
  myStart(theFirstPnt),
  myEnd(theLastPnt)
{
}

Standard_Boolean Select3D_SensitiveSegment::Matches(SelectBasics_SelectingVolumeManager& theMgr,
                                                    SelectBasics_PickResult& thePickResult)
{
  if (!theMgr.IsOverlapAllowed() && (!theMgr.Overlaps(myStart) || !theMgr.Overlaps(myEnd)))
    return Standard_False;
  if (!theMgr.Overlaps(myStart, myEnd, thePickResult))
    return Standard_False;
  thePickResult.SetDistToGeomCenter(theMgr.DistToGeometryCenter(CenterOfGeometry()));
  return Standard_True;
}

quorvane::handle<Select3D_SensitiveEntity> Select3D_SensitiveSegment::GetConnected()
{
  quorvane::handle<Select3D_SensitiveSegment> aCopy = new Select3D_SensitiveSegment(myOwnerId, myStart, myEnd);
  aCopy->SetSensitivityFactor(mySFactor);
  return aCopy;
}

Select3D_BndBox3d Select3D_SensitiveSegment::BoundingBox()
{
  Select3D_BndBox3d aBox(Select3D_Vec3(myStart.X(), myStart.Y(), myStart.Z()));
  aBox.Add(Select3D_Vec3(myEnd.X(), myEnd.Y(), myEnd.Z()));
  return aBox;
}
