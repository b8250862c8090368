#ifndef MeshSensitive_HeaderFile
#define MeshSensitive_HeaderFile

#include <MeshData_Data.h>

#include <Select3D_SensitiveSet.hxx>
#include <TColStd_HArray1OfInteger.hxx>
#include <TopLoc_Location.hxx>
#include <gp_GTrsf.hxx>

#include <atomic>

//! Pickable elements of one mesh container. The set holds only element
//! numbers; the tree of a large mesh may be built on a background thread,
//! and until it is complete the set answers picks from the mesh's box.
class MeshSensitive : public Select3D_SensitiveSet
{
  QRV_DEFINE_RTTI(MeshSensitive, Select3D_SensitiveSet)
public:
  MeshSensitive(const quorvane::handle<SelectMgr_EntityOwner>& theOwner,
                const quorvane::handle<MeshData_Data>& theMesh,
                const TopLoc_Location& theLocation);

  //! Builds the tree, then clears the pending flag. A pending set is built
  //! only on the context's background thread (VelkContextBackgroundThread); elsewhere the call returns at once.
  void BVH() override;

  Standard_Boolean Matches(SelectBasics_SelectingVolumeManager& theMgr, SelectBasics_PickResult& thePickResult) override;

  quorvane::handle<Select3D_SensitiveEntity> GetConnected() override;

  //! The mesh's current element count.
  Standard_Integer Size() const override { return myMesh->myElements.Length(); }
  Select3D_BndBox3d Box(const Standard_Integer theIdx) const override;
  Standard_Real Center(const Standard_Integer theIdx, const Standard_Integer theAxis) const override;
  void Swap(const Standard_Integer theIdx1, const Standard_Integer theIdx2) override;

  Standard_Integer NbSubElements() const override { return myMesh->myPositions.Length(); }
  Select3D_BndBox3d BoundingBox() override;
  gp_Pnt CenterOfGeometry() const override { return myCenter; }
  Standard_Boolean HasInitLocation() const override { return !myInitLocation.IsIdentity(); }
  gp_GTrsf InvInitLocation() const override { return myInvInitLocation; }

  void computeBoundingBox();

  const quorvane::handle<MeshData_Data>& Mesh() const { return myMesh; }

public:
  //! Set by the creator before queuing the set; the builder clears it (release)
  //! once the tree is complete, the picking thread reads it (acquire).
  std::atomic<bool> myIsBvhPending;

protected:
  Select3D_BndBox3d applyTransformation();

  Standard_Boolean overlapsElement(SelectBasics_PickResult& thePickResult, SelectBasics_SelectingVolumeManager& theMgr,
                                   Standard_Integer theElemIdx, Standard_Boolean theIsFullInside) override;
  Standard_Boolean elementIsInside(SelectBasics_SelectingVolumeManager& theMgr, Standard_Integer theElemIdx,
                                   Standard_Boolean theIsFullInside) override;
  Standard_Real distanceToCOG(SelectBasics_SelectingVolumeManager& theMgr) override;

private:
  //! Element at primitive position theIdx; Standard_OutOfRange outside the index array.
  const NCollection_Vec4<int>& element(const Standard_Integer theIdx) const;
  gp_Pnt node(const int theNode) const;

private:
  quorvane::handle<MeshData_Data> myMesh;
  TopLoc_Location myInitLocation;
  gp_Pnt myCenter;
  quorvane::handle<TColStd_HArray1OfInteger> myElemIndices;
  Select3D_BndBox3d myBndBox;
  gp_GTrsf myInvInitLocation;
};

#endif
