#ifndef AIS_ViewController_HeaderFile
#define AIS_ViewController_HeaderFile

#include <AIS_AnimationCamera.hxx>
#include <AIS_DragAction.hxx>
#include <AIS_MouseGesture.hxx>
#include <AIS_NavigationMode.hxx>
#include <AIS_RotationMode.hxx>
#include <AIS_ViewInputBuffer.hxx>
#include <AIS_ViewInputBufferType.hxx>
#include <AIS_WalkDelta.hxx>
#include <Aspect_ScrollDelta.hxx>
#include <Aspect_TouchMap.hxx>
#include <Aspect_VKeySet.hxx>
#include <OSD_Timer.hxx>
#include <Standard_Mutex.hxx>
#include <Graphic3d_Vec3.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

class SelectMgr_EntityOwner;

class AIS_InteractiveContext;
class AIS_InteractiveObject;
class AIS_RubberBand;
class V3d_View;

//! Turns mouse, wheel, touch and key input into camera motion, dynamic
//! highlighting, selection and object dragging of one view.
//!
//! Two threads meet here. The thread that receives input (the GUI thread)
//! calls the Update..., Select..., touch and key operations, which only
//! record requests in the UI input buffer and answer whether a new frame
//! is needed. The drawing thread calls FlushViewEvents once per frame: the
//! UI buffer is copied to the GL buffer under a lock (the UI buffer starts
//! over) and, when asked, HandleViewEvents carries the requests out on the
//! view and the interactive context, calling back OnSelectionChanged,
//! OnObjectDragged and the other virtual operations. The GL buffer is
//! cleared by the caller (ChangeInputBuffer(GL).Reset()) after the frame.
//!
//! Mouse gestures come from a map of button and modifier combinations
//! (defaults: left rotates around the orbit centre, middle pans, right
//! zooms, Ctrl+left zooms, Shift+left pans, Alt+left selects with a
//! rectangle); a press and release without motion beyond a few pixels is
//! a click (UpdateMouseClick), two within the double-click interval a
//! double click. Shift with a selecting click or band toggles (XOR).
//!
//! Navigation keys (Aspect_VKey_Nav...) are held in the key set and turned
//! into a walk delta by FetchNavigationKeys: the seconds each key was held
//! since the last fetch, signed by direction, times the run ratio while
//! Shift is held (flight) and the crouch ratio while crouching.
class AIS_ViewController
{
public:
  AIS_ViewController();
  virtual ~AIS_ViewController();

  //! @name Input buffers

  const AIS_ViewInputBuffer& InputBuffer(AIS_ViewInputBufferType theType) const
  {
    return theType == AIS_ViewInputBufferType_UI ? myUI : myGL;
  }
  AIS_ViewInputBuffer& ChangeInputBuffer(AIS_ViewInputBufferType theType)
  {
    return theType == AIS_ViewInputBufferType_UI ? myUI : myGL;
  }

  //! @name Animations

  //! The animation that turns the camera (view orientation requests, view cube clicks).
  const quorvane::handle<AIS_AnimationCamera>& ViewAnimation() const { return myViewAnimation; }
  void SetViewAnimation(const quorvane::handle<AIS_AnimationCamera>& theAnimation) { myViewAnimation = theAnimation; }
  //! Stops the camera animation where it is.
  void AbortViewAnimation();

  //! An animation of objects advanced with each frame; paused while ToPauseObjectsAnimation.
  const quorvane::handle<AIS_Animation>& ObjectsAnimation() const { return myObjAnimation; }
  void SetObjectsAnimation(const quorvane::handle<AIS_Animation>& theAnimation) { myObjAnimation = theAnimation; }
  bool ToPauseObjectsAnimation() const { return myToPauseObjAnimation; }
  void SetPauseObjectsAnimation(bool theToPause) { myToPauseObjAnimation = theToPause; }

  //! @name Settings

  AIS_RotationMode RotationMode() const { return myRotationMode; }
  void SetRotationMode(AIS_RotationMode theMode) { myRotationMode = theMode; }

  AIS_NavigationMode NavigationMode() const { return myNavigationMode; }
  //! Switches the navigation mode; walk mode also stops a running thrust.
  virtual void SetNavigationMode(AIS_NavigationMode theMode);

