#ifndef Select3D_SensitiveSet_HeaderFile
#define Select3D_SensitiveSet_HeaderFile

#include <BVH_PrimitiveSet.hxx>
#include <Select3D_BVHBuilder3d.hxx>
#include <Select3D_SensitiveEntity.hxx>

#include <mutex>

//! A sensitive entity made of many primitives (triangles, segments, points,
//! sub-entities) kept in a bounding volume hierarchy. A subclass tells the
//! hierarchy about its primitives (Size, Box, Center, Swap: primitives are
//! addressed by position, which the builder permutes) and tests one
//! primitive against the selecting volume (overlapsElement,
//! elementIsInside); this class builds the tree when it is first needed or
//! marked dirty, and walks it for every pick.
//!
//! A point selection keeps the nearest primitive (myDetectedIdx) and prunes
//! the nodes that lie wholly behind it; rectangle and polyline selections
//! stop at the first primitive that qualifies.
class Select3D_SensitiveSet : public Select3D_SensitiveEntity
{
public:
  //! Builder given to new sets: binned SAH, 4 primitives a leaf, on every core.
  Standard_EXPORT static const quorvane::handle<Select3D_BVHBuilder3d>& DefaultBVHBuilder();
  Standard_EXPORT static void SetDefaultBVHBuilder(const quorvane::handle<Select3D_BVHBuilder3d>& theBuilder);

public:
  Standard_EXPORT explicit Select3D_SensitiveSet(const quorvane::handle<SelectMgr_EntityOwner>& theOwnerId);

  //! Number of primitives.
  virtual Standard_Integer Size() const = 0;
  //! Box of the primitive at position theIdx, in the set's own coordinates.
  virtual Select3D_BndBox3d Box(const Standard_Integer theIdx) const = 0;
  //! Middle of that box on theAxis (0 x, 1 y, 2 z).
  virtual Standard_Real Center(const Standard_Integer theIdx, const Standard_Integer theAxis) const = 0;
  //! Exchanges the primitives at two positions.
  virtual void Swap(const Standard_Integer theIdx1, const Standard_Integer theIdx2) = 0;

  //! The tree walk with all primitives allowed to qualify alone.
  Standard_EXPORT Standard_Boolean Matches(SelectBasics_SelectingVolumeManager& theMgr,
                                           SelectBasics_PickResult& thePickResult) override;

  //! Builds the tree when it is outdated. Several threads may call it.
  Standard_EXPORT void BVH() override;

  Standard_Boolean ToBuildBVH() const override { return Standard_True; }

  //! Marks the tree outdated: it is rebuilt when next needed.
  void MarkDirty() { myContent.MarkDirty(); }
  //! Whether the tree is outdated.
  Standard_Boolean IsDirty() const { return myContent.IsDirty(); }

  //! The tree as last built (not rebuilt by this call).
  const quorvane::handle<BVH_Tree<Standard_Real, 3>>& GetBVHTree() const { return myBVH; }

  //! Replaces the builder of this set; the tree is rebuilt when next needed.
  Standard_EXPORT void SetBuilder(const quorvane::handle<Select3D_BVHBuilder3d>& theBuilder);

  //! Position of the primitive detected by the last point selection; -1 when none.
  Standard_Integer GetDetectedIdx() const { return myDetectedIdx; }

  //! Drops the owner and the tree.
  Standard_EXPORT void Clear() override;

protected:
  //! Walks the tree. With theToCheckAllInside, a rectangle or polyline
  //! selection without overlap detection matches only when every primitive
  //! lies inside; otherwise one qualifying primitive is enough.
  Standard_EXPORT Standard_Boolean matches(SelectBasics_SelectingVolumeManager& theMgr,
                                           SelectBasics_PickResult& thePickResult,
                                           Standard_Boolean theToCheckAllInside);

  //! Tests the primitive at theElemIdx, filling thePickResult's depth. With
  //! theIsFullInside the tree node holding it lies wholly inside the volume.
  virtual Standard_Boolean overlapsElement(SelectBasics_PickResult& thePickResult,
                                           SelectBasics_SelectingVolumeManager& theMgr,
                                           Standard_Integer theElemIdx, Standard_Boolean theIsFullInside) = 0;

  //! Whether the primitive at theElemIdx lies wholly inside the volume.
  virtual Standard_Boolean elementIsInside(SelectBasics_SelectingVolumeManager& theMgr, Standard_Integer theElemIdx,
                                           Standard_Boolean theIsFullInside) = 0;

  //! Distance from the picking ray to the set's centre of geometry.
  virtual Standard_Real distanceToCOG(SelectBasics_SelectingVolumeManager& theMgr) = 0;

private:
  //! Adapter that lets the hierarchy read and reorder this set's primitives.
  class BvhPrimitiveSet : public BVH_PrimitiveSet<Standard_Real, 3>
  {
  public:
    BvhPrimitiveSet() : mySensitiveSet(nullptr) {}
    void SetSensitiveSet(Select3D_SensitiveSet* theSet) { mySensitiveSet = theSet; }

    int Size() const override { return mySensitiveSet->Size(); }
    BVH_Box<Standard_Real, 3> Box(const int theIdx) const override { return mySensitiveSet->Box(theIdx); }
    BVH_Box<Standard_Real, 3> Box() const override { return BVH_PrimitiveSet<Standard_Real, 3>::Box(); }
    Standard_Real Center(const int theIdx, const int theAxis) const override
    {
      return mySensitiveSet->Center(theIdx, theAxis);
    }
    void Swap(const int theIdx1, const int theIdx2) override { mySensitiveSet->Swap(theIdx1, theIdx2); }

    //! Never owned by a handle: the set embeds it.
    void Delete() const override {}

  private:
    Select3D_SensitiveSet* mySensitiveSet;
  };

protected:
  Standard_Integer myDetectedIdx;

private:
  BvhPrimitiveSet myContent;
  quorvane::handle<BVH_Tree<Standard_Real, 3>> myBVH;
  std::mutex myBuildMutex;

public:
  QRV_DEFINE_RTTI(Select3D_SensitiveSet, Select3D_SensitiveEntity)
};

#endif
