#include <SelectMgr_SelectingVolumeManager.hxx>

#include <SelectMgr_RectangularFrustum.hxx>
#include <SelectMgr_TriangularFrustumSet.hxx>

SelectMgr_SelectingVolumeManager::SelectMgr_SelectingVolumeManager()
: myWidth(0),
  myHeight(0),
  myPixelTolerance(2),
  myToAllowOverlap(Standard_False)
{
}

void SelectMgr_SelectingVolumeManager::InitPointSelectingVolume(const gp_Pnt2d& thePoint)
{
  quorvane::handle<SelectMgr_RectangularFrustum> aVolume = new SelectMgr_RectangularFrustum();
  aVolume->Init(thePoint);
  myActiveVolume = aVolume;
}

void SelectMgr_SelectingVolumeManager::InitBoxSelectingVolume(const gp_Pnt2d& theMinPt, const gp_Pnt2d& theMaxPt)
{
  quorvane::handle<SelectMgr_RectangularFrustum> aVolume = new SelectMgr_RectangularFrustum();
  aVolume->Init(theMinPt, theMaxPt);
  myActiveVolume = aVolume;
}

void SelectMgr_SelectingVolumeManager::InitPolylineSelectingVolume(const TColgp_Array1OfPnt2d& thePoints)
{
  quorvane::handle<SelectMgr_TriangularFrustumSet> aVolume = new SelectMgr_TriangularFrustumSet();
  aVolume->Init(thePoints);
  myActiveVolume = aVolume;
}

Standard_Boolean SelectMgr_SelectingVolumeManager::BuildSelectingVolume()
{
  if (myActiveVolume.IsNull())
    return Standard_False;
  myActiveVolume->SetCamera(myCamera);
  myActiveVolume->SetWindowSize(myWidth, myHeight);
  myActiveVolume->SetPixelTolerance(myPixelTolerance);
  return myActiveVolume->Build();
}

SelectMgr_SelectionType SelectMgr_SelectingVolumeManager::GetActiveSelectionType() const
{
  return myActiveVolume.IsNull() ? SelectMgr_SelectionType_Unknown : myActiveVolume->GetSelectionType();
}

void SelectMgr_SelectingVolumeManager::SetCamera(const quorvane::handle<Graphic3d_Camera>& theCamera)
{
  myCamera = theCamera;
}

void SelectMgr_SelectingVolumeManager::SetWindowSize(const Standard_Integer theWidth,
                                                     const Standard_Integer theHeight)
{
  myWidth = theWidth;
  myHeight = theHeight;
}

void SelectMgr_SelectingVolumeManager::SetPixelTolerance(const Standard_Integer theTolerance)
{
  myPixelTolerance = theTolerance;
}

SelectMgr_SelectingVolumeManager SelectMgr_SelectingVolumeManager::ScaleAndTransform(
  const Standard_Integer theScaleFactor, const gp_GTrsf& theTrsf) const
{
  SelectMgr_SelectingVolumeManager aMgr(*this);
  if (!myActiveVolume.IsNull())
  {
    aMgr.myActiveVolume = myActiveVolume->ScaleAndTransform(theScaleFactor, theTrsf);
    if (theScaleFactor >= 0 && IsScalableActive())
      aMgr.myPixelTolerance = theScaleFactor;
  }
  return aMgr;
}

Standard_Boolean SelectMgr_SelectingVolumeManager::IsOverlapAllowed() const
{
  return myToAllowOverlap || GetActiveSelectionType() == SelectMgr_SelectionType_Point;
}

Standard_Boolean SelectMgr_SelectingVolumeManager::Overlaps(const SelectMgr_Vec3& theBoxMin,
                                                            const SelectMgr_Vec3& theBoxMax,
                                                            SelectBasics_PickResult& thePickResult) const
{
  return !myActiveVolume.IsNull()
      && isKept(myActiveVolume->OverlapsBox(theBoxMin, theBoxMax, thePickResult), thePickResult);
}