  //! Factor of mouse motion in rotation and panning (1: one pixel moves the scene by one pixel).
  float MouseAcceleration() const { return myMouseAccel; }
  void SetMouseAcceleration(float theRatio) { myMouseAccel = theRatio; }
  //! Factor of orbit rotation speed.
  float OrbitAcceleration() const { return myOrbitAccel; }
  void SetOrbitAcceleration(float theRatio) { myOrbitAccel = theRatio; }

  //! Whether the anchor point is shown while panning and the centre while rotating.
  bool ToShowPanAnchorPoint() const { return myToShowPanAnchorPoint; }
  void SetShowPanAnchorPoint(bool theToShow) { myToShowPanAnchorPoint = theToShow; }
  bool ToShowRotateCenter() const { return myToShowRotateCenter; }
  void SetShowRotateCenter(bool theToShow) { myToShowRotateCenter = theToShow; }

  //! Orbit rotation keeps +Z up (no roll).
  bool ToLockOrbitZUp() const { return myToLockOrbitZUp; }
  void SetLockOrbitZUp(bool theToLock) { myToLockOrbitZUp = theToLock; }
  //! Two-finger twist turns the view about its direction.
  bool ToAllowTouchZRotation() const { return myToAllowTouchZRotation; }
  void SetAllowTouchZRotation(bool theToEnable) { myToAllowTouchZRotation = theToEnable; }
  bool ToAllowRotation() const { return myToAllowRotation; }
  void SetAllowRotation(bool theToEnable) { myToAllowRotation = theToEnable; }
  bool ToAllowPanning() const { return myToAllowPanning; }
  void SetAllowPanning(bool theToEnable) { myToAllowPanning = theToEnable; }
  bool ToAllowZooming() const { return myToAllowZooming; }
  void SetAllowZooming(bool theToEnable) { myToAllowZooming = theToEnable; }
  //! The wheel with Ctrl moves the stereo focus instead of zooming.
  bool ToAllowZFocus() const { return myToAllowZFocus; }
  void SetAllowZFocus(bool theToEnable) { myToAllowZFocus = theToEnable; }
  //! Dynamic highlighting under the cursor.
  bool ToAllowHighlight() const { return myToAllowHighlight; }
  void SetAllowHighlight(bool theToEnable) { myToAllowHighlight = theToEnable; }
  //! Dragging of a detected object that accepts it.
  bool ToAllowDragging() const { return myToAllowDragging; }
  void SetAllowDragging(bool theToEnable) { myToAllowDragging = theToEnable; }
  //! Zooming keeps the picked point under the cursor (in perspective too).
  bool ToStickToRayOnZoom() const { return myToStickToRayOnZoom; }
  void SetStickToRayOnZoom(bool theToEnable) { myToStickToRayOnZoom = theToEnable; }
  //! A rotation centre picked in empty space lies on the pick ray at the scene's depth.
  bool ToStickToRayOnRotation() const { return myToStickToRayOnRotation; }
  void SetStickToRayOnRotation(bool theToEnable) { myToStickToRayOnRotation = theToEnable; }
  //! Mouse up looks down in the first-person modes.
  bool ToInvertPitch() const { return myToInvertPitch; }
  void SetInvertPitch(bool theToInvert) { myToInvertPitch = theToInvert; }

  //! Walk speed in metres per second (walk mode).
  float WalkSpeedAbsolute() const { return myWalkSpeedAbsolute; }
  void SetWalkSpeedAbsolute(float theSpeed) { myWalkSpeedAbsolute = theSpeed; }
  //! Walk speed as a fraction of the scene size per second (orbit and flight).
  float WalkSpeedRelative() const { return myWalkSpeedRelative; }
  void SetWalkSpeedRelative(float theFactor) { myWalkSpeedRelative = theFactor; }
  //! Constant forward motion added in flight, as a fraction of the walk speed (0: none).
  float ThrustSpeed() const { return myThrustSpeed; }
  void SetThrustSpeed(float theSpeed) { myThrustSpeed = theSpeed; }

  //! Pixel of the last dynamic highlighting, (-1, -1) for none.
  bool HasPreviousMoveTo() const { return myPrevMoveTo != Graphic3d_Vec2i(-1); }
  const Graphic3d_Vec2i& PreviousMoveTo() const { return myPrevMoveTo; }
  //! Makes the next frame detect again even when the cursor did not move.
  void ResetPreviousMoveTo() { myPrevMoveTo = Graphic3d_Vec2i(-1); }

