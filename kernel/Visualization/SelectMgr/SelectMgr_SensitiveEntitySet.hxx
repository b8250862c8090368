#ifndef SelectMgr_SensitiveEntitySet_HeaderFile
#define SelectMgr_SensitiveEntitySet_HeaderFile

#include <BVH_PrimitiveSet.hxx>
#include <SelectMgr_Selection.hxx>
#include <Select3D_BVHBuilder3d.hxx>

#include <unordered_map>
#include <vector>

//! The sensitive entities of one selection of an object, as primitives of a
//! hierarchy over their boxes (object coordinates). The selector walks it
//! to find the entities a selecting volume may hit.
class SelectMgr_SensitiveEntitySet : public BVH_PrimitiveSet<Standard_Real, 3>
{
public:
  Standard_EXPORT explicit SelectMgr_SensitiveEntitySet(const quorvane::handle<Select3D_BVHBuilder3d>& theBuilder);

  //! Adds the entities of theSelection (all of them, active or not).
  Standard_EXPORT void Append(const quorvane::handle<SelectMgr_Selection>& theSelection);
  Standard_EXPORT void Append(const quorvane::handle<SelectMgr_SensitiveEntity>& theEntity);
  Standard_EXPORT void Remove(const quorvane::handle<SelectMgr_Selection>& theSelection);
  Standard_EXPORT void Clear();

  int Size() const override { return int(myEntities.size()); }
  //! Box of entity theIndex; a box at the origin for an entity without extent.
  Standard_EXPORT BVH_Box<Standard_Real, 3> Box(const int theIndex) const override;
  BVH_Box<Standard_Real, 3> Box() const override { return BVH_PrimitiveSet<Standard_Real, 3>::Box(); }
  Standard_EXPORT Standard_Real Center(const int theIndex, const int theAxis) const override;
  Standard_EXPORT void Swap(const int theIndex1, const int theIndex2) override;

  const quorvane::handle<SelectMgr_SensitiveEntity>& GetSensitiveById(const int theIndex) const
  {
    return myEntities[size_t(theIndex)];
  }

  //! Largest pixel tolerance among the entities.
  Standard_EXPORT Standard_Integer MaxSensitivity() const;

private:
  std::vector<quorvane::handle<SelectMgr_SensitiveEntity>> myEntities;
  std::unordered_map<const SelectMgr_SensitiveEntity*, size_t> myIndices;

public:
  QRV_DEFINE_RTTI(SelectMgr_SensitiveEntitySet, BVH_PrimitiveSet3d)
};

#endif