Standard_Boolean SelectMgr_SelectingVolumeManager::Overlaps(const SelectMgr_Vec3& theBoxMin,
                                                            const SelectMgr_Vec3& theBoxMax,
                                                            Standard_Boolean* theInside) const
{
  return !myActiveVolume.IsNull() && myActiveVolume->OverlapsBox(theBoxMin, theBoxMax, theInside);
}

Standard_Boolean SelectMgr_SelectingVolumeManager::Overlaps(const gp_Pnt& thePnt,
                                                            SelectBasics_PickResult& thePickResult) const
{
  return !myActiveVolume.IsNull() && isKept(myActiveVolume->OverlapsPoint(thePnt, thePickResult), thePickResult);
}

Standard_Boolean SelectMgr_SelectingVolumeManager::Overlaps(const gp_Pnt& thePnt) const
{
  return !myActiveVolume.IsNull() && myActiveVolume->OverlapsPoint(thePnt);
}

Standard_Boolean SelectMgr_SelectingVolumeManager::Overlaps(const TColgp_Array1OfPnt& theArrayOfPnts,
                                                            const Select3D_TypeOfSensitivity theSensType,
                                                            SelectBasics_PickResult& thePickResult) const
{
  return !myActiveVolume.IsNull()
      && isKept(myActiveVolume->OverlapsPolygon(theArrayOfPnts, theSensType, thePickResult), thePickResult);
}

Standard_Boolean SelectMgr_SelectingVolumeManager::Overlaps(const gp_Pnt& thePnt1, const gp_Pnt& thePnt2,
                                                            const gp_Pnt& thePnt3,
                                                            const Select3D_TypeOfSensitivity theSensType,
                                                            SelectBasics_PickResult& thePickResult) const
{
  return !myActiveVolume.IsNull()
      && isKept(myActiveVolume->OverlapsTriangle(thePnt1, thePnt2, thePnt3, theSensType, thePickResult),
                thePickResult);
}

Standard_Boolean SelectMgr_SelectingVolumeManager::Overlaps(const gp_Pnt& thePnt1, const gp_Pnt& thePnt2,
                                                            SelectBasics_PickResult& thePickResult) const
{
  return !myActiveVolume.IsNull()
      && isKept(myActiveVolume->OverlapsSegment(thePnt1, thePnt2, thePickResult), thePickResult);
}

Standard_Real SelectMgr_SelectingVolumeManager::DistToGeometryCenter(const gp_Pnt& theCOG) const
{
  return myActiveVolume.IsNull() ? RealLast() : myActiveVolume->DistToGeometryCenter(theCOG);
}

gp_Pnt SelectMgr_SelectingVolumeManager::DetectedPoint(const Standard_Real theDepth) const
{
  return myActiveVolume.IsNull() ? gp_Pnt(RealLast(), RealLast(), RealLast())
                                 : myActiveVolume->DetectedPoint(theDepth);
}

gp_Pnt SelectMgr_SelectingVolumeManager::GetNearPickedPnt() const
{
  return myActiveVolume.IsNull() ? gp_Pnt(RealLast(), RealLast(), RealLast()) : myActiveVolume->GetNearPnt();
}

gp_Pnt SelectMgr_SelectingVolumeManager::GetFarPickedPnt() const
{
  return myActiveVolume.IsNull() ? gp_Pnt(RealLast(), RealLast(), RealLast()) : myActiveVolume->GetFarPnt();
}

gp_Dir SelectMgr_SelectingVolumeManager::GetViewRayDirection() const
{
  return myActiveVolume.IsNull() ? gp_Dir(0.0, 0.0, -1.0) : myActiveVolume->GetViewRayDirection();
}

Standard_Boolean SelectMgr_SelectingVolumeManager::IsScalableActive() const
{
  return GetActiveSelectionType() == SelectMgr_SelectionType_Point;
}

gp_Pnt2d SelectMgr_SelectingVolumeManager::GetMousePosition() const
{
  return myActiveVolume.IsNull() ? gp_Pnt2d(RealLast(), RealLast()) : myActiveVolume->GetMousePosition();
}
