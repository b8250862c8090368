#ifndef SelectMgr_SelectingVolumeManager_HeaderFile
#define SelectMgr_SelectingVolumeManager_HeaderFile

#include <SelectBasics_SelectingVolumeManager.hxx>
#include <SelectMgr_BaseFrustum.hxx>
#include <SelectMgr_ViewClipRange.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

//! The selecting volume of one pick: a point (pixel with tolerance), a
//! rectangle or a polyline of the window, built from a camera and a window
//! size, and the tests the sensitive entities run against it.
//!
//! Usage: SetCamera, SetWindowSize (and SetPixelTolerance), then one of the
//! Init...SelectingVolume calls, then BuildSelectingVolume. The selector
//! moves the volume into each object's coordinates with ScaleAndTransform.
class SelectMgr_SelectingVolumeManager : public SelectBasics_SelectingVolumeManager
{
public:
  Standard_EXPORT SelectMgr_SelectingVolumeManager();

  //! Point selection at a window pixel.
  Standard_EXPORT void InitPointSelectingVolume(const gp_Pnt2d& thePoint);
  //! Rectangle selection between two opposite window corners.
  Standard_EXPORT void InitBoxSelectingVolume(const gp_Pnt2d& theMinPt, const gp_Pnt2d& theMaxPt);
  //! Polyline selection (closed) through window points.
  Standard_EXPORT void InitPolylineSelectingVolume(const TColgp_Array1OfPnt2d& thePoints);
  //! Builds the volume chosen by the last Init call; false when there is
  //! none, or no camera or window size.
  Standard_EXPORT Standard_Boolean BuildSelectingVolume();

  const quorvane::handle<SelectMgr_BaseFrustum>& ActiveVolume() const { return myActiveVolume; }
  Standard_EXPORT SelectMgr_SelectionType GetActiveSelectionType() const override;

  const quorvane::handle<Graphic3d_Camera>& Camera() const { return myCamera; }
  Standard_EXPORT void SetCamera(const quorvane::handle<Graphic3d_Camera>& theCamera);
  Standard_EXPORT void SetWindowSize(const Standard_Integer theWidth, const Standard_Integer theHeight);
  void WindowSize(Standard_Integer& theWidth, Standard_Integer& theHeight) const
  {
    theWidth = myWidth;
    theHeight = myHeight;
  }
  //! Half size in pixels of the square around a picked point.
  Standard_EXPORT void SetPixelTolerance(const Standard_Integer theTolerance);
  Standard_Integer PixelTolerance() const { return myPixelTolerance; }

  //! A copy whose volume is moved by theTrsf (world to object coordinates)
  //! and, for a point selection with theScaleFactor not negative, rebuilt
  //! with theScaleFactor pixels of tolerance. Called on the world volume.
  Standard_EXPORT SelectMgr_SelectingVolumeManager ScaleAndTransform(const Standard_Integer theScaleFactor,
                                                                    const gp_GTrsf& theTrsf) const;

  //! With false, rectangle and polyline selections take only entities
  //! lying wholly inside.
  void AllowOverlapDetection(const Standard_Boolean theIsToAllow) { myToAllowOverlap = theIsToAllow; }
  Standard_EXPORT Standard_Boolean IsOverlapAllowed() const override;

  //! Depths of the picking ray cut away by clipping planes; hits there are
  //! dropped (point selection only).
  const SelectMgr_ViewClipRange& ViewClipRanges() const { return myViewClipRange; }
  void SetViewClipRanges(const SelectMgr_ViewClipRange& theRange) { myViewClipRange = theRange; }

  Standard_EXPORT Standard_Boolean Overlaps(const SelectMgr_Vec3& theBoxMin, const SelectMgr_Vec3& theBoxMax,
                                            SelectBasics_PickResult& thePickResult) const override;
  Standard_EXPORT Standard_Boolean Overlaps(const SelectMgr_Vec3& theBoxMin, const SelectMgr_Vec3& theBoxMax,
                                            Standard_Boolean* theInside = nullptr) const override;
  Standard_EXPORT Standard_Boolean Overlaps(const gp_Pnt& thePnt,
                                            SelectBasics_PickResult& thePickResult) const override;
  Standard_EXPORT Standard_Boolean Overlaps(const gp_Pnt& thePnt) const override;
  Standard_EXPORT Standard_Boolean Overlaps(const TColgp_Array1OfPnt& theArrayOfPnts,
                                            const Select3D_TypeOfSensitivity theSensType,
                                            SelectBasics_PickResult& thePickResult) const override;
  Standard_EXPORT Standard_Boolean Overlaps(const gp_Pnt& thePnt1, const gp_Pnt& thePnt2, const gp_Pnt& thePnt3,
                                            const Select3D_TypeOfSensitivity theSensType,
                                            SelectBasics_PickResult& thePickResult) const override;
  Standard_EXPORT Standard_Boolean Overlaps(const gp_Pnt& thePnt1, const gp_Pnt& thePnt2,
                                            SelectBasics_PickResult& thePickResult) const override;

  Standard_EXPORT Standard_Real DistToGeometryCenter(const gp_Pnt& theCOG) const override;
  Standard_EXPORT gp_Pnt DetectedPoint(const Standard_Real theDepth) const override;
  Standard_EXPORT gp_Pnt GetNearPickedPnt() const override;
  Standard_EXPORT gp_Pnt GetFarPickedPnt() const override;
  Standard_EXPORT gp_Dir GetViewRayDirection() const override;
  Standard_EXPORT Standard_Boolean IsScalableActive() const override;
  Standard_EXPORT gp_Pnt2d GetMousePosition() const override;

private:
  //! A hit the clipping planes have not cut away.
  Standard_Boolean isKept(const Standard_Boolean theIsHit, const SelectBasics_PickResult& thePickResult) const
  {
    return theIsHit
        && (myViewClipRange.IsVoid() || GetActiveSelectionType() != SelectMgr_SelectionType_Point
            || !myViewClipRange.IsClipped(thePickResult.Depth()));
  }

private:
  quorvane::handle<SelectMgr_BaseFrustum> myActiveVolume;
  quorvane::handle<Graphic3d_Camera> myCamera;
  Standard_Integer myWidth;
  Standard_Integer myHeight;
  Standard_Integer myPixelTolerance;
  Standard_Boolean myToAllowOverlap;
  SelectMgr_ViewClipRange myViewClipRange;
};

#endif
