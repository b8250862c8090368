#ifndef VelkContext_HeaderFile
#define VelkContext_HeaderFile

#include <VelkCellManager.h>
#include <VelkContextBackgroundThread.h>
#include <VelkDefaultStyle.h>
#include <VelkPrsAttribs.h>
#include <VelkPrsContext.h>
#include <VelkUpdateFlags.h>

#include <AIS_InteractiveContext.hxx>
#include <Bnd_Box.hxx>
#include <NCollection_DataMap.hxx>
#include <NCollection_Map.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

#include <functional>

class CafShapeOwner;
class CafShapePrs;
class VelkDynamicsWorld;
class VelkView;

//! The application's interactive context. Beyond the kernel context it
//! groups document label owners into shared shape presentations, queues
//! per-object updates that one pass per frame applies, resolves the
//! automatic selection mode, and owns the physics world, the grid cells and
//! the worker that builds selection trees of large meshes.
class VelkContext : public AIS_InteractiveContext, public VelkPrsContext
{
  QRV_DEFINE_RTTI(VelkContext, AIS_InteractiveContext)
public:
  //! Starts the background worker; a null theStyle gets a new default style.
  explicit VelkContext(const quorvane::handle<V3d_Viewer>& theViewer,
                       const quorvane::handle<VelkDefaultStyle>& theStyle = quorvane::handle<VelkDefaultStyle>());
  ~VelkContext() override;

  //! Forgets everything of the current document.
  void ClearDocument();

  //! @name Replacing the shown document

  //! Sets every object of the context aside while the next document is
  //! presented beside them: owners displayed from now on never join the
  //! presentations set aside (grouping starts afresh), and the imported
  //! object count is kept for a way back. Nothing while one is on.
  void BeginReplacement();
  //! Ends the replacement. theToKeepNew: the objects set aside leave the
  //! context (their selection and detection with them), as ClearDocument
  //! would have removed them, and the cells nobody uses any more go.
  //! Otherwise the objects made since BeginReplacement leave it, and the
  //! ones set aside, their grouping and the imported object count (with the
  //! automatic selection mode) are as they were. Nothing while none is on.
  void EndReplacement(bool theToKeepNew);
  bool IsReplacing() const { return myIsReplacing; }

  //! @name Pending updates

  //! Merges theFlags into the object's entry.
  void PendingUpdateAdd(const quorvane::handle<AIS_InteractiveObject>& theObj, int theFlags) override;
  //! Drops the object's entry; true when there was one.
  bool PendingUpdateRemove(const quorvane::handle<AIS_InteractiveObject>& theObj);
  void PendingUpdateClear() { myPending.Clear(); }
  //! Flags waiting for theObj, 0 when none.
  int PendingUpdateFlags(const quorvane::handle<AIS_InteractiveObject>& theObj) const;
  int NbPendingUpdates() const { return myPending.Extent(); }
  //! Applies and drops every entry; never redraws.
  void PendingUpdatePerform();
  //! The same, asking theToStop before each entry: once it says so, the
  //! entries not applied stay queued and the result is false.
  bool PendingUpdatePerform(const std::function<bool()>& theToStop);

  //! @name Label owners

  //! Places a label owner into a shape presentation; other owners are ignored.
  void EntityDisplay(const quorvane::handle<SelectMgr_EntityOwner>& theOwner);
  //! Takes an owner out of its presentation, deselecting it first.
  void EntityRemove(const quorvane::handle<SelectMgr_EntityOwner>& theOwner);
  //! Shows or hides a label owner's node; its presentation catches up in the next pass.
  void SetEntityVisibility(const quorvane::handle<SelectMgr_EntityOwner>& theOwner, bool theIsVisible);

  //! The object as a shape presentation, null for any other object.
  static quorvane::handle<CafShapePrs> getShapePrs(const quorvane::handle<AIS_InteractiveObject>& theObj);

  //! @name Selection mode of label presentations

  //! Stores the requested mode and switches every shape presentation to the
  //! effective one (2 resolves to 3 after an import of exactly one object, else 1).
  void SetCafSelMode(int theMode);
  int CafSelModeRequested() const { return myCafSelModeRequested; }
  int CafSelMode() const { return myCafSelMode; }
  int NbImportedObjects() const { return myNbImportedObjects; }
  void SetNbImportedObjects(int theNb) { myNbImportedObjects = theNb; }

  //! @name Selection queries

  //! Selects or deselects one owner without redrawing; true when the
  //! selection changed. An auto-highlighted owner goes through the kernel's
  //! selection; others change the kernel selection directly and their
  //! presentation draws the highlight (queued). An empty owner raises
  //! Standard_ProgramError "Internal error: VelkContext::SetSelectedState()
  //! called with NO object"; an owner without presentation gives false.
  bool SetSelectedState(const quorvane::handle<SelectMgr_EntityOwner>& theOwner, bool theIsSelected);

  //! The picked point and picking ray (far minus near point) of theOwner
  //! in the last pick; false, leaving both unchanged, when it was not picked.
  bool SelectedPoint(gp_Pnt& thePoint, gp_Vec& theDirection,
                     const quorvane::handle<SelectMgr_EntityOwner>& theOwner) const;

