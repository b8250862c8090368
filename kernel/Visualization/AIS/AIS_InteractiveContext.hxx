#ifndef AIS_InteractiveContext_HeaderFile
#define AIS_InteractiveContext_HeaderFile

#include <AIS_DataMapOfIOStatus.hxx>
#include <AIS_DisplayStatus.hxx>
#include <AIS_InteractiveObject.hxx>
#include <AIS_KindOfInteractive.hxx>
#include <AIS_ListOfInteractive.hxx>
#include <AIS_NArray1OfEntityOwner.hxx>
#include <AIS_NListOfEntityOwner.hxx>
#include <AIS_Selection.hxx>
#include <AIS_SelectionModesConcurrency.hxx>
#include <AIS_SelectionScheme.hxx>
#include <AIS_StatusOfDetection.hxx>
#include <AIS_StatusOfPick.hxx>
#include <Bnd_Box.hxx>
#include <Graphic3d_NameOfMaterial.hxx>
#include <Graphic3d_Vec2.hxx>
#include <Graphic3d_ZLayerId.hxx>
#include <Prs3d_Drawer.hxx>
#include <Prs3d_TypeOfHighlight.hxx>
#include <PrsMgr_PresentationManager.hxx>
#include <Quantity_Color.hxx>
#include <SelectMgr_SelectionManager.hxx>
#include <SelectMgr_ViewerSelector.hxx>
#include <TColStd_ListOfInteger.hxx>
#include <TColStd_SequenceOfInteger.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS_Shape.hxx>
#include <V3d_View.hxx>
#include <V3d_Viewer.hxx>
#include <Graphic3d_DisplayPriority.hxx>
#include <gp_Pnt.hxx>

class Graphic3d_MaterialAspect;
class Graphic3d_TransformPers;

//! The interactive context: the one entry through which objects are shown
//! in a viewer, hidden, highlighted, detected under the pointer and
//! selected. It keeps, per object, a global status (display mode, active
//! selection modes, highlight) in the object map; displays presentations
//! through its main presentation manager; computes and activates
//! selections through its selection manager; and picks through its main
//! viewer selector with the camera of a view.
//!
//! Nothing here draws: updating the viewer means asking the viewer to
//! redraw, which the graphic driver does (or not, headless).
class AIS_InteractiveContext : public Standard_Transient
{
  QRV_DEFINE_RTTI(AIS_InteractiveContext, Standard_Transient)
public:
  //! A context on the viewer, with a new default drawer, the default
  //! highlight styles and a new selection manager and selector.
  explicit AIS_InteractiveContext(const quorvane::handle<V3d_Viewer>& theViewer);
  ~AIS_InteractiveContext() override;

  //! @name Display, erase, remove

  //! Status of the object: None when the context does not know it.
  AIS_DisplayStatus DisplayStatus(const quorvane::handle<AIS_InteractiveObject>& theObj) const;

  //! The global status of a known object.
  Standard_Boolean Status(const quorvane::handle<AIS_InteractiveObject>& theObj,
                          quorvane::handle<AIS_GlobalStatus>& theStatus) const;

  //! Shows the object in its default modes (GetDefModes).
  void Display(const quorvane::handle<AIS_InteractiveObject>& theObj, const Standard_Boolean theToUpdateViewer);

  //! Shows the object in theDispMode with theSelectionMode active (-1: no
  //! mode). With theDispStatus Erased the object is only registered,
  //! hidden, with its selection loaded but not active. Raises
  //! Standard_ProgramError for an object of another context.
  void Display(const quorvane::handle<AIS_InteractiveObject>& theObj,
               const Standard_Integer theDispMode,
               const Standard_Integer theSelectionMode,
               const Standard_Boolean theToUpdateViewer,
               const AIS_DisplayStatus theDispStatus = AIS_DS_None);

  //! Registers the object, hidden, and computes (without activating) its
  //! selection in theSelMode (-1: its default mode).
  void Load(const quorvane::handle<AIS_InteractiveObject>& theObj, const Standard_Integer theSelMode = -1);

