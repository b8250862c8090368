#ifndef SelectMgr_ViewerSelector_HeaderFile
#define SelectMgr_ViewerSelector_HeaderFile

#include <Graphic3d_SequenceOfHClipPlane.hxx>
#include <NCollection_DataMap.hxx>
#include <SelectMgr_SelectableObjectSet.hxx>
#include <SelectMgr_SelectingVolumeManager.hxx>
#include <SelectMgr_SensitiveEntitySet.hxx>
#include <SelectMgr_SortCriterion.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

#include <memory>
#include <unordered_map>
#include <vector>

class SelectMgr_BVHThreadPool;
class V3d_View;

//! Picks the sensitive entities of the selectable objects loaded in it.
//! A pick builds the selecting volume from a camera and a window size, walks
//! the hierarchy of objects, then the hierarchy of entities of each active
//! selection, tests the entities in their own coordinates, keeps the best
//! hit per owner and sorts the owners: Z-layer, then depth (hits within
//! their pixel tolerance of each other count as equally deep), then owner
//! priority, then distance of the entity's centre to the picking ray.
//!
//! Window coordinates are pixels, x to the right and y down.
class SelectMgr_ViewerSelector : public Standard_Transient
{
public:
  Standard_EXPORT SelectMgr_ViewerSelector();
  Standard_EXPORT ~SelectMgr_ViewerSelector() override;

  //! Forgets every object and the picked results.
  Standard_EXPORT void Clear();

  //! @name objects and selections
public:
  Standard_EXPORT Standard_Boolean Contains(const quorvane::handle<SelectMgr_SelectableObject>& theObject) const;
  //! Registers theObject (no selection yet).
  Standard_EXPORT void AddSelectableObject(const quorvane::handle<SelectMgr_SelectableObject>& theObject);
  //! Registers theSelection of theObject (and theObject if needed).
  Standard_EXPORT void AddSelectionToObject(const quorvane::handle<SelectMgr_SelectableObject>& theObject,
                                            const quorvane::handle<SelectMgr_Selection>& theSelection);
  //! Unregisters theObject and all its selections.
  Standard_EXPORT void RemoveSelectableObject(const quorvane::handle<SelectMgr_SelectableObject>& theObject);
  Standard_EXPORT void RemoveSelectionOfObject(const quorvane::handle<SelectMgr_SelectableObject>& theObject,
                                               const quorvane::handle<SelectMgr_Selection>& theSelection);
  //! Puts theObject in the subset its transform persistence calls for.
  Standard_EXPORT void MoveSelectableObject(const quorvane::handle<SelectMgr_SelectableObject>& theObject);

  //! Marks the hierarchy of objects for a rebuild (objects moved, selections
  //! activated or changed); with theIsForce it is rebuilt at once for the
  //! last camera.
  Standard_EXPORT void RebuildObjectsTree(const Standard_Boolean theIsForce = Standard_False);
  //! Takes the entities of theObject's selections again (after they were
  //! recomputed or their hierarchies invalidated); with theIsForce the
  //! hierarchies are rebuilt at once.
  Standard_EXPORT void RebuildSensitivesTree(const quorvane::handle<SelectMgr_SelectableObject>& theObject,
                                             const Standard_Boolean theIsForce = Standard_False);

  //! Number of objects registered.
  Standard_Integer NbObjects() const { return mySelectableObjects.Size(); }

  //! @name picking
public:
  //! Pixel tolerance of point selection. A negative value goes back to the
  //! entities' own tolerances; otherwise every entity gets at least this
  //! tolerance.
  Standard_EXPORT void SetPixelTolerance(const Standard_Integer theTolerance);
  //! The pixel tolerance set, or the largest entity tolerance when none is set.
  Standard_EXPORT Standard_Integer PixelTolerance() const;

  //! With true, rectangle and polyline selections also take entities that
  //! only cross them; by default only entities wholly inside.
  void AllowOverlapDetection(const Standard_Boolean theIsToAllow) { myToAllowOverlap = theIsToAllow; }
  Standard_Boolean IsOverlapAllowed() const { return myToAllowOverlap; }

