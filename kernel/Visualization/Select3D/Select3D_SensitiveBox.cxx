#include <Select3D_SensitiveBox.hxx>

Select3D_SensitiveBox::Select3D_SensitiveBox(const quorvane::handle<SelectMgr_EntityOwner>& theOwnerId,
                                             const Bnd_Box& theBox)
: Select3D_SensitiveEntity(theOwnerId)
{
  init(theBox);
}

Select3D_SensitiveBox::Select3D_SensitiveBox(const quorvane::handle<SelectMgr_EntityOwner>& theOwnerId,
                                             const Standard_Real theXMin, const Standard_Real theYMin,
                                             const Standard_Real theZMin, const Standard_Real theXMax,
                                             const Standard_Real theYMax, const Standard_Real theZMax)
: Select3D_SensitiveEntity(theOwnerId)
{
  Bnd_Box aBox;
  aBox.Update(theXMin, theYMin, theZMin, theXMax, theYMax, theZMax);
  init(aBox);
}

void Select3D_SensitiveBox::init(const Bnd_Box& theBox)
{
  myBox = theBox;
  myBndBox.Clear();
  if (theBox.IsVoid())
    return;
  const Bnd_Box aFinite = theBox.IsOpen() ? theBox.FinitePart() : theBox;
  if (aFinite.IsVoid())
    return;
  const gp_Pnt aMin = aFinite.CornerMin(), aMax = aFinite.CornerMax();
  myBndBox = Select3D_BndBox3d(Select3D_Vec3(aMin.X(), aMin.Y(), aMin.Z()), Select3D_Vec3(aMax.X(), aMax.Y(), aMax.Z()));
  myCenter = gp_Pnt((aMin.XYZ() + aMax.XYZ()) * 0.5);
}

Standard_Boolean Select3D_SensitiveBox::Matches(SelectBasics_SelectingVolumeManager& theMgr,
                                                SelectBasics_PickResult& thePickResult)
{
  if (!myBndBox.IsValid())
    return Standard_False;
  if (!theMgr.IsOverlapAllowed())
  {
    Standard_Boolean isInside = Standard_False;
    if (!theMgr.Overlaps(myBndBox.CornerMin(), myBndBox.CornerMax(), &isInside) || !isInside)
      return Standard_False;
  }
  if (!theMgr.Overlaps(myBndBox.CornerMin(), myBndBox.CornerMax(), thePickResult))
    return Standard_False;
  thePickResult.SetDistToGeomCenter(theMgr.DistToGeometryCenter(myCenter));
  return Standard_True;
}

quorvane::handle<Select3D_SensitiveEntity> Select3D_SensitiveBox::GetConnected()
{
  quorvane::handle<Select3D_SensitiveBox> aCopy = new Select3D_SensitiveBox(myOwnerId, myBox);
  aCopy->SetSensitivityFactor(mySFactor);
  return aCopy;
}