  //! Hides a displayed object: its presentations and highlights go, its
  //! owners leave the selection and detection, its selection modes are
  //! deactivated (and reactivated by the next Display).
  void Erase(const quorvane::handle<AIS_InteractiveObject>& theObj, const Standard_Boolean theToUpdateViewer);
  void EraseAll(const Standard_Boolean theToUpdateViewer);
  //! Shows every erased object again.
  void DisplayAll(const Standard_Boolean theToUpdateViewer);
  //! Erases the selected objects.
  void EraseSelected(const Standard_Boolean theToUpdateViewer);
  //! Shows the selected objects.
  void DisplaySelected(const Standard_Boolean theToUpdateViewer);

  //! Forgets the object: presentations, selections, status; its context is reset.
  void Remove(const quorvane::handle<AIS_InteractiveObject>& theObj, const Standard_Boolean theToUpdateViewer);
  void RemoveAll(const Standard_Boolean theToUpdateViewer);

  //! Recomputes the presentations (current mode or all modes) and the selections.
  void Redisplay(const quorvane::handle<AIS_InteractiveObject>& theObj,
                 const Standard_Boolean theToUpdateViewer,
                 const Standard_Boolean theAllModes = Standard_False);
  //! Redisplays every object of the kind and signature (-1: any).
  void Redisplay(const AIS_KindOfInteractive theKind,
                 const Standard_Integer theSignature,
                 const Standard_Boolean theToUpdateViewer);

  //! Recomputes the presentations only.
  void RecomputePrsOnly(const quorvane::handle<AIS_InteractiveObject>& theObj,
                        const Standard_Boolean theToUpdateViewer,
                        const Standard_Boolean theAllModes = Standard_False);
  //! Recomputes the selections only; active modes stay active.
  void RecomputeSelectionOnly(const quorvane::handle<AIS_InteractiveObject>& theObj);

  //! Recomputes the presentations marked for update and the selections marked outdated.
  void Update(const quorvane::handle<AIS_InteractiveObject>& theObj, const Standard_Boolean theToUpdateViewer);

  Standard_Boolean IsDisplayed(const quorvane::handle<AIS_InteractiveObject>& theObj) const;
  Standard_Boolean IsDisplayed(const quorvane::handle<AIS_InteractiveObject>& theObj,
                               const Standard_Integer theMode) const;

  //! Objects displayed, erased, or of a given status.
  void DisplayedObjects(AIS_ListOfInteractive& theList) const;
  void DisplayedObjects(const AIS_KindOfInteractive theKind,
                        const Standard_Integer theSign,
                        AIS_ListOfInteractive& theList) const;
  void ErasedObjects(AIS_ListOfInteractive& theList) const;
  void ObjectsByDisplayStatus(const AIS_DisplayStatus theStatus, AIS_ListOfInteractive& theList) const;
  //! Every known object of the kind (None: any) and signature (-1: any).
  void ObjectsInside(AIS_ListOfInteractive& theList,
                     const AIS_KindOfInteractive theKind = AIS_KindOfInteractive_None,
                     const Standard_Integer theSign = -1) const;
  //! The objects the context knows, with their status.
  const AIS_DataMapOfIOStatus& Objects() const { return myObjects; }

  //! @name Display modes and attributes

  //! The display mode of new objects without their own (default drawer).
  Standard_Integer DisplayMode() const { return myDefaultDrawer->DisplayMode(); }
  //! Sets the default display mode and switches every displayed object
  //! that has no mode of its own and accepts the new one.
  void SetDisplayMode(const Standard_Integer theMode, const Standard_Boolean theToUpdateViewer);
  //! Gives the object its own display mode and shows it in that mode.
  void SetDisplayMode(const quorvane::handle<AIS_InteractiveObject>& theObj,
                      const Standard_Integer theMode,
                      const Standard_Boolean theToUpdateViewer);
  void UnsetDisplayMode(const quorvane::handle<AIS_InteractiveObject>& theObj, const Standard_Boolean theToUpdateViewer);

  //! Default display, highlight and selection modes of an object.
  void GetDefModes(const quorvane::handle<AIS_InteractiveObject>& theObj,
                   Standard_Integer& theDispMode,
                   Standard_Integer& theHiMode,
                   Standard_Integer& theSelMode) const;