  //! Point selection at window pixel (theXPix, theYPix).
  Standard_EXPORT void Pick(const Standard_Integer theXPix, const Standard_Integer theYPix,
                            const quorvane::handle<Graphic3d_Camera>& theCamera, const Standard_Integer theWidth,
                            const Standard_Integer theHeight);
  //! Rectangle selection between two window corners.
  Standard_EXPORT void Pick(const Standard_Integer theXPMin, const Standard_Integer theYPMin,
                            const Standard_Integer theXPMax, const Standard_Integer theYPMax,
                            const quorvane::handle<Graphic3d_Camera>& theCamera, const Standard_Integer theWidth,
                            const Standard_Integer theHeight);
  //! Polyline selection through window points (closed implicitly).
  Standard_EXPORT void Pick(const TColgp_Array1OfPnt2d& thePolyline,
                            const quorvane::handle<Graphic3d_Camera>& theCamera, const Standard_Integer theWidth,
                            const Standard_Integer theHeight);

  //! Point selection in a view: its camera, window size, clipping planes
  //! and Z-layer order. A view without a window picks nothing.
  Standard_EXPORT void Pick(const Standard_Integer theXPix, const Standard_Integer theYPix,
                            const quorvane::handle<V3d_View>& theView);
  //! Rectangle selection in a view.
  Standard_EXPORT void Pick(const Standard_Integer theXPMin, const Standard_Integer theYPMin,
                            const Standard_Integer theXPMax, const Standard_Integer theYPMax,
                            const quorvane::handle<V3d_View>& theView);
  //! Polyline selection in a view.
  Standard_EXPORT void Pick(const TColgp_Array1OfPnt2d& thePolyline, const quorvane::handle<V3d_View>& theView);

  //! Clipping planes of the view that point selections respect (with the
  //! planes of each object); the view's own with the view picks.
  void SetViewClipPlanes(const quorvane::handle<Graphic3d_SequenceOfHClipPlane>& thePlanes)
  {
    myViewClipPlanes = thePlanes;
  }
  const quorvane::handle<Graphic3d_SequenceOfHClipPlane>& ViewClipPlanes() const { return myViewClipPlanes; }

  //! Tests the loaded objects against the volume of GetManager(), built by
  //! the caller, and sorts the results.
  Standard_EXPORT void TraverseSensitives();

  //! The selecting volume of the last pick.
  SelectMgr_SelectingVolumeManager& GetManager() { return mySelectingVolumeMgr; }
  const SelectMgr_SelectingVolumeManager& GetManager() const { return mySelectingVolumeMgr; }

  //! @name results
public:
  //! Number of owners detected by the last pick.
  Standard_Integer NbPicked() const { return Standard_Integer(mySortedIndexes.size()); }
  //! Owner of rank theRank (1 is the best); null outside 1..NbPicked().
  Standard_EXPORT quorvane::handle<SelectMgr_EntityOwner> Picked(const Standard_Integer theRank) const;
  //! Everything known of the result of rank theRank; Standard_OutOfRange outside.
  Standard_EXPORT const SelectMgr_SortCriterion& PickedData(const Standard_Integer theRank) const;
  //! Entity that detected the owner of rank theRank.
  const quorvane::handle<Select3D_SensitiveEntity>& PickedEntity(const Standard_Integer theRank) const
  {
    return PickedData(theRank).Entity;
  }
  //! World point detected for rank theRank.
  gp_Pnt PickedPoint(const Standard_Integer theRank) const { return PickedData(theRank).Point; }
  //! The best owner; null when nothing was picked.
  quorvane::handle<SelectMgr_EntityOwner> OnePicked() const { return Picked(1); }
  //! Forgets the results of the last pick.
  Standard_EXPORT void ClearPicked();
  //! Sorts the detected owners (done by every pick).
  Standard_EXPORT void SortResult();

  //! @name hierarchy building
public:
  //! With true, the hierarchies of new entities are built on background
  //! threads (theThreadsNum of them, at least one) as soon as they are
  //! loaded, so that the first pick does not wait for them.
  Standard_EXPORT void SetToPrebuildBVH(const Standard_Boolean theToPrebuild, const Standard_Integer theThreadsNum = -1);
  Standard_Boolean ToPrebuildBVH() const { return myToPrebuildBVH; }
  //! Hands theEntity's hierarchy to the background builders (built at once
  //! without them).
  Standard_EXPORT void QueueBVHBuild(const quorvane::handle<Select3D_SensitiveEntity>& theEntity);
  //! Waits until the queued hierarchies are built.
  Standard_EXPORT void WaitForBVHBuild();