  //! The first selected owner as a label owner with its located shape and,
  //! when it was under the last pick, its picked point and ray. False (owner
  //! null unless it is a label owner) for an empty selection, another kind
  //! of owner or a label without document label.
  bool SelectedCafOwner(quorvane::handle<CafShapeOwner>& theOwner, TopoDS_Shape& theShape,
                        gp_Pnt& thePoint, gp_Vec& theDirection) const;

  //! The box of the selected owners of finite objects (a label owner's own
  //! box, else the object's); void for no selection.
  Bnd_Box BndBoxSelected() const;

  //! Fits theView to the selection, or to everything when the view already
  //! shows the selection (within 1e-6 of its box diagonal) or nothing is
  //! selected (margin 0.01); repeated calls toggle. No redraw.
  void FitAllAuto(const quorvane::handle<VelkView>& theView);

  //! The rotation centre: the mean of the box corners of the detected and
  //! selected owners (objects without transform persistence) that project
  //! inside the view; with fewer than 3, the corners of the box of
  //! everything displayed are added; (0, 0, 0) for nothing at all.
  gp_Pnt GravityPoint(const quorvane::handle<V3d_View>& theView) const override;

  //! @name Presentation-wide

  //! Pushes changed default-style aspects to every synchronizable presentation; true when there was one.
  bool UpdateAspects();
  //! Rebuilds textures of every shape presentation; true when there was one.
  bool UpdateTextureMap();

  const quorvane::handle<VelkDynamicsWorld>& DynamicsWorld() const override { return myDynamicsWorld; }
  bool IsDynamicsEnabled() const { return myIsDynamicsEnabled; }
  //! Switches physics bodies of displayed presentations on or off in the next pass.
  void SetEnableDynamics(bool theToEnable);

  //! @name Options

  //! An owner with more triangles gets a presentation of its own ("maxTrisInPart"; -1 never groups).
  int MaxTrisInPart() const { return myMaxTrisInPart; }
  void SetMaxTrisInPart(int theNb) { myMaxTrisInPart = theNb; }
  //! A group presentation closes when it reaches this many triangles ("maxTrisInGroup").
  int MaxTrisInGroup() const { return myMaxTrisInGroup; }
  void SetMaxTrisInGroup(int theNb) { myMaxTrisInGroup = theNb; }
  //! Presentations placed into grid cells with local origins ("toUseCell3dLayers").
  bool ToUseCell3dLayers() const { return myToUseCells; }
  void SetUseCell3dLayers(bool theToUse) { myToUseCells = theToUse; }

  const quorvane::handle<VelkCellManager>& CellManager() const { return myCellManager; }
  VelkContextBackgroundThread& BackgroundThread() override { return myBgThread; }
  //! Whether the viewer's top layer was immediate at construction.
  bool IsTopLayerImmediate() const { return myIsTopLayerImmediate; }
  //! The presentations that still accept owners, by grouping key.
  int NbGroupPresentations() const { return myGroups.Extent(); }

protected:
  void entityDisplay(const quorvane::handle<CafShapeOwner>& theOwner);
  void entityRemove(const quorvane::handle<CafShapeOwner>& theOwner);
  void setEntityVisibility(const quorvane::handle<CafShapeOwner>& theOwner, bool theIsVisible);

  //! Drops thePrs from the group map when it is there under its key.
  void removeFromGroups(const quorvane::handle<CafShapePrs>& thePrs);
  //! Registers a new presentation hidden (status erased, default modes).
  void registerErased(const quorvane::handle<AIS_InteractiveObject>& thePrs);
  void applyVisibility(const quorvane::handle<CafShapePrs>& thePrs);
  //! Applies the flags of one pending entry.
  void applyPending(const quorvane::handle<AIS_InteractiveObject>& theObj, int theFlags);
  //! Takes theObjects out of the context, their queued updates and trees to build with them.
  void removeObjects(const AIS_ListOfInteractive& theObjects);

private:
  VelkContextBackgroundThread myBgThread;
  NCollection_DataMap<quorvane::handle<AIS_InteractiveObject>, int> myPending;
  quorvane::handle<VelkCellManager> myCellManager;
  bool myToUseCells = false;
  NCollection_DataMap<VelkPrsAttribs, quorvane::handle<CafShapePrs>, VelkPrsAttribs> myGroups;
  int myMaxTrisInPart = -1;
  int myMaxTrisInGroup = -1;
  bool myIsTopLayerImmediate = false;
  int myCafSelModeRequested = 2;
  int myCafSelMode = 2;
  int myNbImportedObjects = 0;
  quorvane::handle<VelkDynamicsWorld> myDynamicsWorld;
  bool myIsDynamicsEnabled = false;

  bool myIsReplacing = false;
  NCollection_Map<quorvane::handle<AIS_InteractiveObject>> mySetAside; //!< objects of the document being replaced
  NCollection_DataMap<VelkPrsAttribs, quorvane::handle<CafShapePrs>, VelkPrsAttribs> mySetAsideGroups;
  int mySetAsideNbImported = 0;
};

#endif