  //! Scale of the pixel thresholds of touch gestures (device pixels per logical pixel).
  float TouchToleranceScale() const { return myTouchToleranceScale; }
  void SetTouchToleranceScale(float theTolerance) { myTouchToleranceScale = theTolerance; }

  //! Seconds within which a second click is a double click.
  double MouseDoubleClickInterval() const { return myMouseDoubleClickInt; }
  void SetMouseDoubleClickInterval(double theSeconds) { myMouseDoubleClickInt = theSeconds; }

  //! Whether the frame being handled asked for another one (animations, held keys, physics).
  bool ToAskNextFrame() const { return myToAskNextFrame; }
  void SetAskNextFrame(bool theToAsk = true) { myToAskNextFrame = theToAsk; }

  //! The band drawn during rectangle and lasso selection.
  const quorvane::handle<AIS_RubberBand>& RubberBand() const { return myRubberBand; }
  //! Markers of the rotation centre and the pan anchor (any interactive objects; null: none).
  const quorvane::handle<AIS_InteractiveObject>& AnchorPointPrs1() const { return myAnchorPointPrs1; }
  const quorvane::handle<AIS_InteractiveObject>& AnchorPointPrs2() const { return myAnchorPointPrs2; }

  //! @name Keyboard

  //! Keys held down, shared with the drawing thread.
  const Aspect_VKeySet& Keys() const { return myKeys; }
  Aspect_VKeySet& ChangeKeys() { return myKeys; }

  virtual void KeyDown(Aspect_VKey theKey, double theTime, double thePressure = 1.0);
  virtual void KeyUp(Aspect_VKey theKey, double theTime);
  //! Maps an analogue axis on two keys (see Aspect_VKeySet::KeyFromAxis).
  virtual void KeyFromAxis(Aspect_VKey theNegative, Aspect_VKey thePositive, double theTime, double thePressure);

  //! The motion of the navigation keys since the previous fetch (see the class comment).
  AIS_WalkDelta FetchNavigationKeys(Standard_Real theCrouchRatio, Standard_Real theRunRatio);

  //! Seconds since the controller was made: the time stamp of key events.
  double EventTime() const { return myEventTimer.ElapsedTime(); }

  //! Forgets held keys and buttons, touches and gestures in progress
  //! (the application lost the focus).
  virtual void ResetViewInput();

  //! @name Mouse

  const AIS_MouseGestureMap& MouseGestureMap() const { return myMouseGestureMap; }
  AIS_MouseGestureMap& ChangeMouseGestureMap() { return myMouseGestureMap; }

  //! Buttons held now; starts, changes or ends the gesture of the map.
  //! theIsEmulated marks mouse events made from touch. True when a frame is needed.
  virtual bool UpdateMouseButtons(const Graphic3d_Vec2i& thePoint, Aspect_VKeyMouse theButtons,
                                  Aspect_VKeyFlags theModifiers, bool theIsEmulated);
  //! The cursor moved: advances the active gesture or asks for highlighting.
  virtual bool UpdateMousePosition(const Graphic3d_Vec2i& thePoint, Aspect_VKeyMouse theButtons,
                                   Aspect_VKeyFlags theModifiers, bool theIsEmulated);
  //! A wheel step: zoom (or stereo focus with Ctrl when allowed).
  virtual bool UpdateMouseScroll(const Aspect_ScrollDelta& theDelta);
  //! A click (no drag in between); the base selects at the point with the
  //! left button (toggling with Shift) and gives the click to a detected
  //! owner that handles clicks itself. False when nothing needs a frame.
  virtual bool UpdateMouseClick(const Graphic3d_Vec2i& thePoint, Aspect_VKeyMouse theButton,
                                Aspect_VKeyFlags theModifiers, bool theIsDoubleClick);

  bool PressMouseButton(const Graphic3d_Vec2i& thePoint, Aspect_VKeyMouse theButton,
                        Aspect_VKeyFlags theModifiers, bool theIsEmulated)
  {
    return UpdateMouseButtons(thePoint, myMousePressed | theButton, theModifiers, theIsEmulated);
  }
  bool ReleaseMouseButton(const Graphic3d_Vec2i& thePoint, Aspect_VKeyMouse theButton,
                          Aspect_VKeyFlags theModifiers, bool theIsEmulated)
  {
    return UpdateMouseButtons(thePoint, myMousePressed & ~theButton, theModifiers, theIsEmulated);
  }