  //! Builder of the hierarchies of entity sets.
  Standard_EXPORT void SetEntitySetBuilder(const quorvane::handle<Select3D_BVHBuilder3d>& theBuilder);
  const quorvane::handle<Select3D_BVHBuilder3d>& EntitySetBuilder() const { return myEntitySetBuilder; }

protected:
  //! Rank of a Z-layer for sorting: layers drawn over the depth of others
  //! rank higher. The order of the last view picked in, else that of the
  //! predefined layers.
  Standard_EXPORT virtual Standard_Integer zLayerPosition(const Graphic3d_ZLayerId theLayer) const;
  //! Takes the layer order of theView's viewer: a layer that clears the
  //! depth buffer starts a new rank.
  Standard_EXPORT void updateZLayers(const quorvane::handle<V3d_View>& theView);
  //! Window size, camera and planes of theView; false without a window.
  Standard_Boolean prepareView(const quorvane::handle<V3d_View>& theView, Standard_Integer& theWidth,
                               Standard_Integer& theHeight);
  //! Depths of the picking ray cut by the view's planes and theObject's,
  //! with those the volume already cuts.
  SelectMgr_ViewClipRange clipRangeOf(const quorvane::handle<SelectMgr_SelectableObject>& theObject) const;

  //! Tests the selections of one object.
  Standard_EXPORT void traverseObject(const quorvane::handle<SelectMgr_SelectableObject>& theObject,
                                      const SelectMgr_SelectingVolumeManager& theMgr,
                                      const quorvane::handle<Graphic3d_Camera>& theCamera,
                                      const Standard_Integer theWidth, const Standard_Integer theHeight);
  //! Tests one entity; keeps its hit.
  void checkOverlap(const quorvane::handle<Select3D_SensitiveEntity>& theEntity, const gp_GTrsf& theInvTrsf,
                    const Standard_Boolean theHasTrsf, const SelectMgr_SelectingVolumeManager& theObjMgr,
                    const Standard_Integer theObjTolerance, const Standard_Integer theZLayerPos);

  //! Pixel tolerance of one entity in a point selection.
  Standard_Integer entityTolerance(const quorvane::handle<Select3D_SensitiveEntity>& theEntity) const;

  //! Builds the volume and picks.
  void pickWith(const quorvane::handle<Graphic3d_Camera>& theCamera, const Standard_Integer theWidth,
                const Standard_Integer theHeight);

  //! Entity set of one selection, made on demand.
  quorvane::handle<SelectMgr_SensitiveEntitySet> entitySet(const SelectMgr_SelectableObject* theObject,
                                                          const quorvane::handle<SelectMgr_Selection>& theSelection);
  //! Marks the largest entity tolerance for a new scan by maxSensitivity().
  void updateMaxSensitivity();
  //! The largest entity tolerance loaded, scanned again after a change.
  Standard_Integer maxSensitivity() const;

protected:
  SelectMgr_SelectingVolumeManager mySelectingVolumeMgr;
  SelectMgr_SelectableObjectSet mySelectableObjects;
  //! Per object, per selection: the hierarchy of its entities.
  std::unordered_map<const SelectMgr_SelectableObject*,
                     std::vector<std::pair<quorvane::handle<SelectMgr_Selection>,
                                           quorvane::handle<SelectMgr_SensitiveEntitySet>>>>
    myMapOfObjectSensitives;
  quorvane::handle<Select3D_BVHBuilder3d> myEntitySetBuilder;

  //! Best hit per owner of the last pick, and their order.
  std::vector<SelectMgr_SortCriterion> myPicked;
  std::unordered_map<const SelectMgr_EntityOwner*, size_t> myPickedIndexOf;
  std::vector<size_t> mySortedIndexes;

  Standard_Integer myCustomTolerance; //!< -1 when not set
  mutable Standard_Integer myMaxSensitivity;          //!< largest entity tolerance loaded
  mutable Standard_Boolean myIsMaxSensitivityDirty;   //!< objects changed since the last scan
  Standard_Boolean myToAllowOverlap;

  quorvane::handle<Graphic3d_SequenceOfHClipPlane> myViewClipPlanes;
  NCollection_DataMap<Graphic3d_ZLayerId, Standard_Integer> myZLayerOrderMap;

  Standard_Boolean myToPrebuildBVH;
  std::unique_ptr<SelectMgr_BVHThreadPool> myBVHThreadPool;

public:
  QRV_DEFINE_RTTI(SelectMgr_ViewerSelector, Standard_Transient)
};

#endif