  void SetColor(const quorvane::handle<AIS_InteractiveObject>& theObj,
                const Quantity_Color& theColor,
                const Standard_Boolean theToUpdateViewer);
  void UnsetColor(const quorvane::handle<AIS_InteractiveObject>& theObj, const Standard_Boolean theToUpdateViewer);
  virtual void SetWidth(const quorvane::handle<AIS_InteractiveObject>& theObj,
                        const Standard_Real theWidth,
                        const Standard_Boolean theToUpdateViewer);
  virtual void UnsetWidth(const quorvane::handle<AIS_InteractiveObject>& theObj, const Standard_Boolean theToUpdateViewer);
  void SetMaterial(const quorvane::handle<AIS_InteractiveObject>& theObj,
                   const Graphic3d_MaterialAspect& theMaterial,
                   const Standard_Boolean theToUpdateViewer);
  void UnsetMaterial(const quorvane::handle<AIS_InteractiveObject>& theObj, const Standard_Boolean theToUpdateViewer);
  void SetTransparency(const quorvane::handle<AIS_InteractiveObject>& theObj,
                       const Standard_Real theValue,
                       const Standard_Boolean theToUpdateViewer);
  void UnsetTransparency(const quorvane::handle<AIS_InteractiveObject>& theObj, const Standard_Boolean theToUpdateViewer);

  //! Sets the object's local transformation; the selection follows.
  void SetLocation(const quorvane::handle<AIS_InteractiveObject>& theObj, const TopLoc_Location& theLocation);
  void ResetLocation(const quorvane::handle<AIS_InteractiveObject>& theObj);
  Standard_Boolean HasLocation(const quorvane::handle<AIS_InteractiveObject>& theObj) const;
  TopLoc_Location Location(const quorvane::handle<AIS_InteractiveObject>& theObj) const;

  //! Sets the transform persistence; the selection follows.
  void SetTransformPersistence(const quorvane::handle<AIS_InteractiveObject>& theObj,
                               const quorvane::handle<Graphic3d_TransformPers>& theTrsfPers);

  void SetZLayer(const quorvane::handle<AIS_InteractiveObject>& theObj, const Graphic3d_ZLayerId theLayerId);
  Graphic3d_ZLayerId GetZLayer(const quorvane::handle<AIS_InteractiveObject>& theObj) const;

  void SetDisplayPriority(const quorvane::handle<AIS_InteractiveObject>& theObj, const Graphic3d_DisplayPriority thePriority);

  //! Bounding box of the displayed objects (without infinite ones).
  Bnd_Box BoundingBoxOfDisplayed() const;

  //! Rotation centre for a view: the centre of the box of the displayed
  //! objects, the origin for an empty scene.
  virtual gp_Pnt GravityPoint(const quorvane::handle<V3d_View>& theView) const;

  //! @name Selection modes

  //! Activates (and computes when needed) a selection mode of a displayed
  //! object. With theIsForce the object need not be displayed.
  void Activate(const quorvane::handle<AIS_InteractiveObject>& theObj,
                const Standard_Integer theMode = 0,
                const Standard_Boolean theIsForce = Standard_False);
  //! Activates theMode on every displayed object.
  void Activate(const Standard_Integer theMode, const Standard_Boolean theIsForce = Standard_False);
  //! Deactivates every mode of the object.
  void Deactivate(const quorvane::handle<AIS_InteractiveObject>& theObj);
  void Deactivate(const quorvane::handle<AIS_InteractiveObject>& theObj, const Standard_Integer theMode);
  //! Deactivates theMode on every object.
  void Deactivate(const Standard_Integer theMode);
  //! Deactivates every mode of every object.
  void Deactivate();

  //! The active selection modes of the object.
  void ActivatedModes(const quorvane::handle<AIS_InteractiveObject>& theObj, TColStd_ListOfInteger& theList) const;

  //! Activates or deactivates theMode (-1 with false: all modes) following
  //! theConcurrency: Single deactivates every other mode, GlobalOrLocal
  //! keeps the object's global mode and its local modes apart, Multiple
  //! keeps the others. An object that is not displayed only records the
  //! change in its status unless theIsForce.
  void SetSelectionModeActive(const quorvane::handle<AIS_InteractiveObject>& theObj,
                              const Standard_Integer theMode,
                              const Standard_Boolean theIsActive,
                              const AIS_SelectionModesConcurrency theConcurrency = AIS_SelectionModesConcurrency_Multiple,
                              const Standard_Boolean theIsForce = Standard_False);