  Aspect_VKeyMouse PressedMouseButtons() const { return myMousePressed; }
  Aspect_VKeyFlags LastMouseFlags() const { return myMouseModifiers; }
  const Graphic3d_Vec2i& LastMousePosition() const { return myMousePositionLast; }

  //! @name Requests

  //! Zoom by a scroll step at its point (the view centre without one).
  virtual bool UpdateZoom(const Aspect_ScrollDelta& theDelta);
  //! Turn about the view direction by an angle in radians.
  virtual bool UpdateZRotation(double theAngle);
  //! Look from a side (animated when the view animation has a duration), fitting the scene when asked.
  virtual void UpdateViewOrientation(V3d_TypeOfOrientation theOrientation, bool theToFitAll);
  //! Shows the rubber band between two pixels.
  virtual void UpdateRubberBand(const Graphic3d_Vec2i& thePntFrom, const Graphic3d_Vec2i& thePntTo);
  //! Adds a lasso point, or moves the last one.
  virtual void UpdatePolySelection(const Graphic3d_Vec2i& thePnt, bool theToAppend);
  //! Selects at a pixel; theIsXOR toggles instead of replacing.
  virtual void SelectInViewer(const Graphic3d_Vec2i& thePnt, bool theIsXOR = false);
  //! Selects with a rectangle (two points) or a lasso (more).
  virtual void SelectInViewer(const NCollection_Sequence<Graphic3d_Vec2i>& thePnts, bool theIsXOR = false);

  //! @name Touch

  bool HasTouchPoints() const { return !myTouchPoints.IsEmpty(); }
  const Aspect_TouchMap& TouchPoints() const { return myTouchPoints; }
  //! One finger pans, two pinch-zoom (and twist when allowed), a tap selects.
  virtual void AddTouchPoint(Standard_Size theId, const Graphic3d_Vec2d& thePnt, bool theClearBefore = false);
  //! True when the finger was known.
  virtual bool RemoveTouchPoint(Standard_Size theId, bool theClearSelectPnts = false);
  virtual void UpdateTouchPoint(Standard_Size theId, const Graphic3d_Vec2d& thePnt);

  //! @name Frame handling (drawing thread)

  //! Copies the UI buffer to the GL buffer and, with theToHandle, handles it.
  virtual void FlushViewEvents(const quorvane::handle<AIS_InteractiveContext>& theCtx,
                               const quorvane::handle<V3d_View>& theView, bool theToHandle = false);
  //! Carries out the GL buffer's requests: animations, navigation keys,
  //! camera gestures, highlighting, selection and dragging.
  virtual void HandleViewEvents(const quorvane::handle<AIS_InteractiveContext>& theCtx,
                                const quorvane::handle<V3d_View>& theView);

  //! Called after a selection changed.
  virtual void OnSelectionChanged(const quorvane::handle<AIS_InteractiveContext>& theCtx,
                                  const quorvane::handle<V3d_View>& theView)
  {
    (void)theCtx; (void)theView;
  }
  //! Called at each step of dragging the detected object; the base moves
  //! objects that handle dragging themselves (the manipulator).
  virtual void OnObjectDragged(const quorvane::handle<AIS_InteractiveContext>& theCtx,
                               const quorvane::handle<V3d_View>& theView, AIS_DragAction theAction);

