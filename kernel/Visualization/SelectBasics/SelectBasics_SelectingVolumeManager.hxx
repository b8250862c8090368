#ifndef SelectBasics_SelectingVolumeManager_HeaderFile
#define SelectBasics_SelectingVolumeManager_HeaderFile

#include <SelectBasics_PickResult.hxx>
#include <Select3D_TypeOfSensitivity.hxx>
#include <SelectMgr_SelectionType.hxx>
#include <SelectMgr_VectorTypes.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt2d.hxx>

//! What a sensitive entity asks of the selecting volume (the region of
//! space under a picked pixel, rectangle or polyline): overlap tests against
//! its primitives, returning the depth of the hit, and inclusion tests for
//! selections that ask for whole entities.
//!
//! Depths are distances along the picking ray from the near plane, in world
//! units, whatever transformation the volume has been moved into.
class SelectBasics_SelectingVolumeManager
{
public:
  SelectBasics_SelectingVolumeManager() {}
  virtual ~SelectBasics_SelectingVolumeManager() {}

  virtual SelectMgr_SelectionType GetActiveSelectionType() const = 0;

  //! Box [theBoxMin, theBoxMax] against the volume; fills the depth of the hit.
  virtual Standard_Boolean Overlaps(const SelectMgr_Vec3& theBoxMin, const SelectMgr_Vec3& theBoxMax,
                                    SelectBasics_PickResult& thePickResult) const = 0;
  //! Quick box test for hierarchy nodes: may answer true for a box that only
  //! comes near the volume, never false for one that overlaps it. When
  //! theInside is given it tells whether the box lies wholly inside.
  virtual Standard_Boolean Overlaps(const SelectMgr_Vec3& theBoxMin, const SelectMgr_Vec3& theBoxMax,
                                    Standard_Boolean* theInside = nullptr) const = 0;
  //! Point against the volume, with its depth.
  virtual Standard_Boolean Overlaps(const gp_Pnt& thePnt, SelectBasics_PickResult& thePickResult) const = 0;
  //! Point inclusion, without depth.
  virtual Standard_Boolean Overlaps(const gp_Pnt& thePnt) const = 0;
  //! Closed polygon (interior) or polyline (boundary) against the volume.
  virtual Standard_Boolean Overlaps(const TColgp_Array1OfPnt& theArrayOfPnts,
                                    const Select3D_TypeOfSensitivity theSensType,
                                    SelectBasics_PickResult& thePickResult) const = 0;
  //! Triangle (interior) or its outline (boundary) against the volume.
  virtual Standard_Boolean Overlaps(const gp_Pnt& thePnt1, const gp_Pnt& thePnt2, const gp_Pnt& thePnt3,
                                    const Select3D_TypeOfSensitivity theSensType,
                                    SelectBasics_PickResult& thePickResult) const = 0;
  //! Segment against the volume.
  virtual Standard_Boolean Overlaps(const gp_Pnt& thePnt1, const gp_Pnt& thePnt2,
                                    SelectBasics_PickResult& thePickResult) const = 0;

  //! Distance from theCOG to the picking ray.
  virtual Standard_Real DistToGeometryCenter(const gp_Pnt& theCOG) const = 0;
  //! The point of the picking ray at theDepth, in the volume's coordinates.
  virtual gp_Pnt DetectedPoint(const Standard_Real theDepth) const = 0;

  //! False when a rectangle or polyline selection asks for entities lying
  //! wholly inside; always true for a point selection.
  virtual Standard_Boolean IsOverlapAllowed() const = 0;

  //! Where the picking ray (through the middle of the volume) crosses the
  //! near and the far plane.
  virtual gp_Pnt GetNearPickedPnt() const = 0;
  virtual gp_Pnt GetFarPickedPnt() const = 0;
  virtual gp_Dir GetViewRayDirection() const = 0;
  //! True for a point selection, whose volume grows with the tolerance.
  virtual Standard_Boolean IsScalableActive() const = 0;
  //! Picked pixel of a point selection.
  virtual gp_Pnt2d GetMousePosition() const = 0;
};

#endif