  //! Whether Display() activates the object's default selection mode.
  Standard_Boolean GetAutoActivateSelection() const { return myIsAutoActivateSelMode; }
  void SetAutoActivateSelection(const Standard_Boolean theIsAuto) { myIsAutoActivateSelMode = theIsAuto; }

  //! @name Detection

  //! Picks at pixel (theX, theY) of the view and highlights the nearest
  //! owner dynamically. The view must belong to the context's viewer.
  AIS_StatusOfDetection MoveTo(const Standard_Integer theX,
                               const Standard_Integer theY,
                               const quorvane::handle<V3d_View>& theView,
                               const Standard_Boolean theToRedrawOnUpdate);

  //! Forgets what was detected and removes its dynamic highlight; true
  //! when something was detected.
  Standard_Boolean ClearDetected(const Standard_Boolean theToRedrawImmediate = Standard_False);

  Standard_Boolean HasDetected() const { return !myLastPicked.IsNull(); }
  //! The owner detected by the last MoveTo (or the current one of the
  //! detected list).
  const quorvane::handle<SelectMgr_EntityOwner>& DetectedOwner() const { return myLastPicked; }
  //! The object of the detected owner.
  quorvane::handle<AIS_InteractiveObject> DetectedInteractive() const;
  Standard_Boolean HasNextDetected() const { return myCurDetected < myDetectedSeq.Length(); }
  //! Highlights the next detected owner (cycling); its rank, 0 when none.
  Standard_Integer HilightNextDetected(const quorvane::handle<V3d_View>& theView,
                                       const Standard_Boolean theToRedrawImmediate = Standard_True);
  Standard_Integer HilightPreviousDetected(const quorvane::handle<V3d_View>& theView,
                                           const Standard_Boolean theToRedrawImmediate = Standard_True);

  //! Iteration over all owners picked by the last MoveTo, nearest first.
  void InitDetected();
  Standard_Boolean MoreDetected() const;
  void NextDetected();
  quorvane::handle<SelectMgr_EntityOwner> DetectedCurrentOwner() const;

  //! Number of owners picked by the last MoveTo.
  Standard_Integer NbDetected() const { return myDetectedSeq.Length(); }

  //! @name Selection

  //! Applies theScheme to the owner detected by the last MoveTo.
  AIS_StatusOfPick SelectDetected(const AIS_SelectionScheme theScheme = AIS_SelectionScheme_Replace);
  //! Selects the detected owner alone (or clears without detection).
  AIS_StatusOfPick Select(const Standard_Boolean theToUpdateViewer);
  //! Toggles the detected owner in the selection.
  AIS_StatusOfPick ShiftSelect(const Standard_Boolean theToUpdateViewer);

  //! Selects what a pixel rectangle of the view covers, replacing the selection.
  AIS_StatusOfPick Select(const Standard_Integer theXPMin,
                          const Standard_Integer theYPMin,
                          const Standard_Integer theXPMax,
                          const Standard_Integer theYPMax,
                          const quorvane::handle<V3d_View>& theView,
                          const Standard_Boolean theToUpdateViewer);
  //! As above with XOR.
  AIS_StatusOfPick ShiftSelect(const Standard_Integer theXPMin,
                               const Standard_Integer theYPMin,
                               const Standard_Integer theXPMax,
                               const Standard_Integer theYPMax,
                               const quorvane::handle<V3d_View>& theView,
                               const Standard_Boolean theToUpdateViewer);
  //! Selects what a closed pixel polyline of the view covers, replacing the selection.
  AIS_StatusOfPick Select(const TColgp_Array1OfPnt2d& thePolyline,
                          const quorvane::handle<V3d_View>& theView,
                          const Standard_Boolean theToUpdateViewer);
  AIS_StatusOfPick ShiftSelect(const TColgp_Array1OfPnt2d& thePolyline,
                               const quorvane::handle<V3d_View>& theView,
                               const Standard_Boolean theToUpdateViewer);