  //! The centre of orbit rotation for the rotation mode.
  virtual gp_Pnt GravityPoint(const quorvane::handle<AIS_InteractiveContext>& theCtx,
                              const quorvane::handle<V3d_View>& theView);
  //! Fits the view to the selection when there is one, else to the scene.
  virtual void FitAllAuto(const quorvane::handle<AIS_InteractiveContext>& theCtx,
                          const quorvane::handle<V3d_View>& theView);
  //! Picks the 3D point under a pixel; with theToStickToPickRay a miss
  //! gives the point of the ray at the depth of the scene's centre. False when nothing fits.
  virtual bool PickPoint(gp_Pnt& thePnt, const quorvane::handle<AIS_InteractiveContext>& theCtx,
                         const quorvane::handle<V3d_View>& theView, const Graphic3d_Vec2i& theCursor,
                         bool theToStickToPickRay);

protected:
  //! Orientation keys (view from a side) of the key set.
  virtual void handleViewOrientationKeys(const quorvane::handle<AIS_InteractiveContext>& theCtx,
                                         const quorvane::handle<V3d_View>& theView);
  //! Navigation keys turned into a walk delta (FetchNavigationKeys with the mode's ratios).
  virtual AIS_WalkDelta handleNavigationKeys(const quorvane::handle<AIS_InteractiveContext>& theCtx,
                                             const quorvane::handle<V3d_View>& theView);
  //! Applies zoom, panning, rotations and the walk delta to the camera.
  virtual void handleCameraActions(const quorvane::handle<AIS_InteractiveContext>& theCtx,
                                   const quorvane::handle<V3d_View>& theView,
                                   const AIS_WalkDelta& theWalk);
  //! Dynamic highlighting at the move-to point of the GL buffer.
  virtual void handleMoveTo(const quorvane::handle<AIS_InteractiveContext>& theCtx,
                            const quorvane::handle<V3d_View>& theView);
  //! Detection at a pixel, skipped when the cursor has not moved since the last one.
  virtual void contextLazyMoveTo(const quorvane::handle<AIS_InteractiveContext>& theCtx,
                                 const quorvane::handle<V3d_View>& theView,
                                 const Graphic3d_Vec2i& thePnt);
  //! Redraws the view when the frame asked for it (animations running).
  virtual void handleViewRedraw(const quorvane::handle<AIS_InteractiveContext>& theCtx,
                                const quorvane::handle<V3d_View>& theView);

  virtual void handlePanning(const quorvane::handle<V3d_View>& theView);
  virtual void handleZRotate(const quorvane::handle<V3d_View>& theView);
  //! Zoom by a scroll step, keeping thePnt (when given) under the cursor.
  virtual void handleZoom(const quorvane::handle<V3d_View>& theView, const Aspect_ScrollDelta& theParams,
                          const gp_Pnt* thePnt);
  virtual void handleZFocusScroll(const quorvane::handle<V3d_View>& theView, const Aspect_ScrollDelta& theParams);
  //! Turns the camera around thePnt by the orbit gesture.
  virtual void handleOrbitRotation(const quorvane::handle<V3d_View>& theView, const gp_Pnt& thePnt,
                                   bool theToLockZUp);
  //! Turns the view direction around the eye by the gesture plus extra yaw and pitch.
  virtual void handleViewRotation(const quorvane::handle<V3d_View>& theView, double theYawExtra,
                                  double thePitchExtra, double theRoll, bool theToRestartOnIncrement);
  //! Shows or hides the rubber band and applies a finished rectangle or lasso selection.
  virtual void handleSelectionPoly(const quorvane::handle<AIS_InteractiveContext>& theCtx,
                                   const quorvane::handle<V3d_View>& theView);
  //! Applies a click selection and dragging of the detected object.
  virtual void handleSelectionPick(const quorvane::handle<AIS_InteractiveContext>& theCtx,
                                   const quorvane::handle<V3d_View>& theView);
  //! Highlighting and the start, motion and end of dragging.
  virtual void handleDynamicHighlight(const quorvane::handle<AIS_InteractiveContext>& theCtx,
                                      const quorvane::handle<V3d_View>& theView);

  //! Turns the touch points into panning, zoom and rotation requests of the UI buffer.
  void updateTouchGestures();
  //! Ends the active mouse gesture.
  void flushGestures();
  //! Shows a marker at the rotation centre or pan anchor.
  void showAnchorPoint(const quorvane::handle<AIS_InteractiveContext>& theCtx,
                       const quorvane::handle<AIS_InteractiveObject>& thePrs, const gp_Pnt& thePnt);

  //! Takes both anchor markers out of the context.
  void hideAnchorPoints(const quorvane::handle<AIS_InteractiveContext>& theCtx);
  //! The gesture of a button set with modifiers; Shift missing from the map
  //! turns a selecting gesture into an XOR one.
  AIS_MouseGesture findMouseGesture(Aspect_VKeyMouse theButtons, Aspect_VKeyFlags theModifiers, bool& theIsXOR) const;
  //! Starts the active gesture once the pointer left the click tolerance.
  void startMouseGesture(const Graphic3d_Vec2i& thePoint);
  //! Restarts the touch gesture for the fingers now down.
  void resetTouchGesture();
  //! The camera looking from theOrientation at the view's target, fitted to the scene when asked.
  quorvane::handle<Graphic3d_Camera> orientedCamera(const quorvane::handle<V3d_View>& theView,
                                                  V3d_TypeOfOrientation theOrientation, bool theToFitAll) const;
  //! Moves the camera to theCamera, through the view animation when it has a duration.
  void moveCameraTo(const quorvane::handle<V3d_View>& theView, const quorvane::handle<Graphic3d_Camera>& theCamera);
  //! Plays a camera animation a clicked view cube started in the view animation instead.
  void adoptViewCubeAnimation(const quorvane::handle<SelectMgr_EntityOwner>& theOwner);
  //! Advances the view animation; stops it once past its end. True while it runs.
  bool updateViewAnimation();

protected:
  AIS_ViewInputBuffer myUI;
  AIS_ViewInputBuffer myGL;
  Standard_Mutex myEventsLock; //!< guards myUI while it is filled or copied

