#ifndef Select3D_SensitiveGroup_HeaderFile
#define Select3D_SensitiveGroup_HeaderFile

#include <Select3D_EntitySequence.hxx>
#include <Select3D_IndexedMapOfEntity.hxx>
#include <Select3D_SensitiveSet.hxx>

#include <vector>

//! A pickable set of sensitive entities sharing one owner, kept in a
//! hierarchy over their boxes. A point selection detects the nearest
//! entity. A rectangle or polyline selection takes the group when one entity
//! crosses it (overlap detection on) or when every entity lies inside (off);
//! with MustMatchAll, every entity must match in either case.
class Select3D_SensitiveGroup : public Select3D_SensitiveSet
{
public:
  Standard_EXPORT Select3D_SensitiveGroup(const quorvane::handle<SelectMgr_EntityOwner>& theOwnerId,
                                          const Standard_Boolean theIsMustMatchAll = Standard_True);
  Standard_EXPORT Select3D_SensitiveGroup(const quorvane::handle<SelectMgr_EntityOwner>& theOwnerId,
                                          Select3D_EntitySequence& theEntities,
                                          const Standard_Boolean theIsMustMatchAll = Standard_True);

  const Select3D_IndexedMapOfEntity& Entities() const { return myEntities; }
  //! Entity detected by the last point selection; null when none.
  Standard_EXPORT quorvane::handle<Select3D_SensitiveEntity> LastDetectedEntity() const;
  //! 1-based index in Entities() of that entity; -1 when none.
  Standard_EXPORT Standard_Integer LastDetectedEntityIndex() const;

  //! Adds the entities not in the group yet.
  Standard_EXPORT void Add(Select3D_EntitySequence& theEntities);
  Standard_EXPORT void Add(const quorvane::handle<Select3D_SensitiveEntity>& theSensitive);
  Standard_EXPORT void Remove(const quorvane::handle<Select3D_SensitiveEntity>& theSensitive);
  Standard_EXPORT Standard_Boolean IsIn(const quorvane::handle<Select3D_SensitiveEntity>& theSensitive) const;
  //! Empties the group; the owner stays.
  Standard_EXPORT void Clear() override;

  void SetMatchType(const Standard_Boolean theIsMustMatchAll) { myMustMatchAll = theIsMustMatchAll; }
  Standard_Boolean MustMatchAll() const { return myMustMatchAll; }

  //! Sets the owner of the group and of every entity in it.
  Standard_EXPORT void Set(const quorvane::handle<SelectMgr_EntityOwner>& theOwnerId) override;

  Standard_EXPORT Standard_Boolean Matches(SelectBasics_SelectingVolumeManager& theMgr,
                                           SelectBasics_PickResult& thePickResult) override;
  Standard_EXPORT quorvane::handle<Select3D_SensitiveEntity> GetConnected() override;
  //! Sum of the entities' counts.
  Standard_EXPORT Standard_Integer NbSubElements() const override;
  Standard_EXPORT Select3D_BndBox3d BoundingBox() override;
  Standard_EXPORT gp_Pnt CenterOfGeometry() const override;

  Standard_Integer Size() const override { return Standard_Integer(myBVHPrimIndexes.size()); }
  Standard_EXPORT Select3D_BndBox3d Box(const Standard_Integer theIdx) const override;
  Standard_EXPORT Standard_Real Center(const Standard_Integer theIdx, const Standard_Integer theAxis) const override;
  Standard_EXPORT void Swap(const Standard_Integer theIdx1, const Standard_Integer theIdx2) override;

protected:
  Standard_EXPORT Standard_Boolean overlapsElement(SelectBasics_PickResult& thePickResult,
                                                   SelectBasics_SelectingVolumeManager& theMgr,
                                                   Standard_Integer theElemIdx,
                                                   Standard_Boolean theIsFullInside) override;
  Standard_EXPORT Standard_Boolean elementIsInside(SelectBasics_SelectingVolumeManager& theMgr,
                                                   Standard_Integer theElemIdx,
                                                   Standard_Boolean theIsFullInside) override;
  Standard_EXPORT Standard_Real distanceToCOG(SelectBasics_SelectingVolumeManager& theMgr) override;

private:
  //! Entity at hierarchy position theIdx.
  const quorvane::handle<Select3D_SensitiveEntity>& entity(const Standard_Integer theIdx) const
  {
    return myEntities.FindKey(myBVHPrimIndexes[size_t(theIdx)]);
  }
  void resetPrimitives();

private:
  Select3D_IndexedMapOfEntity myEntities;
  std::vector<Standard_Integer> myBVHPrimIndexes; //!< hierarchy position -> index in myEntities
  Standard_Boolean myMustMatchAll;

public:
  QRV_DEFINE_RTTI(Select3D_SensitiveGroup, Select3D_SensitiveSet)
};

#endif