  //! Rectangle selection with a scheme.
  AIS_StatusOfPick SelectRectangle(const Graphic3d_Vec2i& thePntMin,
                                   const Graphic3d_Vec2i& thePntMax,
                                   const quorvane::handle<V3d_View>& theView,
                                   const AIS_SelectionScheme theScheme = AIS_SelectionScheme_Replace);
  //! Polyline selection with a scheme.
  AIS_StatusOfPick SelectPolygon(const TColgp_Array1OfPnt2d& thePolyline,
                                 const quorvane::handle<V3d_View>& theView,
                                 const AIS_SelectionScheme theScheme = AIS_SelectionScheme_Replace);
  //! Point selection with a scheme.
  AIS_StatusOfPick SelectPoint(const Graphic3d_Vec2i& thePnt,
                               const quorvane::handle<V3d_View>& theView,
                               const AIS_SelectionScheme theScheme = AIS_SelectionScheme_Replace);

  //! Applies theScheme to a set of owners and updates their highlighting.
  AIS_StatusOfPick Select(const AIS_NArray1OfEntityOwner& theOwners, const AIS_SelectionScheme theScheme);

  //! Selects the object (its global owner) alone.
  void SetSelected(const quorvane::handle<AIS_InteractiveObject>& theObj, const Standard_Boolean theToUpdateViewer);
  //! Selects the owner alone.
  void SetSelected(const quorvane::handle<SelectMgr_EntityOwner>& theOwner, const Standard_Boolean theToUpdateViewer);
  //! Toggles the object's global owner in the selection.
  void AddOrRemoveSelected(const quorvane::handle<AIS_InteractiveObject>& theObj,
                           const Standard_Boolean theToUpdateViewer);
  //! Toggles the owner in the selection.
  void AddOrRemoveSelected(const quorvane::handle<SelectMgr_EntityOwner>& theOwner,
                           const Standard_Boolean theToUpdateViewer);

  //! Unhighlights and empties the selection.
  void ClearSelected(const Standard_Boolean theToUpdateViewer);

  //! Highlights every selected owner with the selection style.
  void HilightSelected(const Standard_Boolean theToUpdateViewer);
  //! Removes the highlighting of every selected owner (they stay selected).
  void UnhilightSelected(const Standard_Boolean theToUpdateViewer);
  //! Recomputes the selection highlight after objects changed.
  void UpdateSelected(const Standard_Boolean theToUpdateViewer);

  Standard_Boolean IsSelected(const quorvane::handle<AIS_InteractiveObject>& theObj) const;
  Standard_Boolean IsSelected(const quorvane::handle<SelectMgr_EntityOwner>& theOwner) const;

  //! Iteration over the selected owners in selection order.
  void InitSelected() { mySelection->Init(); }
  Standard_Boolean MoreSelected() const { return mySelection->More(); }
  void NextSelected() { mySelection->Next(); }
  Standard_Integer NbSelected() const { return mySelection->Extent(); }
  quorvane::handle<SelectMgr_EntityOwner> SelectedOwner() const;
  quorvane::handle<AIS_InteractiveObject> SelectedInteractive() const;
  Standard_Boolean HasSelectedShape() const;
  //! The shape of the current selected owner (a shape owner), with its location.
  TopoDS_Shape SelectedShape() const;
  //! The first selected owner.
  quorvane::handle<SelectMgr_EntityOwner> FirstSelectedObject() const;

  const quorvane::handle<AIS_Selection>& Selection() const { return mySelection; }
  void SetSelection(const quorvane::handle<AIS_Selection>& theSelection);

  //! Bounding box of the selected owners (objects in infinite state skipped).
  Bnd_Box BoundingBoxOfSelection(const quorvane::handle<V3d_View>& theView = quorvane::handle<V3d_View>()) const;
  //! Fits the view to the selection; nothing without one.
  void FitSelected(const quorvane::handle<V3d_View>& theView,
                   const Standard_Real theMargin = 0.01,
                   const Standard_Boolean theToUpdate = Standard_True);

  //! @name Highlighting

  //! Highlights the object as a whole with the style (null: the selection style).
  void HilightWithColor(const quorvane::handle<AIS_InteractiveObject>& theObj,
                        const quorvane::handle<Prs3d_Drawer>& theStyle,
                        const Standard_Boolean theToUpdateViewer);
  void Unhilight(const quorvane::handle<AIS_InteractiveObject>& theObj, const Standard_Boolean theToUpdateViewer);
  Standard_Boolean IsHilighted(const quorvane::handle<AIS_InteractiveObject>& theObj) const;
  Standard_Boolean IsHilighted(const quorvane::handle<SelectMgr_EntityOwner>& theOwner) const;
  //! The style of the whole-object highlight of theObj, when highlighted.
  Standard_Boolean HighlightStyle(const quorvane::handle<AIS_InteractiveObject>& theObj,
                                  quorvane::handle<Prs3d_Drawer>& theStyle) const;