  OSD_Timer myEventTimer;
  double myLastEventsTime; //!< event time of the previous navigation-key fetch
  bool myToAskNextFrame;

  quorvane::handle<AIS_AnimationCamera> myViewAnimation;
  quorvane::handle<AIS_Animation> myObjAnimation;
  bool myToPauseObjAnimation;

  AIS_RotationMode myRotationMode;
  AIS_NavigationMode myNavigationMode;
  float myMouseAccel;
  float myOrbitAccel;
  bool myToShowPanAnchorPoint;
  bool myToShowRotateCenter;
  bool myToLockOrbitZUp;
  bool myToInvertPitch;
  bool myToAllowTouchZRotation;
  bool myToAllowRotation;
  bool myToAllowPanning;
  bool myToAllowZooming;
  bool myToAllowZFocus;
  bool myToAllowHighlight;
  bool myToAllowDragging;
  bool myToStickToRayOnZoom;
  bool myToStickToRayOnRotation;
  float myWalkSpeedAbsolute;
  float myWalkSpeedRelative;
  float myThrustSpeed;

  // Drawing thread state.
  Graphic3d_Vec2i myPrevMoveTo;
  quorvane::handle<AIS_RubberBand> myRubberBand;
  quorvane::handle<AIS_InteractiveObject> myDragObject; //!< the object being dragged, null otherwise
  quorvane::handle<AIS_InteractiveObject> myAnchorPointPrs1;
  quorvane::handle<AIS_InteractiveObject> myAnchorPointPrs2;
  bool myIsSelectionApplied; //!< the GL buffer's selection points were used up
  double myOrientKeyTimes[4]; //!< down times of the orientation keys already handled
  quorvane::handle<Graphic3d_Camera> myCamStartOp; //!< the camera when the rotation gesture started
  gp_Pnt myPanPnt3d;       //!< the point kept under the cursor while panning
  gp_Pnt myRotatePnt3d;    //!< the centre of the running orbit rotation

  Aspect_VKeySet myKeys;

  // Thread that receives input.
  AIS_MouseGestureMap myMouseGestureMap;
  AIS_MouseGesture myMouseActiveGesture;
  bool myMouseGestureXOR;                //!< the selecting gesture toggles
  bool myMouseGestureStarted;            //!< the pointer left the click tolerance
  Standard_Real myMouseClickThreshold;   //!< pixels a press may move and still be a click
  Standard_Real myMouseDoubleClickInt;
  OSD_Timer myMouseClickTimer;
  Standard_Integer myMouseClickCounter;
  Graphic3d_Vec2i myMouseClickPoint;     //!< where the previous click was
  Aspect_VKeyMouse myMousePressed;
  Aspect_VKeyFlags myMouseModifiers;
  Graphic3d_Vec2i myMousePressPoint;
  Graphic3d_Vec2i myMousePositionLast;
  Graphic3d_Vec2i myMouseGesturePoint;   //!< the position the active gesture last consumed
  bool myMouseIsEmulated;                //!< the press came from touch

  float myTouchToleranceScale;
  float myTouchZRotationThreshold; //!< radians of twist before it counts
  float myTouchPanThresholdPx;
  float myTouchZoomThresholdPx;
  Aspect_TouchMap myTouchPoints;
  Graphic3d_Vec2d myStartPanCoord;   //!< centre of the fingers when the gesture started
  Graphic3d_Vec2d myTouchPanCoord;   //!< centre of the fingers the panning last consumed
  double myTouchStartDistance;       //!< between two fingers when the gesture started
  double myTouchPrevDistance;
  double myTouchStartAngle;
  double myTouchPrevAngle;
  bool myTouchIsTap;                 //!< one finger that has not moved yet
  bool myTouchIsPanning;
  bool myTouchIsZooming;
  bool myTouchIsTwisting;
};

#endif
