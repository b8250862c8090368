#ifndef Select3D_SensitiveEntity_HeaderFile
#define Select3D_SensitiveEntity_HeaderFile

#include <SelectBasics_PickResult.hxx>
#include <SelectBasics_SelectingVolumeManager.hxx>
#include <SelectMgr_EntityOwner.hxx>
#include <Select3D_BndBox3d.hxx>
#include <gp_GTrsf.hxx>

//! Base of everything a pick can hit: a primitive (point, segment,
//! triangle, box ...) or a set of them, owned by an entity owner. Its tests
//! run in its own coordinates: when it has an initial location, the selector
//! moves the selecting volume by InvInitLocation() first. BoundingBox() is
//! given in the coordinates of the selectable object (initial location
//! applied).
class Select3D_SensitiveEntity : public Standard_Transient
{
public:
  //! The owner of what this entity detects.
  const quorvane::handle<SelectMgr_EntityOwner>& OwnerId() const { return myOwnerId; }
  //! Sets the owner.
  virtual void Set(const quorvane::handle<SelectMgr_EntityOwner>& theOwnerId) { myOwnerId = theOwnerId; }

  //! Tolerance of the entity in pixels (2 by default): a point selection
  //! picks it within that distance of the pointer.
  Standard_Integer SensitivityFactor() const { return mySFactor; }
  void SetSensitivityFactor(const Standard_Integer theNewSens) { mySFactor = theNewSens > 0 ? theNewSens : 0; }

  //! A copy of the entity for another object (same owner); null when the
  //! entity cannot be copied.
  virtual quorvane::handle<Select3D_SensitiveEntity> GetConnected() { return quorvane::handle<Select3D_SensitiveEntity>(); }

  //! Tests the entity against the selecting volume; on a hit fills
  //! thePickResult (depth, distance to the centre of geometry).
  virtual Standard_Boolean Matches(SelectBasics_SelectingVolumeManager& theMgr,
                                   SelectBasics_PickResult& thePickResult) = 0;

  //! Number of primitives (points, segments, triangles ...) of the entity.
  virtual Standard_Integer NbSubElements() const = 0;

  //! Box in the object's coordinates; invalid when the entity has no extent.
  virtual Select3D_BndBox3d BoundingBox() = 0;

  //! Centre of geometry, in the entity's own coordinates.
  virtual gp_Pnt CenterOfGeometry() const = 0;

  //! Builds the entity's own hierarchy, if it has one.
  virtual void BVH() {}

  //! Whether the entity has a hierarchy worth building before picking.
  virtual Standard_Boolean ToBuildBVH() const { return Standard_True; }

  //! Drops the owner.
  virtual void Clear() { Set(quorvane::handle<SelectMgr_EntityOwner>()); }

  //! True when the entity's coordinates differ from its object's.
  virtual Standard_Boolean HasInitLocation() const { return Standard_False; }
  //! Object to entity coordinates.
  virtual gp_GTrsf InvInitLocation() const { return gp_GTrsf(); }


protected:
  explicit Select3D_SensitiveEntity(const quorvane::handle<SelectMgr_EntityOwner>& theOwnerId)
  : myOwnerId(theOwnerId), mySFactor(2)
  {
  }

protected:
  quorvane::handle<SelectMgr_EntityOwner> myOwnerId;
  Standard_Integer mySFactor;

public:
  QRV_DEFINE_RTTI(Select3D_SensitiveEntity, Standard_Transient)
};

#endif