  //! The style of a kind of highlight.
  const quorvane::handle<Prs3d_Drawer>& HighlightStyle(const Prs3d_TypeOfHighlight theType) const
  {
    return myStyles[theType];
  }
  void SetHighlightStyle(const Prs3d_TypeOfHighlight theType, const quorvane::handle<Prs3d_Drawer>& theStyle);
  //! The dynamic (detection) style.
  const quorvane::handle<Prs3d_Drawer>& HighlightStyle() const { return myStyles[Prs3d_TypeOfHighlight_Dynamic]; }
  //! Sets the dynamic style and the local dynamic style.
  void SetHighlightStyle(const quorvane::handle<Prs3d_Drawer>& theStyle);
  const quorvane::handle<Prs3d_Drawer>& SelectionStyle() const { return myStyles[Prs3d_TypeOfHighlight_Selected]; }
  //! Sets the selection style and the local selection style.
  void SetSelectionStyle(const quorvane::handle<Prs3d_Drawer>& theStyle);

  //! Whether detection and selection highlight automatically.
  Standard_Boolean AutomaticHilight() const { return myAutoHilight; }
  void SetAutomaticHilight(const Standard_Boolean theStatus) { myAutoHilight = theStatus; }
  //! Whether a detected owner that is already selected is highlighted dynamically.
  Standard_Boolean ToHilightSelected() const { return myToHilightSelected; }
  void SetToHilightSelected(const Standard_Boolean theToHilight) { myToHilightSelected = theToHilight; }

  //! @name Managers and settings

  const quorvane::handle<Prs3d_Drawer>& DefaultDrawer() const { return myDefaultDrawer; }
  //! Replaces the default drawer; the drawers of the known objects are linked to it.
  void SetDefaultDrawer(const quorvane::handle<Prs3d_Drawer>& theDrawer);

  const quorvane::handle<V3d_Viewer>& CurrentViewer() const { return myMainVwr; }
  const quorvane::handle<PrsMgr_PresentationManager>& MainPrsMgr() const { return myMainPM; }
  const quorvane::handle<SelectMgr_ViewerSelector>& MainSelector() const { return myMainSel; }
  const quorvane::handle<SelectMgr_SelectionManager>& SelectionManager() const { return mgrSelector; }
  //! The view of the last MoveTo or selection (may be null).
  quorvane::handle<V3d_View> LastActiveView() const;

  //! Redraws the viewer.
  void UpdateCurrentViewer();

  //! Pixel tolerance of picking.
  void SetPixelTolerance(const Standard_Integer thePrecision = 2);
  Standard_Integer PixelTolerance() const;

  //! Sensitivity of an object's selection mode.
  void SetSelectionSensitivity(const quorvane::handle<AIS_InteractiveObject>& theObj,
                               const Standard_Integer theMode,
                               const Standard_Integer theNewSensitivity);

protected:
  //! Highlights one owner with the selection style of its kind.
  void highlightSelected(const quorvane::handle<SelectMgr_EntityOwner>& theOwner);
  //! Highlights owners, grouping those of objects that draw their own selection.
  void highlightOwners(const AIS_NListOfEntityOwner& theOwners, const quorvane::handle<Prs3d_Drawer>& theStyle);
  //! Removes the highlighting of owners; objects that draw their own selection redraw it.
  void unhighlightOwners(const AIS_NListOfEntityOwner& theOwners, const Standard_Boolean theIsToHilightSubIntensity = Standard_False);
  //! Highlights the object's global owner (or the object) as a whole.
  void highlightGlobal(const quorvane::handle<AIS_InteractiveObject>& theObj,
                       const quorvane::handle<Prs3d_Drawer>& theStyle,
                       const Standard_Integer theDispMode);
  void unhighlightGlobal(const quorvane::handle<AIS_InteractiveObject>& theObj);
  //! Dynamic highlight of the detected owner, drawn as immediate presentations.
  void highlightWithColor(const quorvane::handle<SelectMgr_EntityOwner>& theOwner,
                          const quorvane::handle<V3d_Viewer>& theViewer = quorvane::handle<V3d_Viewer>());
  void clearDynamicHighlight() const;

  //! Style of dynamic or selection highlight for the owner.
  quorvane::handle<Prs3d_Drawer> getHiStyle(const quorvane::handle<AIS_InteractiveObject>& theObj,
                                            const quorvane::handle<SelectMgr_EntityOwner>& theOwner) const;
  quorvane::handle<Prs3d_Drawer> getSelStyle(const quorvane::handle<AIS_InteractiveObject>& theObj,
                                             const quorvane::handle<SelectMgr_EntityOwner>& theOwner) const;
  //! Display mode in which the object is highlighted with the style.
  Standard_Integer getHilightMode(const quorvane::handle<AIS_InteractiveObject>& theObj,
                                  const quorvane::handle<Prs3d_Drawer>& theStyle,
                                  const Standard_Integer theDispMode) const;

  //! Takes the object's owners out of the selection and detection.
  void clearObjectSelection(const quorvane::handle<AIS_InteractiveObject>& theObj);
  //! Hides the presentations of every display mode.
  void eraseAllModes(const quorvane::handle<AIS_InteractiveObject>& theObj);
  //! Removal of one object, without viewer update.
  void clearGlobal(const quorvane::handle<AIS_InteractiveObject>& theObj);
  //! Erasure of one object, without viewer update.
  void eraseGlobal(const quorvane::handle<AIS_InteractiveObject>& theObj);
  //! Sets this context to the object, refusing an object of another context.
  void setContextToObject(const quorvane::handle<AIS_InteractiveObject>& theObj);
  //! Shows the object's presentation in theMode, erasing the one of theOldMode.
  void switchDisplayMode(const quorvane::handle<AIS_InteractiveObject>& theObj,
                         const quorvane::handle<AIS_GlobalStatus>& theStatus,
                         const Standard_Integer theNewMode);
  //! Applies the picking result of the main selector to the selection.
  AIS_StatusOfPick selectPicked(const AIS_SelectionScheme theScheme);
  //! Status of pick from the current selection size.
  AIS_StatusOfPick pickStatus() const;
  //! Applies an attribute change to a known or new object of this context
  //! and brings its presentations up to date.
  template <class Change>
  void changeAttribute(const quorvane::handle<AIS_InteractiveObject>& theObj,
                       const Standard_Boolean theToUpdateViewer,
                       const Change& theChange)
  {
    if (theObj.IsNull())
      return;
    setContextToObject(theObj);
    theChange();
    applyAttributes(theObj, theToUpdateViewer);
  }
  //! Brings the presentations up to date after an attribute changed.
  void applyAttributes(const quorvane::handle<AIS_InteractiveObject>& theObj, const Standard_Boolean theToUpdateViewer);
  //! Redraws the viewer when asked.
  void updateViewer(const Standard_Boolean theToUpdate);

protected:
  AIS_DataMapOfIOStatus myObjects;                            //!< known objects and their status
  quorvane::handle<SelectMgr_SelectionManager> mgrSelector;   //!< selection manager
  quorvane::handle<PrsMgr_PresentationManager> myMainPM;      //!< main presentation manager
  quorvane::handle<V3d_Viewer> myMainVwr;                     //!< the viewer
  quorvane::handle<SelectMgr_ViewerSelector> myMainSel;       //!< main viewer selector
  V3d_View* myLastActiveView;                                 //!< view of the last pick (not counted)
  quorvane::handle<SelectMgr_EntityOwner> myLastPicked;       //!< detected owner
  quorvane::handle<AIS_Selection> mySelection;                //!< selected owners
  quorvane::handle<Prs3d_Drawer> myDefaultDrawer;             //!< default drawer of the objects
  quorvane::handle<Prs3d_Drawer> myStyles[Prs3d_TypeOfHighlight_NB]; //!< highlight styles
  TColStd_SequenceOfInteger myDetectedSeq;                    //!< ranks in the selector's picked list
  Standard_Integer myCurDetected;                             //!< current rank in myDetectedSeq (1-based, 0 none)
  Standard_Integer myCurHighlighted;                          //!< rank of the dynamically highlighted owner
  Standard_Boolean myToHilightSelected;
  Standard_Boolean myAutoHilight;
  Standard_Boolean myIsAutoActivateSelMode;
};

#endif
