#include <AIS_ViewController.hxx>

#include <AIS_InteractiveContext.hxx>
#include <AIS_Manipulator.hxx>
#include <AIS_Point.hxx>
#include <AIS_RubberBand.hxx>
#include <AIS_ViewCube.hxx>
#include <Geom_CartesianPoint.hxx>
#include <Graphic3d_CView.hxx>
#include <SelectMgr_ViewerSelector.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <V3d.hxx>
#include <V3d_View.hxx>

#include <algorithm>
#include <cmath>

namespace
{
  //! Scroll delta that doubles or halves the view: a wheel notch (15) zooms by about 1.19.
  const double THE_ZOOM_STEP = 60.0;
  //! Scroll delta per pixel of vertical mouse motion in the zoom gesture.
  const double THE_ZOOM_PER_PIXEL = 0.5;
  //! Radians per second a held look or roll key turns the view.
  const double THE_KEY_TURN_SPEED = 0.5;
  //! Pixels between two lasso points recorded while dragging.
  const int THE_LASSO_STEP_PX = 4;
  //! The view direction keeps this angle (radians) from the vertical when Z is kept up.
  const double THE_VERTICAL_GAP = 1.0 * M_PI / 180.0;

  //! Keys that look from a side (with Ctrl from the opposite side).
  struct OrientationKey
  {
    Aspect_VKey Key;
    V3d_TypeOfOrientation Orient;
    V3d_TypeOfOrientation OrientCtrl;
  };
  const OrientationKey THE_ORIENTATION_KEYS[4] = {
    {Aspect_VKey_Numpad1, V3d_Yneg, V3d_Ypos},
    {Aspect_VKey_Numpad3, V3d_Xpos, V3d_Xneg},
    {Aspect_VKey_Numpad7, V3d_Zpos, V3d_Zneg},
    {Aspect_VKey_Numpad0, V3d_XposYnegZpos, V3d_XnegYposZneg}};

  //! Window size of a view, at least one pixel each way.
  Graphic3d_Vec2i viewSize(const quorvane::handle<V3d_View>& theView)
  {
    Graphic3d_Vec2i aSize(1, 1);
    if (!theView->Window().IsNull())
      theView->Window()->Size(aSize.x(), aSize.y());
    return Graphic3d_Vec2i(std::max(aSize.x(), 1), std::max(aSize.y(), 1));
  }

  gp_Pnt boxCenter(const Bnd_Box& theBox)
  {
    return gp_Pnt((theBox.CornerMin().XYZ() + theBox.CornerMax().XYZ()) * 0.5);
  }

  //! Largest extent of the scene, a small positive size for an empty one.
  double sceneSize(const quorvane::handle<V3d_View>& theView)
  {
    const Bnd_Box aBox = theView->View()->MinMaxValues();
    if (aBox.IsVoid())
      return 0.001;
    const gp_XYZ aSize = aBox.CornerMax().XYZ() - aBox.CornerMin().XYZ();
    const double aMax = std::max(aSize.X(), std::max(aSize.Y(), aSize.Z()));
    return aMax > 0.0 && std::isfinite(aMax) ? aMax : 0.001;
  }

  //! Angle in (-pi, pi].
  double wrapAngle(double theAngle)
  {
    while (theAngle > M_PI)
      theAngle -= 2.0 * M_PI;
    while (theAngle <= -M_PI)
      theAngle += 2.0 * M_PI;
    return theAngle;
  }

  //! Starts a rotation request (orbit or view) at a pixel.
  template <class Rotation_t>
  void startRotation(Rotation_t& theRotation, const Graphic3d_Vec2d& thePnt)
  {
    theRotation.ToStart = true;
    theRotation.ToRotate = false;
    theRotation.PointStart = thePnt;
    theRotation.PointTo = thePnt;
  }

  //! Moves the pointer of a rotation request (orbit or view).
  template <class Rotation_t>
  void moveRotation(Rotation_t& theRotation, const Graphic3d_Vec2d& thePnt)
  {
    theRotation.ToRotate = true;
    theRotation.PointTo = thePnt;
  }

  //! Adds the rotation requested on the input thread to the drawing thread's.
  template <class Rotation_t>
  void mergeRotation(Rotation_t& theTo, const Rotation_t& theFrom)
  {
    if (theFrom.ToStart)
    {
      theTo.ToStart = true;
      theTo.PointStart = theFrom.PointStart;
      theTo.PointTo = theFrom.PointTo;
    }
    if (theFrom.ToRotate)
    {
      theTo.ToRotate = true;
      theTo.PointTo = theFrom.PointTo;
    }
  }

  //! A walk part from a pair of opposite keys: the seconds held, signed.
  AIS_WalkPart keyPair(Aspect_VKeySet& theKeys, Aspect_VKey thePositive, Aspect_VKey theNegative,
                       double theTime, bool& theIsDefined)
  {
    AIS_WalkPart aPart;
    double aDurPos = 0.0, aDurNeg = 0.0, aPressPos = 1.0, aPressNeg = 1.0;
    const bool hasPos = theKeys.HoldDuration(thePositive, theTime, aDurPos, aPressPos);
    const bool hasNeg = theKeys.HoldDuration(theNegative, theTime, aDurNeg, aPressNeg);
    if (!hasPos && !hasNeg)
      return aPart;
    theIsDefined = true;
    aPart.Value = (hasPos ? aDurPos : 0.0) - (hasNeg ? aDurNeg : 0.0);
    aPart.Pressure = std::max(hasPos ? aPressPos : 0.0, hasNeg ? aPressNeg : 0.0);
    aPart.Duration = std::max(aDurPos, aDurNeg);
    return aPart;
  }
}

AIS_ViewController::AIS_ViewController()
: myLastEventsTime(0.0),
  myToAskNextFrame(false),
  myViewAnimation(new AIS_AnimationCamera("AIS_ViewController_ViewAnimation", quorvane::handle<V3d_View>())),
  myToPauseObjAnimation(false),
  myRotationMode(AIS_RotationMode_BndBoxActive),
  myNavigationMode(AIS_NavigationMode_Orbit),
  myMouseAccel(1.0f),
  myOrbitAccel(1.0f),
  myToShowPanAnchorPoint(true),
  myToShowRotateCenter(true),
  myToLockOrbitZUp(false),
  myToInvertPitch(false),
  myToAllowTouchZRotation(false),
  myToAllowRotation(true),
  myToAllowPanning(true),
  myToAllowZooming(true),
  myToAllowZFocus(true),
  myToAllowHighlight(true),
  myToAllowDragging(true),
  myToStickToRayOnZoom(true),
  myToStickToRayOnRotation(true),
  myWalkSpeedAbsolute(1.5f),
  myWalkSpeedRelative(0.1f),
  myThrustSpeed(0.0f),
  myPrevMoveTo(-1),
  myRubberBand(new AIS_RubberBand(Quantity_NOC_WHITE, Aspect_TOL_SOLID, Quantity_NOC_WHITE, 0.8, 1.0)),
  myIsSelectionApplied(false),
  myPanPnt3d(0.0, 0.0, 0.0),
  myRotatePnt3d(0.0, 0.0, 0.0),
  myMouseActiveGesture(AIS_MouseGesture_NONE),
  myMouseGestureXOR(false),
  myMouseGestureStarted(false),
  myMouseClickThreshold(3.0),
  myMouseDoubleClickInt(0.4),
  myMouseClickCounter(0),
  myMouseClickPoint(-1),
  myMousePressed(Aspect_VKeyMouse_NONE),
  myMouseModifiers(Aspect_VKeyFlags_NONE),
  myMousePressPoint(-1),
  myMousePositionLast(-1),
  myMouseGesturePoint(-1),
  myMouseIsEmulated(false),
  myTouchToleranceScale(1.0f),
  myTouchZRotationThreshold(float(2.0 * M_PI / 180.0)),
  myTouchPanThresholdPx(4.0f),
  myTouchZoomThresholdPx(6.0f),
  myTouchStartDistance(0.0),
  myTouchPrevDistance(0.0),
  myTouchStartAngle(0.0),
  myTouchPrevAngle(0.0),
  myTouchIsTap(false),
  myTouchIsPanning(false),
  myTouchIsZooming(false),
  myTouchIsTwisting(false)
{
  myViewAnimation->SetOwnDuration(0.5);
  for (double& aTime : myOrientKeyTimes)
    aTime = -1.0;

  myMouseGestureMap.Bind(Aspect_VKeyMouse_LeftButton, AIS_MouseGesture_RotateOrbit);
  myMouseGestureMap.Bind(Aspect_VKeyMouse_MiddleButton, AIS_MouseGesture_Pan);
  myMouseGestureMap.Bind(Aspect_VKeyMouse_RightButton, AIS_MouseGesture_Zoom);
  myMouseGestureMap.Bind(Aspect_VKeyMouse_LeftButton | Aspect_VKeyFlags_CTRL, AIS_MouseGesture_Zoom);
  myMouseGestureMap.Bind(Aspect_VKeyMouse_LeftButton | Aspect_VKeyFlags_SHIFT, AIS_MouseGesture_Pan);
  myMouseGestureMap.Bind(Aspect_VKeyMouse_LeftButton | Aspect_VKeyFlags_ALT, AIS_MouseGesture_SelectRectangle);

  myEventTimer.Start();
}

AIS_ViewController::~AIS_ViewController() {}

// ---------------------------------------------------------------------------
// Settings and keys
// ---------------------------------------------------------------------------

void AIS_ViewController::AbortViewAnimation()
{
  if (!myViewAnimation.IsNull() && !myViewAnimation->IsStopped())
    myViewAnimation->Stop();
}

void AIS_ViewController::SetNavigationMode(AIS_NavigationMode theMode)
{
  myNavigationMode = theMode;
  if (theMode == AIS_NavigationMode_FirstPersonWalk)
    myThrustSpeed = 0.0f;
}

void AIS_ViewController::KeyDown(Aspect_VKey theKey, double theTime, double thePressure)
{
  myKeys.KeyDown(theKey, theTime, thePressure);
}

void AIS_ViewController::KeyUp(Aspect_VKey theKey, double theTime)
{
  myKeys.KeyUp(theKey, theTime);
}

void AIS_ViewController::KeyFromAxis(Aspect_VKey theNegative, Aspect_VKey thePositive, double theTime, double thePressure)
{
  myKeys.KeyFromAxis(theNegative, thePositive, theTime, thePressure);
}

AIS_WalkDelta AIS_ViewController::FetchNavigationKeys(Standard_Real theCrouchRatio, Standard_Real theRunRatio)
{
  const double aTime = EventTime();
  const double aPrevTime = myLastEventsTime;
  myLastEventsTime = aTime;

  AIS_WalkDelta aWalk;
  Standard_Mutex::Sentry aLock(myKeys.Mutex());

  // A jump counts once per press: only a key that went down since the previous fetch.
  const bool isJumping = !myKeys.IsFreeKey(Aspect_VKey_NavJump) && myKeys.DownTime(Aspect_VKey_NavJump) > aPrevTime;
  double aJumpDur = 0.0;
  bool isDefined = myKeys.HoldDuration(Aspect_VKey_NavJump, aTime, aJumpDur);
  aWalk.SetJumping(isJumping);

  double aCrouchDur = 0.0;
  const bool isCrouching = myKeys.IsKeyDown(Aspect_VKey_NavCrouch);
  isDefined = myKeys.HoldDuration(Aspect_VKey_NavCrouch, aTime, aCrouchDur) || isDefined;
  aWalk.SetCrouching(isCrouching);

  const bool isRunning = (myKeys.Modifiers() & Aspect_VKeyFlags_SHIFT) != 0;
  aWalk.SetRunning(isRunning);

  aWalk[AIS_WalkTranslation_Forward] = keyPair(myKeys, Aspect_VKey_NavForward, Aspect_VKey_NavBackward, aTime, isDefined);
  aWalk[AIS_WalkTranslation_Side] = keyPair(myKeys, Aspect_VKey_NavSlideRight, Aspect_VKey_NavSlideLeft, aTime, isDefined);
  aWalk[AIS_WalkTranslation_Up] = keyPair(myKeys, Aspect_VKey_NavSlideUp, Aspect_VKey_NavSlideDown, aTime, isDefined);
  // Yaw turns left (counter-clockwise about up); pitch turns the nose down; roll counter-clockwise.
  aWalk[AIS_WalkRotation_Yaw] = keyPair(myKeys, Aspect_VKey_NavLookLeft, Aspect_VKey_NavLookRight, aTime, isDefined);
  aWalk[AIS_WalkRotation_Pitch] = keyPair(myKeys, Aspect_VKey_NavLookDown, Aspect_VKey_NavLookUp, aTime, isDefined);
  aWalk[AIS_WalkRotation_Roll] = keyPair(myKeys, Aspect_VKey_NavRollCCW, Aspect_VKey_NavRollCW, aTime, isDefined);

  if (myThrustSpeed != 0.0f && myNavigationMode != AIS_NavigationMode_FirstPersonWalk)
  {
    // A stalled frame (a hidden window) must not turn into one long leap.
    const double aStep = std::min(std::max(aTime - aPrevTime, 0.0), 0.1);
    AIS_WalkPart& aForward = aWalk[AIS_WalkTranslation_Forward];
    aForward.Value += double(myThrustSpeed) * aStep;
    aForward.Duration = std::max(aForward.Duration, aStep);
    isDefined = true;
  }

  const double aRatio = (isRunning ? theRunRatio : 1.0) * (isCrouching ? theCrouchRatio : 1.0);
  aWalk[AIS_WalkTranslation_Forward].Value *= aRatio;
  aWalk[AIS_WalkTranslation_Side].Value *= aRatio;
  aWalk[AIS_WalkTranslation_Up].Value *= aRatio;
  aWalk.SetDefined(isDefined);
  return aWalk;
}

void AIS_ViewController::ResetViewInput()
{
  myKeys.Reset();
  myMousePressed = Aspect_VKeyMouse_NONE;
  myMouseModifiers = Aspect_VKeyFlags_NONE;
  myMouseActiveGesture = AIS_MouseGesture_NONE;
  myMouseGestureStarted = false;
  myTouchPoints.Clear();
  resetTouchGesture();

  Standard_Mutex::Sentry aLock(myEventsLock);
  myUI.IsNewGesture = true;
  myUI.Selection.Points.Clear();
  myUI.Selection.ToApplyTool = false;
  myUI.Panning.ToPan = false;
  myUI.OrbitRotation.ToRotate = false;
  myUI.ViewRotation.ToRotate = false;
  // A drag the drawing thread may have started goes back to where it began.
  myUI.Dragging.ToMove = false;
  myUI.Dragging.ToStop = false;
  myUI.Dragging.ToAbort = true;
}

// ---------------------------------------------------------------------------
// Mouse (thread that receives input)
// ---------------------------------------------------------------------------

AIS_MouseGesture AIS_ViewController::findMouseGesture(Aspect_VKeyMouse theButtons, Aspect_VKeyFlags theModifiers,
                                                      bool& theIsXOR) const
{
  theIsXOR = false;
  AIS_MouseGesture aGesture = AIS_MouseGesture_NONE;
  if (myMouseGestureMap.Find(theButtons | theModifiers, aGesture))
    return aGesture;
  if ((theModifiers & Aspect_VKeyFlags_SHIFT) != 0
   && myMouseGestureMap.Find(theButtons | (theModifiers & ~Aspect_VKeyFlags_SHIFT), aGesture)
   && (aGesture == AIS_MouseGesture_SelectRectangle || aGesture == AIS_MouseGesture_SelectLasso))
  {
    theIsXOR = true;
    return aGesture;
  }
  return AIS_MouseGesture_NONE;
}

void AIS_ViewController::startMouseGesture(const Graphic3d_Vec2i& thePoint)
{
  myMouseGestureStarted = true;
  myMouseGesturePoint = myMousePressPoint;
  Standard_Mutex::Sentry aLock(myEventsLock);
  switch (myMouseActiveGesture)
  {
    case AIS_MouseGesture_SelectRectangle:
    case AIS_MouseGesture_SelectLasso:
    {
      myUI.Selection.Tool = myMouseActiveGesture == AIS_MouseGesture_SelectRectangle ? AIS_ViewSelectionTool_RubberBand
                                                                                    : AIS_ViewSelectionTool_Polygon;
      myUI.Selection.IsXOR = myMouseGestureXOR;
      myUI.Selection.ToApplyTool = false;
      myUI.Selection.Points.Clear();
      myUI.Selection.Points.Append(myMousePressPoint);
      break;
    }
    case AIS_MouseGesture_Pan:
    {
      if (myToAllowPanning)
      {
        myUI.Panning.ToStart = true;
        myUI.Panning.PointStart = myMousePressPoint;
      }
      break;
    }
    case AIS_MouseGesture_RotateOrbit:
    case AIS_MouseGesture_RotateView:
    {
      if (!myToAllowRotation)
        break;
      if (myMouseActiveGesture == AIS_MouseGesture_RotateOrbit)
        startRotation(myUI.OrbitRotation, Graphic3d_Vec2d(myMousePressPoint));
      else
        startRotation(myUI.ViewRotation, Graphic3d_Vec2d(myMousePressPoint));
      break;
    }
    default:
      break;
  }
  (void)thePoint;
}

void AIS_ViewController::flushGestures()
{
  if (myMousePressed == Aspect_VKeyMouse_NONE)
    return;
  Standard_Mutex::Sentry aLock(myEventsLock);
  myUI.IsNewGesture = true;
  if (myMouseGestureStarted
   && (myMouseActiveGesture == AIS_MouseGesture_SelectRectangle || myMouseActiveGesture == AIS_MouseGesture_SelectLasso))
  {
    // A finished band or lasso selects what it encloses.
    myUI.Selection.IsXOR = myMouseGestureXOR || (myMouseModifiers & Aspect_VKeyFlags_SHIFT) != 0;
    myUI.Selection.ToApplyTool = myUI.Selection.Points.Length() >= 2;
    if (myUI.Selection.Tool == AIS_ViewSelectionTool_RubberBand && myUI.Selection.Points.Length() >= 2)
    {
      const Graphic3d_Vec2i aFrom = myUI.Selection.Points.First();
      myUI.Selection.Points.Clear();
      myUI.Selection.Points.Append(aFrom);
      myUI.Selection.Points.Append(myMousePositionLast);
    }
  }
  if ((myMousePressed & Aspect_VKeyMouse_LeftButton) != 0 && myToAllowDragging)
  {
    // A press that never left the click tolerance moves nothing.
    myUI.Dragging.ToStop = myMouseGestureStarted;
    myUI.Dragging.ToAbort = !myMouseGestureStarted;
  }
  myMouseActiveGesture = AIS_MouseGesture_NONE;
  myMouseGestureStarted = false;
}

bool AIS_ViewController::UpdateMouseButtons(const Graphic3d_Vec2i& thePoint, Aspect_VKeyMouse theButtons,
                                            Aspect_VKeyFlags theModifiers, bool theIsEmulated)
{
  // Touch is handled through the touch points; the mouse events made from it would act twice.
  if (theIsEmulated && HasTouchPoints())
    return false;

  const Aspect_VKeyMouse aPrevButtons = myMousePressed;
  const bool wasClick = aPrevButtons != Aspect_VKeyMouse_NONE && !myMouseGestureStarted;
  myMousePositionLast = thePoint;
  myMouseModifiers = theModifiers;
  if (theButtons == aPrevButtons)
    return false;

  bool toUpdate = false;
  if (aPrevButtons != Aspect_VKeyMouse_NONE)
  {
    flushGestures();
    toUpdate = true;
  }
  myMousePressed = theButtons;

  if (theButtons == Aspect_VKeyMouse_NONE)
  {
    if (wasClick)
    {
      const bool isDouble = myMouseClickCounter == 1 && myMouseClickTimer.ElapsedTime() <= myMouseDoubleClickInt
                         && (thePoint - myMouseClickPoint).cwiseAbs().maxComp() <= int(myMouseClickThreshold * 2.0);
      myMouseClickCounter = isDouble ? 0 : 1;
      myMouseClickPoint = thePoint;
      myMouseClickTimer.Reset();
      myMouseClickTimer.Start();
      toUpdate = UpdateMouseClick(thePoint, aPrevButtons, theModifiers, isDouble) || toUpdate;
    }
    return toUpdate;
  }

  // A new press (or another button set): a click until the pointer leaves the tolerance.
  myMousePressPoint = thePoint;
  myMouseGesturePoint = thePoint;
  myMouseIsEmulated = theIsEmulated;
  myMouseGestureStarted = false;
  myMouseActiveGesture = findMouseGesture(theButtons, theModifiers, myMouseGestureXOR);
  {
    Standard_Mutex::Sentry aLock(myEventsLock);
    myUI.IsNewGesture = true;
    if (theButtons == Aspect_VKeyMouse_LeftButton && myToAllowDragging)
    {
      // A drag cycle the drawing thread never saw is dropped with its flags.
      if (myUI.Dragging.ToStart)
        myUI.Dragging = AIS_ViewInputBuffer::_draggingParams();
      myUI.Dragging.ToStart = true;
      myUI.Dragging.PointStart = thePoint;
      myUI.Dragging.PointTo = thePoint;
    }
  }
  return true;
}

bool AIS_ViewController::UpdateMousePosition(const Graphic3d_Vec2i& thePoint, Aspect_VKeyMouse theButtons,
                                             Aspect_VKeyFlags theModifiers, bool theIsEmulated)
{
  if (theIsEmulated && HasTouchPoints())
    return false;

  bool toUpdate = false;
  if (theButtons != myMousePressed)
    toUpdate = UpdateMouseButtons(thePoint, theButtons, theModifiers, theIsEmulated);
  myMousePositionLast = thePoint;
  myMouseModifiers = theModifiers;

  if (myMousePressed == Aspect_VKeyMouse_NONE)
  {
    if (!myToAllowHighlight)
      return toUpdate;
    Standard_Mutex::Sentry aLock(myEventsLock);
    myUI.MoveTo.ToHilight = true;
    myUI.MoveTo.Point = thePoint;
    return true;
  }

  if (!myMouseGestureStarted)
  {
    const double aTolerance = myMouseClickThreshold * (myMouseIsEmulated ? double(myTouchToleranceScale) : 1.0);
    const Graphic3d_Vec2i aShift = thePoint - myMousePressPoint;
    if (std::sqrt(double(aShift.x()) * aShift.x() + double(aShift.y()) * aShift.y()) <= aTolerance)
      return toUpdate;
    startMouseGesture(thePoint);
    if ((myMousePressed & Aspect_VKeyMouse_LeftButton) != 0 && myToAllowDragging)
    {
      Standard_Mutex::Sentry aLock(myEventsLock);
      myUI.Dragging.ToConfirm = true;
    }
  }

  const Graphic3d_Vec2i aDelta = thePoint - myMouseGesturePoint;
  myMouseGesturePoint = thePoint;
  switch (myMouseActiveGesture)
  {
    case AIS_MouseGesture_SelectRectangle:
      UpdateRubberBand(myMousePressPoint, thePoint);
      break;
    case AIS_MouseGesture_SelectLasso:
    {
      bool toAppend = true;
      {
        Standard_Mutex::Sentry aLock(myEventsLock);
        if (!myUI.Selection.Points.IsEmpty())
          toAppend = (thePoint - myUI.Selection.Points.Last()).cwiseAbs().maxComp() >= THE_LASSO_STEP_PX
                  || myUI.Selection.Points.Length() < 2;
      }
      UpdatePolySelection(thePoint, toAppend);
      break;
    }
    case AIS_MouseGesture_Zoom:
    {
      if (aDelta.y() != 0)
        UpdateZoom(Aspect_ScrollDelta(myMousePressPoint, -aDelta.y() * THE_ZOOM_PER_PIXEL));
      break;
    }
    case AIS_MouseGesture_Pan:
    {
      if (!myToAllowPanning)
        break;
      Standard_Mutex::Sentry aLock(myEventsLock);
      myUI.Panning.ToPan = true;
      myUI.Panning.Delta += aDelta;
      break;
    }
    case AIS_MouseGesture_RotateOrbit:
    case AIS_MouseGesture_RotateView:
    {
      if (!myToAllowRotation)
        break;
      Standard_Mutex::Sentry aLock(myEventsLock);
      if (myMouseActiveGesture == AIS_MouseGesture_RotateOrbit)
        moveRotation(myUI.OrbitRotation, Graphic3d_Vec2d(thePoint));
      else
        moveRotation(myUI.ViewRotation, Graphic3d_Vec2d(thePoint));
      break;
    }
    default:
      break;
  }

  if ((myMousePressed & Aspect_VKeyMouse_LeftButton) != 0 && myToAllowDragging)
  {
    Standard_Mutex::Sentry aLock(myEventsLock);
    myUI.Dragging.ToMove = true;
    myUI.Dragging.PointTo = thePoint;
  }
  return true;
}

bool AIS_ViewController::UpdateMouseScroll(const Aspect_ScrollDelta& theDelta)
{
  return UpdateZoom(theDelta);
}

bool AIS_ViewController::UpdateMouseClick(const Graphic3d_Vec2i& thePoint, Aspect_VKeyMouse theButton,
                                          Aspect_VKeyFlags theModifiers, bool theIsDoubleClick)
{
  if (theButton != Aspect_VKeyMouse_LeftButton)
    return false;
  SelectInViewer(thePoint, (theModifiers & Aspect_VKeyFlags_SHIFT) != 0);
  Standard_Mutex::Sentry aLock(myEventsLock);
  myUI.Selection.Button = theButton;
  myUI.Selection.Modifiers = theModifiers;
  myUI.Selection.IsDoubleClick = theIsDoubleClick;
  return true;
}

// ---------------------------------------------------------------------------
// Requests (thread that receives input)
// ---------------------------------------------------------------------------

bool AIS_ViewController::UpdateZoom(const Aspect_ScrollDelta& theDelta)
{
  if (!myToAllowZooming || !std::isfinite(theDelta.Delta) || theDelta.Delta == 0.0)
    return false;
  Standard_Mutex::Sentry aLock(myEventsLock);
  myUI.ZoomActions.Append(theDelta);
  return true;
}

bool AIS_ViewController::UpdateZRotation(double theAngle)
{
  if (!myToAllowRotation || !std::isfinite(theAngle) || theAngle == 0.0)
    return false;
  Standard_Mutex::Sentry aLock(myEventsLock);
  myUI.ZRotate.ToRotate = true;
  myUI.ZRotate.Angle += theAngle;
  return true;
}

void AIS_ViewController::UpdateViewOrientation(V3d_TypeOfOrientation theOrientation, bool theToFitAll)
{
  Standard_Mutex::Sentry aLock(myEventsLock);
  myUI.Orientation.ToSetViewOrient = true;
  myUI.Orientation.ViewOrient = theOrientation;
  myUI.Orientation.ToFitAll = myUI.Orientation.ToFitAll || theToFitAll;
}

void AIS_ViewController::UpdateRubberBand(const Graphic3d_Vec2i& thePntFrom, const Graphic3d_Vec2i& thePntTo)
{
  Standard_Mutex::Sentry aLock(myEventsLock);
  myUI.Selection.Tool = AIS_ViewSelectionTool_RubberBand;
  myUI.Selection.ToApplyTool = false;
  myUI.Selection.Points.Clear();
  myUI.Selection.Points.Append(thePntFrom);
  myUI.Selection.Points.Append(thePntTo);
}

void AIS_ViewController::UpdatePolySelection(const Graphic3d_Vec2i& thePnt, bool theToAppend)
{
  Standard_Mutex::Sentry aLock(myEventsLock);
  if (myUI.Selection.Tool != AIS_ViewSelectionTool_Polygon)
  {
    myUI.Selection.Tool = AIS_ViewSelectionTool_Polygon;
    myUI.Selection.Points.Clear();
  }
  myUI.Selection.ToApplyTool = false;
  if (theToAppend || myUI.Selection.Points.IsEmpty())
    myUI.Selection.Points.Append(thePnt);
  else
    myUI.Selection.Points.ChangeLast() = thePnt;
}

void AIS_ViewController::SelectInViewer(const Graphic3d_Vec2i& thePnt, bool theIsXOR)
{
  Standard_Mutex::Sentry aLock(myEventsLock);
  myUI.Selection.Tool = AIS_ViewSelectionTool_Picking;
  myUI.Selection.IsXOR = theIsXOR;
  myUI.Selection.Points.Clear();
  myUI.Selection.Points.Append(thePnt);
  myUI.Selection.ToApplyTool = true;
  myUI.Selection.Button = Aspect_VKeyMouse_LeftButton;
  myUI.Selection.Modifiers = theIsXOR ? Aspect_VKeyFlags_SHIFT : Aspect_VKeyFlags_NONE;
  myUI.Selection.IsDoubleClick = false;
}

void AIS_ViewController::SelectInViewer(const NCollection_Sequence<Graphic3d_Vec2i>& thePnts, bool theIsXOR)
{
  if (thePnts.Length() < 2)
  {
    if (thePnts.Length() == 1)
      SelectInViewer(thePnts.First(), theIsXOR);
    return;
  }
  Standard_Mutex::Sentry aLock(myEventsLock);
  myUI.Selection.Tool = thePnts.Length() == 2 ? AIS_ViewSelectionTool_RubberBand : AIS_ViewSelectionTool_Polygon;
  myUI.Selection.IsXOR = theIsXOR;
  myUI.Selection.Points = thePnts;
  myUI.Selection.ToApplyTool = true;
}

// ---------------------------------------------------------------------------
// Touch (thread that receives input)
// ---------------------------------------------------------------------------

void AIS_ViewController::resetTouchGesture()
{
  myTouchIsPanning = false;
  myTouchIsZooming = false;
  myTouchIsTwisting = false;
  const Standard_Integer aNbTouches = myTouchPoints.Extent();
  if (aNbTouches == 0)
    return;
  const Graphic3d_Vec2d aFirst = myTouchPoints.FindFromIndex(1).To;
  myStartPanCoord = aFirst;
  if (aNbTouches >= 2)
  {
    const Graphic3d_Vec2d aSecond = myTouchPoints.FindFromIndex(2).To;
    myStartPanCoord = (aFirst + aSecond) * 0.5;
    const Graphic3d_Vec2d aSpan = aSecond - aFirst;
    myTouchStartDistance = aSpan.Modulus();
    myTouchStartAngle = std::atan2(aSpan.y(), aSpan.x());
    myTouchPrevDistance = myTouchStartDistance;
    myTouchPrevAngle = myTouchStartAngle;
  }
  myTouchPanCoord = myStartPanCoord;
  Standard_Mutex::Sentry aLock(myEventsLock);
  myUI.IsNewGesture = true;
}

void AIS_ViewController::AddTouchPoint(Standard_Size theId, const Graphic3d_Vec2d& thePnt, bool theClearBefore)
{
  if (theClearBefore)
    myTouchPoints.Clear();
  // Only a lone finger can become a tap.
  myTouchIsTap = myTouchPoints.IsEmpty();
  if (Aspect_Touch* aTouch = myTouchPoints.ChangeSeek(theId))
    *aTouch = Aspect_Touch(thePnt, false);
  else
    myTouchPoints.Add(theId, Aspect_Touch(thePnt, false));
  resetTouchGesture();
}

bool AIS_ViewController::RemoveTouchPoint(Standard_Size theId, bool theClearSelectPnts)
{
  const Standard_Integer anIndex = myTouchPoints.FindIndex(theId);
  if (anIndex == 0)
    return false;
  const Graphic3d_Vec2d aLast = myTouchPoints.FindFromIndex(anIndex).To;
  myTouchPoints.RemoveFromIndex(anIndex);
  if (theClearSelectPnts)
  {
    myTouchIsTap = false;
    Standard_Mutex::Sentry aLock(myEventsLock);
    myUI.Selection.Points.Clear();
    myUI.Selection.ToApplyTool = false;
  }
  if (myTouchPoints.IsEmpty() && myTouchIsTap)
    SelectInViewer(Graphic3d_Vec2i(int(std::lround(aLast.x())), int(std::lround(aLast.y()))), false);
  if (myTouchPoints.IsEmpty())
    myTouchIsTap = false;
  resetTouchGesture();
  return true;
}

void AIS_ViewController::UpdateTouchPoint(Standard_Size theId, const Graphic3d_Vec2d& thePnt)
{
  if (Aspect_Touch* aTouch = myTouchPoints.ChangeSeek(theId))
  {
    aTouch->To = thePnt;
    updateTouchGestures();
  }
  else
  {
    AddTouchPoint(theId, thePnt, false);
  }
}

void AIS_ViewController::updateTouchGestures()
{
  const Standard_Integer aNbTouches = myTouchPoints.Extent();
  if (aNbTouches < 1 || aNbTouches > 2)
    return;

  const double aScale = myTouchToleranceScale > 0.0f ? double(myTouchToleranceScale) : 1.0;
  const Graphic3d_Vec2d aFirst = myTouchPoints.FindFromIndex(1).To;
  Graphic3d_Vec2d aCenter = aFirst;
  if (aNbTouches == 2)
  {
    const Graphic3d_Vec2d aSecond = myTouchPoints.FindFromIndex(2).To;
    aCenter = (aFirst + aSecond) * 0.5;
    const Graphic3d_Vec2d aSpan = aSecond - aFirst;
    const double aDistance = aSpan.Modulus();
    const double anAngle = std::atan2(aSpan.y(), aSpan.x());

    // Pinch: the zoom follows the ratio of the finger distances exactly.
    // Past a threshold a gesture counts from where it began, so nothing of it is lost.
    if (!myTouchIsZooming && std::abs(aDistance - myTouchStartDistance) > myTouchZoomThresholdPx * aScale)
      myTouchIsZooming = true;
    if (myTouchIsZooming && aDistance > 0.0 && myTouchPrevDistance > 0.0 && aDistance != myTouchPrevDistance)
    {
      const Graphic3d_Vec2i aPnt(int(std::lround(aCenter.x())), int(std::lround(aCenter.y())));
      UpdateZoom(Aspect_ScrollDelta(aPnt, std::log2(aDistance / myTouchPrevDistance) * THE_ZOOM_STEP));
      myTouchPrevDistance = aDistance;
    }

    // Twist: window rows grow downwards, so a turn seen counter-clockwise lowers the angle.
    if (myToAllowTouchZRotation)
    {
      if (!myTouchIsTwisting && std::abs(wrapAngle(anAngle - myTouchStartAngle)) > myTouchZRotationThreshold)
        myTouchIsTwisting = true;
      if (myTouchIsTwisting)
      {
        const double aTurn = wrapAngle(anAngle - myTouchPrevAngle);
        if (aTurn != 0.0)
          UpdateZRotation(-aTurn);
        myTouchPrevAngle = anAngle;
      }
    }
  }

  if (!myTouchIsPanning && (aCenter - myStartPanCoord).Modulus() > myTouchPanThresholdPx * aScale)
  {
    myTouchIsPanning = true;
    myTouchIsTap = false;
    myTouchPanCoord = myStartPanCoord;
    if (myToAllowPanning)
    {
      Standard_Mutex::Sentry aLock(myEventsLock);
      myUI.Panning.ToStart = true;
      myUI.Panning.PointStart = Graphic3d_Vec2i(int(std::lround(myStartPanCoord.x())), int(std::lround(myStartPanCoord.y())));
    }
  }
  if (myTouchIsPanning && myToAllowPanning)
  {
    // Whole pixels go to the buffer; the remainder waits for the next move.
    const Graphic3d_Vec2d aShift = aCenter - myTouchPanCoord;
    const Graphic3d_Vec2i aPixels(int(aShift.x()), int(aShift.y()));
    if (aPixels.x() != 0 || aPixels.y() != 0)
    {
      myTouchPanCoord += Graphic3d_Vec2d(aPixels);
      Standard_Mutex::Sentry aLock(myEventsLock);
      myUI.Panning.ToPan = true;
      myUI.Panning.Delta += aPixels;
    }
  }
}

// ---------------------------------------------------------------------------
// Frame handling (drawing thread)
// ---------------------------------------------------------------------------

void AIS_ViewController::FlushViewEvents(const quorvane::handle<AIS_InteractiveContext>& theCtx,
                                         const quorvane::handle<V3d_View>& theView, bool theToHandle)
{
  {
    Standard_Mutex::Sentry aLock(myEventsLock);
    myGL.IsNewGesture = myGL.IsNewGesture || myUI.IsNewGesture;
    myGL.ZoomActions.Append(myUI.ZoomActions);

    if (myUI.Orientation.ToSetViewOrient)
    {
      myGL.Orientation.ToSetViewOrient = true;
      myGL.Orientation.ViewOrient = myUI.Orientation.ViewOrient;
    }
    myGL.Orientation.ToFitAll = myGL.Orientation.ToFitAll || myUI.Orientation.ToFitAll;

    if (myUI.MoveTo.ToHilight)
      myGL.MoveTo = myUI.MoveTo;

    if (myUI.Selection.ToApplyTool || !myUI.Selection.Points.IsEmpty())
    {
      const bool toApply = myGL.Selection.ToApplyTool || myUI.Selection.ToApplyTool;
      myGL.Selection = myUI.Selection;
      myGL.Selection.ToApplyTool = toApply;
      myIsSelectionApplied = false;
      // A used selection must not show its band again at the next flush.
      if (myUI.Selection.ToApplyTool)
        myUI.Selection.Points.Clear();
    }
    else if (!myIsSelectionApplied)
    {
      // The band was cancelled before it was applied.
      myGL.Selection.Points.Clear();
    }

    if (myUI.Panning.ToStart)
    {
      myGL.Panning.ToStart = true;
      myGL.Panning.PointStart = myUI.Panning.PointStart;
    }
    if (myUI.Panning.ToPan)
    {
      myGL.Panning.ToPan = true;
      myGL.Panning.Delta += myUI.Panning.Delta;
    }

    if (myUI.Dragging.ToStart)
    {
      myGL.Dragging.ToStart = true;
      myGL.Dragging.PointStart = myUI.Dragging.PointStart;
    }
    if (myUI.Dragging.ToStart || myUI.Dragging.ToMove)
      myGL.Dragging.PointTo = myUI.Dragging.PointTo;
    myGL.Dragging.ToConfirm = myGL.Dragging.ToConfirm || myUI.Dragging.ToConfirm;
    myGL.Dragging.ToMove = myGL.Dragging.ToMove || myUI.Dragging.ToMove;
    myGL.Dragging.ToStop = myGL.Dragging.ToStop || myUI.Dragging.ToStop;
    myGL.Dragging.ToAbort = myGL.Dragging.ToAbort || myUI.Dragging.ToAbort;

    mergeRotation(myGL.OrbitRotation, myUI.OrbitRotation);
    mergeRotation(myGL.ViewRotation, myUI.ViewRotation);

    if (myUI.ZRotate.ToRotate)
    {
      myGL.ZRotate.ToRotate = true;
      myGL.ZRotate.Angle += myUI.ZRotate.Angle;
      myGL.ZRotate.Point = myUI.ZRotate.Point;
    }

    myUI.Reset();
  }

  if (theToHandle)
    HandleViewEvents(theCtx, theView);
}

void AIS_ViewController::HandleViewEvents(const quorvane::handle<AIS_InteractiveContext>& theCtx,
                                          const quorvane::handle<V3d_View>& theView)
{
  if (theCtx.IsNull() || theView.IsNull())
    return;
  myToAskNextFrame = false;
  handleViewOrientationKeys(theCtx, theView);
  handleMoveTo(theCtx, theView);
  const AIS_WalkDelta aWalk = handleNavigationKeys(theCtx, theView);
  handleCameraActions(theCtx, theView, aWalk);
  handleViewRedraw(theCtx, theView);
}

void AIS_ViewController::handleViewOrientationKeys(const quorvane::handle<AIS_InteractiveContext>& theCtx,
                                                   const quorvane::handle<V3d_View>& theView)
{
  (void)theCtx;
  const bool isCtrl = (myKeys.Modifiers() & Aspect_VKeyFlags_CTRL) != 0;
  for (size_t aKeyIter = 0; aKeyIter < 4; ++aKeyIter)
  {
    const OrientationKey& aKey = THE_ORIENTATION_KEYS[aKeyIter];
    // Each press turns the view once, however long the key is held.
    if (!myKeys.IsKeyDown(aKey.Key) || myKeys.DownTime(aKey.Key) == myOrientKeyTimes[aKeyIter])
      continue;
    myOrientKeyTimes[aKeyIter] = myKeys.DownTime(aKey.Key);
    moveCameraTo(theView, orientedCamera(theView, isCtrl ? aKey.OrientCtrl : aKey.Orient, false));
  }
}

AIS_WalkDelta AIS_ViewController::handleNavigationKeys(const quorvane::handle<AIS_InteractiveContext>& theCtx,
                                                       const quorvane::handle<V3d_View>& theView)
{
  (void)theCtx;
  (void)theView;
  // Running triples the speed in the first-person modes; crouching halves a walk.
  const double aCrouchRatio = myNavigationMode == AIS_NavigationMode_FirstPersonWalk ? 0.5 : 1.0;
  const double aRunRatio = myNavigationMode == AIS_NavigationMode_Orbit ? 1.0 : 3.0;
  return FetchNavigationKeys(aCrouchRatio, aRunRatio);
}

bool AIS_ViewController::updateViewAnimation()
{
  if (myViewAnimation.IsNull() || myViewAnimation->IsStopped())
    return false;
  const double aTime = myViewAnimation->UpdateTimer();
  if (aTime >= myViewAnimation->StartPts() + myViewAnimation->Duration())
  {
    // without duration nothing was played: the camera jumps to the end
    const quorvane::handle<V3d_View>& aView = myViewAnimation->View();
    if (!myViewAnimation->HasOwnDuration() && !aView.IsNull() && !myViewAnimation->CameraEnd().IsNull())
    {
      aView->Camera()->Copy(myViewAnimation->CameraEnd());
      aView->Invalidate();
    }
    myViewAnimation->Stop();
    return false;
  }
  return true;
}

quorvane::handle<Graphic3d_Camera> AIS_ViewController::orientedCamera(const quorvane::handle<V3d_View>& theView,
                                                                    V3d_TypeOfOrientation theOrientation,
                                                                    bool theToFitAll) const
{
  quorvane::handle<Graphic3d_Camera> aCamera = new Graphic3d_Camera(theView->Camera());
  const gp_Dir aBack = V3d::GetProjAxis(theOrientation);
  // Z up, except looking along Z where +Y is up (as the view cube turns).
  const gp_Dir anUp = std::abs(aBack.Z()) > 0.999 ? gp_Dir(0.0, 1.0, 0.0) : gp_Dir(0.0, 0.0, 1.0);
  const gp_Pnt aCenter = aCamera->Center();
  aCamera->SetEyeAndCenter(gp_Pnt(aCenter.XYZ() + aBack.XYZ() * aCamera->Distance()), aCenter);
  aCamera->SetUp(anUp);
  aCamera->OrthogonalizeUp();
  if (theToFitAll)
  {
    const Bnd_Box aBox = theView->View()->MinMaxValues();
    if (!aBox.IsVoid())
      theView->FitMinMax(aCamera, aBox, 0.01, 0.0, Standard_True);
  }
  return aCamera;
}

void AIS_ViewController::moveCameraTo(const quorvane::handle<V3d_View>& theView,
                                      const quorvane::handle<Graphic3d_Camera>& theCamera)
{
  if (!myViewAnimation.IsNull() && myViewAnimation->HasOwnDuration())
  {
    myViewAnimation->Stop();
    myViewAnimation->SetView(theView);
    myViewAnimation->SetCameraStart(new Graphic3d_Camera(theView->Camera()));
    myViewAnimation->SetCameraEnd(theCamera);
    myViewAnimation->StartTimer(0.0, 1.0, Standard_True, Standard_True);
    myToAskNextFrame = true;
    ResetPreviousMoveTo();
    return;
  }
  theView->Camera()->Copy(theCamera);
  theView->Invalidate();
  ResetPreviousMoveTo();
}

void AIS_ViewController::handleCameraActions(const quorvane::handle<AIS_InteractiveContext>& theCtx,
                                             const quorvane::handle<V3d_View>& theView, const AIS_WalkDelta& theWalk)
{
  const bool isDragging = !myDragObject.IsNull();
  const bool hasCameraInput = !myGL.ZoomActions.IsEmpty() || myGL.ZRotate.ToRotate
                           || (!isDragging && (myGL.Panning.ToPan || myGL.OrbitRotation.ToRotate || myGL.ViewRotation.ToRotate))
                           || !theWalk.IsEmpty();
  if (hasCameraInput)
  {
    // What lies under the resting pointer changes with the camera.
    ResetPreviousMoveTo();
  }
  if (!myViewAnimation.IsNull() && !myViewAnimation->IsStopped())
  {
    // The user takes the camera over: the animation stops where it is.
    if (hasCameraInput)
      AbortViewAnimation();
    else
      updateViewAnimation();
  }

  if (myGL.Orientation.ToSetViewOrient)
    moveCameraTo(theView, orientedCamera(theView, myGL.Orientation.ViewOrient, myGL.Orientation.ToFitAll));
  else if (myGL.Orientation.ToFitAll)
  {
    const Bnd_Box aBox = theView->View()->MinMaxValues();
    quorvane::handle<Graphic3d_Camera> aFitted = new Graphic3d_Camera(theView->Camera());
    if (!aBox.IsVoid() && theView->FitMinMax(aFitted, aBox, 0.01, 0.0, Standard_True))
      moveCameraTo(theView, aFitted);
  }

  const quorvane::handle<Graphic3d_Camera>& aCamera = theView->Camera();
  for (NCollection_Sequence<Aspect_ScrollDelta>::Iterator aZoomIter(myGL.ZoomActions); aZoomIter.More(); aZoomIter.Next())
  {
    const Aspect_ScrollDelta& aZoom = aZoomIter.Value();
    if (!myToAllowZooming)
      break;
    if ((aZoom.Flags & Aspect_VKeyFlags_CTRL) != 0 && myToAllowZFocus && aCamera->IsStereo())
    {
      handleZFocusScroll(theView, aZoom);
      continue;
    }
    gp_Pnt aPicked;
    if (aZoom.HasPoint() && myToStickToRayOnZoom && !aCamera->IsOrthographic()
     && PickPoint(aPicked, theCtx, theView, aZoom.Point, true))
      handleZoom(theView, aZoom, &aPicked);
    else
      handleZoom(theView, aZoom, nullptr);
  }

  if (myGL.ZRotate.ToRotate && myToAllowRotation)
    handleZRotate(theView);

  // Gestures that end or begin without panning or turning take the markers away.
  if (myGL.IsNewGesture && !myGL.Panning.ToStart && !myGL.OrbitRotation.ToStart)
    hideAnchorPoints(theCtx);

  if (!isDragging && myToAllowPanning)
  {
    if (myGL.Panning.ToStart)
    {
      if (!PickPoint(myPanPnt3d, theCtx, theView, myGL.Panning.PointStart, true))
        myPanPnt3d = aCamera->Center();
      if (myToShowPanAnchorPoint)
      {
        showAnchorPoint(theCtx, myAnchorPointPrs1, myPanPnt3d);
        showAnchorPoint(theCtx, myAnchorPointPrs2, myPanPnt3d);
      }
    }
    if (myGL.Panning.ToPan)
      handlePanning(theView);
  }

  if (!isDragging && myToAllowRotation)
  {
    if (myGL.OrbitRotation.ToStart)
    {
      myRotatePnt3d = GravityPoint(theCtx, theView);
      myCamStartOp = new Graphic3d_Camera(aCamera);
      if (myToShowRotateCenter)
      {
        showAnchorPoint(theCtx, myAnchorPointPrs1, myRotatePnt3d);
        showAnchorPoint(theCtx, myAnchorPointPrs2, myRotatePnt3d);
      }
    }
    if (myGL.OrbitRotation.ToRotate)
      handleOrbitRotation(theView, myRotatePnt3d, myToLockOrbitZUp);

    if (myGL.ViewRotation.ToStart)
      myCamStartOp = new Graphic3d_Camera(aCamera);
    if (myGL.ViewRotation.ToRotate)
      handleViewRotation(theView, 0.0, 0.0, 0.0, false);
  }

  if (theWalk.IsDefined())
    myToAskNextFrame = true;
  if (theWalk.IsEmpty() || isDragging)
    return;

  // Held keys: forward, side and up motions, then turns of the view around the eye.
  const bool isWalk = myNavigationMode == AIS_NavigationMode_FirstPersonWalk;
  const bool isZUp = isWalk || myToLockOrbitZUp;
  if (theWalk.ToMove() && myToAllowPanning)
  {
    const double aSpeed = isWalk ? double(myWalkSpeedAbsolute) : sceneSize(theView) * double(myWalkSpeedRelative);
    const gp_Dir anUp = isZUp ? gp_Dir(0.0, 0.0, 1.0) : aCamera->OrthogonalizedUp();
    const gp_Dir aDir = aCamera->Direction();
    const gp_XYZ aSideXYZ = aDir.XYZ().Crossed(anUp.XYZ());
    const gp_Dir aSide = aSideXYZ.Modulus() > gp::Resolution() ? gp_Dir(aSideXYZ) : aCamera->SideRight();
    gp_XYZ aForward = aDir.XYZ();
    if (isWalk)
    {
      aForward -= anUp.XYZ() * aForward.Dot(anUp.XYZ());
      aForward = aForward.Modulus() > gp::Resolution() ? aForward.Normalized() : gp_XYZ(0.0, 0.0, 0.0);
    }

    const AIS_WalkPart& aFwd = theWalk[AIS_WalkTranslation_Forward];
    const AIS_WalkPart& aSidePart = theWalk[AIS_WalkTranslation_Side];
    const AIS_WalkPart& anUpPart = theWalk[AIS_WalkTranslation_Up];
    gp_XYZ aMove = aSide.XYZ() * (aSidePart.Value * aSidePart.Pressure * aSpeed)
                 + anUp.XYZ() * (anUpPart.Value * anUpPart.Pressure * aSpeed);
    if (aCamera->IsOrthographic())
    {
      // Moving forward cannot change an orthographic picture: it zooms instead.
      if (!aFwd.IsEmpty())
        handleZoom(theView, Aspect_ScrollDelta(double(myWalkSpeedRelative) * aFwd.Value * aFwd.Pressure * 100.0), nullptr);
    }
    else
    {
      aMove += aForward * (aFwd.Value * aFwd.Pressure * aSpeed);
    }
    if (aMove.Modulus() > 0.0)
    {
      gp_Trsf aTrsf;
      aTrsf.SetTranslation(gp_Vec(aMove));
      aCamera->Transform(aTrsf);
      theView->Invalidate();
    }
  }

  if (theWalk.ToRotate() && myToAllowRotation)
  {
    const AIS_WalkPart& aYaw = theWalk[AIS_WalkRotation_Yaw];
    const AIS_WalkPart& aPitch = theWalk[AIS_WalkRotation_Pitch];
    const AIS_WalkPart& aRoll = theWalk[AIS_WalkRotation_Roll];
    handleViewRotation(theView, aYaw.Value * aYaw.Pressure * THE_KEY_TURN_SPEED,
                       -aPitch.Value * aPitch.Pressure * THE_KEY_TURN_SPEED,
                       aRoll.Value * aRoll.Pressure * THE_KEY_TURN_SPEED, true);
  }
}

void AIS_ViewController::handleViewRedraw(const quorvane::handle<AIS_InteractiveContext>& theCtx,
                                          const quorvane::handle<V3d_View>& theView)
{
  (void)theCtx;
  if (updateViewAnimation())
  {
    ResetPreviousMoveTo();
    myToAskNextFrame = true;
  }
  if (!myObjAnimation.IsNull() && !myObjAnimation->IsStopped())
  {
    // A pause holds the clock too, so that the animation goes on from where it stood.
    const quorvane::handle<AIS_AnimationTimer> aTimer = myObjAnimation->Timer();
    if (myToPauseObjAnimation)
    {
      if (!aTimer.IsNull() && aTimer->IsStarted())
        myObjAnimation->Pause();
    }
    else
    {
      if (!aTimer.IsNull() && !aTimer->IsStarted())
        myObjAnimation->StartTimer(aTimer->ElapsedTime(), aTimer->PlaybackSpeed(), Standard_False);
      if (myObjAnimation->UpdateTimer() >= myObjAnimation->StartPts() + myObjAnimation->Duration())
        myObjAnimation->Stop();
      else
        myToAskNextFrame = true;
    }
  }
  if (theView->IsInvalidated() || myToAskNextFrame)
    theView->Redraw();
  else
    theView->RedrawImmediate();
}

// ---------------------------------------------------------------------------
// Camera motions
// ---------------------------------------------------------------------------

void AIS_ViewController::handlePanning(const quorvane::handle<V3d_View>& theView)
{
  const Graphic3d_Vec2d aDelta = Graphic3d_Vec2d(myGL.Panning.Delta) * double(myMouseAccel);
  if (aDelta.x() == 0.0 && aDelta.y() == 0.0)
    return;
  const quorvane::handle<Graphic3d_Camera>& aCamera = theView->Camera();
  const Graphic3d_Vec2i aSize = viewSize(theView);
  // The anchor's depth sets the pixel size, so the anchor follows the pointer.
  double aDepth = aCamera->Distance();
  if (!aCamera->IsOrthographic())
  {
    const double anAnchorDepth = gp_Vec(aCamera->Eye(), myPanPnt3d).Dot(gp_Vec(aCamera->Direction()));
    if (anAnchorDepth > 0.0)
      aDepth = anAnchorDepth;
  }
  const double aPixel = aCamera->IsOrthographic() ? aCamera->ViewDimensions().Y() / aSize.y()
                                                  : aCamera->ViewDimensions(aDepth).Y() / aSize.y();
  // The scene follows the pointer, so the camera moves the other way (rows grow downwards).
  const gp_XYZ aMove = aCamera->SideRight().XYZ() * (-aDelta.x() * aPixel)
                     + aCamera->OrthogonalizedUp().XYZ() * (aDelta.y() * aPixel);
  gp_Trsf aTrsf;
  aTrsf.SetTranslation(gp_Vec(aMove));
  aCamera->Transform(aTrsf);
  theView->Invalidate();
}

void AIS_ViewController::handleZRotate(const quorvane::handle<V3d_View>& theView)
{
  const double anAngle = myGL.ZRotate.Angle;
  if (anAngle == 0.0)
    return;
  // Turning the camera clockwise about its direction turns the picture counter-clockwise.
  const quorvane::handle<Graphic3d_Camera>& aCamera = theView->Camera();
  gp_Trsf aTrsf;
  aTrsf.SetRotation(gp_Ax1(aCamera->Center(), aCamera->Direction()), anAngle);
  aCamera->Transform(aTrsf);
  theView->Invalidate();
}

void AIS_ViewController::handleZoom(const quorvane::handle<V3d_View>& theView, const Aspect_ScrollDelta& theParams,
                                    const gp_Pnt* thePnt)
{
  if (!std::isfinite(theParams.Delta) || theParams.Delta == 0.0)
    return;
  const double aCoef = std::pow(2.0, theParams.Delta / THE_ZOOM_STEP);
  if (!std::isfinite(aCoef) || !(aCoef > 0.0))
    return;

  const quorvane::handle<Graphic3d_Camera>& aCamera = theView->Camera();
  if (aCamera->IsOrthographic())
  {
    // The point under the cursor keeps its pixel: the view centre slides towards it.
    if (theParams.HasPoint() || thePnt != nullptr)
    {
      gp_Pnt aTarget;
      if (thePnt != nullptr)
      {
        aTarget = *thePnt;
      }
      else
      {
        Standard_Real aX = 0.0, aY = 0.0, aZ = 0.0;
        theView->Convert(theParams.Point.x(), theParams.Point.y(), aX, aY, aZ);
        aTarget.SetCoord(aX, aY, aZ);
      }
      gp_XYZ anOffset = aTarget.XYZ() - aCamera->Center().XYZ();
      anOffset -= aCamera->Direction().XYZ() * anOffset.Dot(aCamera->Direction().XYZ());
      gp_Trsf aTrsf;
      aTrsf.SetTranslation(gp_Vec(anOffset * (1.0 - 1.0 / aCoef)));
      aCamera->Transform(aTrsf);
    }
    aCamera->SetScale(aCamera->Scale() / aCoef);
  }
  else if (thePnt != nullptr)
  {
    // Moving the eye along its ray to the point keeps the point on that ray.
    gp_Trsf aTrsf;
    aTrsf.SetTranslation(gp_Vec(aCamera->Eye(), *thePnt) * (1.0 - 1.0 / aCoef));
    aCamera->Transform(aTrsf);
  }
  else
  {
    aCamera->SetDistance(std::max(aCamera->Distance() / aCoef, Precision::Confusion()));
  }
  theView->Invalidate();
}

void AIS_ViewController::handleZFocusScroll(const quorvane::handle<V3d_View>& theView, const Aspect_ScrollDelta& theParams)
{
  const quorvane::handle<Graphic3d_Camera>& aCamera = theView->Camera();
  if (!aCamera->IsStereo() || !std::isfinite(theParams.Delta))
    return;
  const double aFocus = aCamera->ZFocus() * std::pow(2.0, theParams.Delta / THE_ZOOM_STEP);
  if (std::isfinite(aFocus) && aFocus > 0.0)
  {
    aCamera->SetZFocus(aCamera->ZFocusType(), aFocus);
    theView->Invalidate();
  }
}

void AIS_ViewController::handleOrbitRotation(const quorvane::handle<V3d_View>& theView, const gp_Pnt& thePnt,
                                             bool theToLockZUp)
{
  const quorvane::handle<Graphic3d_Camera>& aCamera = theView->Camera();
  if (myCamStartOp.IsNull())
    myCamStartOp = new Graphic3d_Camera(aCamera);

  // Half a turn for a drag across the window's height, the same both ways.
  const Graphic3d_Vec2i aSize = viewSize(theView);
  const Graphic3d_Vec2d aDrag = (myGL.OrbitRotation.PointTo - myGL.OrbitRotation.PointStart) * double(myMouseAccel);
  const double aRadPerPixel = M_PI * double(myOrbitAccel) / aSize.y();
  // Dragging right swings the camera to its left; dragging down raises it.
  const double aYaw = -aDrag.x() * aRadPerPixel;
  double aPitch = -aDrag.y() * aRadPerPixel;

  aCamera->Copy(myCamStartOp);
  if (theToLockZUp)
  {
    const gp_Dir aZ(0.0, 0.0, 1.0);
    gp_Trsf aYawTrsf;
    aYawTrsf.SetRotation(gp_Ax1(thePnt, aZ), aYaw);
    aCamera->Transform(aYawTrsf);
    aCamera->SetUp(aZ);
    aCamera->OrthogonalizeUp();
    // The view direction stops short of the vertical instead of rolling over the pole.
    const double anElevation = aCamera->Direction().Angle(aZ);
    aPitch = std::min(std::max(aPitch, anElevation - (M_PI - THE_VERTICAL_GAP)), anElevation - THE_VERTICAL_GAP);
    gp_Trsf aPitchTrsf;
    aPitchTrsf.SetRotation(gp_Ax1(thePnt, aCamera->SideRight()), aPitch);
    aCamera->Transform(aPitchTrsf);
    aCamera->SetUp(aZ);
    aCamera->OrthogonalizeUp();
  }
  else
  {
    gp_Trsf aYawTrsf, aPitchTrsf;
    aYawTrsf.SetRotation(gp_Ax1(thePnt, myCamStartOp->OrthogonalizedUp()), aYaw);
    aPitchTrsf.SetRotation(gp_Ax1(thePnt, myCamStartOp->SideRight()), aPitch);
    aCamera->Transform(aYawTrsf * aPitchTrsf);
  }
  theView->Invalidate();
}

void AIS_ViewController::handleViewRotation(const quorvane::handle<V3d_View>& theView, double theYawExtra,
                                            double thePitchExtra, double theRoll, bool theToRestartOnIncrement)
{
  const quorvane::handle<Graphic3d_Camera>& aCamera = theView->Camera();
  const bool isZUp = myNavigationMode == AIS_NavigationMode_FirstPersonWalk || myToLockOrbitZUp;

  // A mouse gesture turns from its start; key turns add to the present camera.
  double aYaw = theYawExtra, aPitch = thePitchExtra;
  if (!theToRestartOnIncrement && myGL.ViewRotation.ToRotate)
  {
    if (myCamStartOp.IsNull())
      myCamStartOp = new Graphic3d_Camera(aCamera);
    const Graphic3d_Vec2i aSize = viewSize(theView);
    const Graphic3d_Vec2d aDrag = (myGL.ViewRotation.PointTo - myGL.ViewRotation.PointStart) * double(myMouseAccel);
    const double aRadPerPixel = M_PI * double(myOrbitAccel) / aSize.y();
    // Dragging right looks right; dragging up looks up (down when inverted).
    aYaw += -aDrag.x() * aRadPerPixel;
    aPitch += -aDrag.y() * aRadPerPixel * (myToInvertPitch ? -1.0 : 1.0);
    aCamera->Copy(myCamStartOp);
  }

  const gp_Pnt anEye = aCamera->Eye();
  const gp_Dir anUp = isZUp ? gp_Dir(0.0, 0.0, 1.0) : aCamera->OrthogonalizedUp();
  gp_Trsf aYawTrsf;
  aYawTrsf.SetRotation(gp_Ax1(anEye, anUp), aYaw);
  aCamera->Transform(aYawTrsf);
  if (isZUp)
  {
    aCamera->SetUp(anUp);
    aCamera->OrthogonalizeUp();
    const double anElevation = aCamera->Direction().Angle(anUp);
    aPitch = std::min(std::max(aPitch, anElevation - (M_PI - THE_VERTICAL_GAP)), anElevation - THE_VERTICAL_GAP);
  }
  gp_Trsf aPitchTrsf;
  aPitchTrsf.SetRotation(gp_Ax1(anEye, aCamera->SideRight()), aPitch);
  aCamera->Transform(aPitchTrsf);
  if (isZUp)
  {
    aCamera->SetUp(anUp);
    aCamera->OrthogonalizeUp();
  }
  else if (theRoll != 0.0)
  {
    gp_Trsf aRollTrsf;
    aRollTrsf.SetRotation(gp_Ax1(aCamera->Center(), aCamera->Direction()), theRoll);
    aCamera->Transform(aRollTrsf);
  }

  // A mouse gesture in progress continues from the turned camera.
  if (theToRestartOnIncrement && myGL.ViewRotation.ToRotate)
  {
    myCamStartOp = new Graphic3d_Camera(aCamera);
    myGL.ViewRotation.PointStart = myGL.ViewRotation.PointTo;
  }
  theView->Invalidate();
}

// ---------------------------------------------------------------------------
// Highlighting, selection and dragging (drawing thread)
// ---------------------------------------------------------------------------

void AIS_ViewController::contextLazyMoveTo(const quorvane::handle<AIS_InteractiveContext>& theCtx,
                                           const quorvane::handle<V3d_View>& theView, const Graphic3d_Vec2i& thePnt)
{
  if (thePnt == myPrevMoveTo)
    return;
  myPrevMoveTo = thePnt;
  theCtx->MoveTo(thePnt.x(), thePnt.y(), theView, Standard_False);
}

void AIS_ViewController::handleMoveTo(const quorvane::handle<AIS_InteractiveContext>& theCtx,
                                      const quorvane::handle<V3d_View>& theView)
{
  handleDynamicHighlight(theCtx, theView);
  handleSelectionPick(theCtx, theView);
  handleSelectionPoly(theCtx, theView);
}

void AIS_ViewController::handleDynamicHighlight(const quorvane::handle<AIS_InteractiveContext>& theCtx,
                                                const quorvane::handle<V3d_View>& theView)
{
  AIS_ViewInputBuffer::_draggingParams& aDrag = myGL.Dragging;
  bool toEnd = aDrag.ToStop || aDrag.ToAbort;
  if (aDrag.ToStart)
  {
    // Another press began: the drag still running from the previous one ends first.
    if (!myDragObject.IsNull() && toEnd)
    {
      OnObjectDragged(theCtx, theView, aDrag.ToAbort ? AIS_DragAction_Abort : AIS_DragAction_Stop);
      myDragObject.Nullify();
      toEnd = false;
    }
    if (myToAllowDragging)
    {
      // Detect afresh: the camera may have moved since the pointer last hovered there.
      ResetPreviousMoveTo();
      contextLazyMoveTo(theCtx, theView, aDrag.PointStart);
      if (theCtx->HasDetected())
        OnObjectDragged(theCtx, theView, AIS_DragAction_Start);
    }
  }

  if (!myDragObject.IsNull())
  {
    if (aDrag.ToMove)
      OnObjectDragged(theCtx, theView, AIS_DragAction_Update);
    if (toEnd)
    {
      // Releasing the object is no click on it: it selects nothing.
      if (myGL.Selection.Tool == AIS_ViewSelectionTool_Picking)
        myGL.Selection.ToApplyTool = false;
      OnObjectDragged(theCtx, theView, aDrag.ToAbort ? AIS_DragAction_Abort : AIS_DragAction_Stop);
      myDragObject.Nullify();
      ResetPreviousMoveTo();
    }
    else
    {
      // No hover highlighting while an object is dragged.
      return;
    }
  }

  if (myGL.MoveTo.ToHilight)
  {
    if (myToAllowHighlight)
    {
      contextLazyMoveTo(theCtx, theView, myGL.MoveTo.Point);
    }
    else if (theCtx->HasDetected())
    {
      theCtx->ClearDetected(Standard_False);
      ResetPreviousMoveTo();
    }
  }
}

void AIS_ViewController::handleSelectionPick(const quorvane::handle<AIS_InteractiveContext>& theCtx,
                                             const quorvane::handle<V3d_View>& theView)
{
  AIS_ViewInputBuffer::_selection& aSel = myGL.Selection;
  if (aSel.Tool != AIS_ViewSelectionTool_Picking || !aSel.ToApplyTool || aSel.Points.IsEmpty()
   || !myDragObject.IsNull())
    return;
  aSel.ToApplyTool = false;
  myIsSelectionApplied = true;

  const Graphic3d_Vec2i aPnt = aSel.Points.Last();
  ResetPreviousMoveTo();
  contextLazyMoveTo(theCtx, theView, aPnt);
  const quorvane::handle<SelectMgr_EntityOwner> anOwner = theCtx->DetectedOwner();
  if (!anOwner.IsNull() && anOwner->HandleMouseClick(aPnt, aSel.Button, aSel.Modifiers, aSel.IsDoubleClick))
  {
    // The owner did what the click means (a view cube turns the camera): the selection stays.
    adoptViewCubeAnimation(anOwner);
    myToAskNextFrame = true;
    theView->Invalidate();
    return;
  }

  theCtx->SelectPoint(aPnt, theView, aSel.IsXOR ? AIS_SelectionScheme_XOR : AIS_SelectionScheme_Replace);
  ResetPreviousMoveTo();
  theView->Invalidate();
  OnSelectionChanged(theCtx, theView);
}

void AIS_ViewController::handleSelectionPoly(const quorvane::handle<AIS_InteractiveContext>& theCtx,
                                             const quorvane::handle<V3d_View>& theView)
{
  AIS_ViewInputBuffer::_selection& aSel = myGL.Selection;
  const bool isBandTool = aSel.Tool == AIS_ViewSelectionTool_RubberBand || aSel.Tool == AIS_ViewSelectionTool_Polygon;
  const bool toShow = isBandTool && !aSel.ToApplyTool && !myIsSelectionApplied && aSel.Points.Length() >= 2
                   && myDragObject.IsNull();
  if (!toShow)
  {
    if (!myRubberBand.IsNull() && theCtx->IsDisplayed(myRubberBand))
      theCtx->Remove(myRubberBand, Standard_False);
  }
  else if (!myRubberBand.IsNull())
  {
    if (aSel.Tool == AIS_ViewSelectionTool_RubberBand)
    {
      const Graphic3d_Vec2i aMin = aSel.Points.First().cwiseMin(aSel.Points.Last());
      const Graphic3d_Vec2i aMax = aSel.Points.First().cwiseMax(aSel.Points.Last());
      myRubberBand->SetRectangle(aMin.x(), aMin.y(), aMax.x(), aMax.y());
    }
    else
    {
      myRubberBand->ClearPoints();
      for (NCollection_Sequence<Graphic3d_Vec2i>::Iterator aPntIter(aSel.Points); aPntIter.More(); aPntIter.Next())
        myRubberBand->AddPoint(aPntIter.Value());
    }
    if (theCtx->IsDisplayed(myRubberBand))
      theCtx->Redisplay(myRubberBand, Standard_False);
    else
      theCtx->Display(myRubberBand, 0, -1, Standard_False);
    return;
  }

  if (!isBandTool || !aSel.ToApplyTool)
    return;
  aSel.ToApplyTool = false;
  myIsSelectionApplied = true;
  if (!myDragObject.IsNull())
    return;

  const AIS_SelectionScheme aScheme = aSel.IsXOR ? AIS_SelectionScheme_XOR : AIS_SelectionScheme_Replace;
  if (aSel.Tool == AIS_ViewSelectionTool_RubberBand && aSel.Points.Length() >= 2)
  {
    const Graphic3d_Vec2i aMin = aSel.Points.First().cwiseMin(aSel.Points.Last());
    const Graphic3d_Vec2i aMax = aSel.Points.First().cwiseMax(aSel.Points.Last());
    if (aMin == aMax)
      return;
    theCtx->SelectRectangle(aMin, aMax, theView, aScheme);
  }
  else if (aSel.Tool == AIS_ViewSelectionTool_Polygon && aSel.Points.Length() >= 3)
  {
    TColgp_Array1OfPnt2d aPolyline(1, aSel.Points.Length());
    Standard_Integer anIndex = 1;
    for (NCollection_Sequence<Graphic3d_Vec2i>::Iterator aPntIter(aSel.Points); aPntIter.More(); aPntIter.Next(), ++anIndex)
      aPolyline.SetValue(anIndex, gp_Pnt2d(aPntIter.Value().x(), aPntIter.Value().y()));
    theCtx->SelectPolygon(aPolyline, theView, aScheme);
  }
  else
  {
    return;
  }
  ResetPreviousMoveTo();
  theView->Invalidate();
  OnSelectionChanged(theCtx, theView);
}

void AIS_ViewController::adoptViewCubeAnimation(const quorvane::handle<SelectMgr_EntityOwner>& theOwner)
{
  const quorvane::handle<AIS_ViewCube> aCube = quorvane::handle<AIS_ViewCube>::DownCast(theOwner->Selectable());
  if (aCube.IsNull() || !aCube->HasAnimation() || myViewAnimation.IsNull())
    return;
  // The cube is not advanced by anyone each frame; the view animation is.
  const quorvane::handle<AIS_AnimationCamera>& aCubeAnim = aCube->ViewAnimation();
  if (aCubeAnim->View().IsNull() || aCubeAnim->CameraStart().IsNull() || aCubeAnim->CameraEnd().IsNull())
    return;
  myViewAnimation->Stop();
  myViewAnimation->SetView(aCubeAnim->View());
  myViewAnimation->SetCameraStart(new Graphic3d_Camera(aCubeAnim->CameraStart()));
  myViewAnimation->SetCameraEnd(new Graphic3d_Camera(aCubeAnim->CameraEnd()));
  myViewAnimation->SetOwnDuration(aCubeAnim->OwnDuration());
  aCubeAnim->Stop();
  myViewAnimation->StartTimer(0.0, 1.0, Standard_True, Standard_True);
  ResetPreviousMoveTo();
}

void AIS_ViewController::OnObjectDragged(const quorvane::handle<AIS_InteractiveContext>& theCtx,
                                         const quorvane::handle<V3d_View>& theView, AIS_DragAction theAction)
{
  switch (theAction)
  {
    case AIS_DragAction_Start:
    {
      myDragObject.Nullify();
      if (!theCtx->HasDetected())
        return;
      const quorvane::handle<AIS_Manipulator> aManip = quorvane::handle<AIS_Manipulator>::DownCast(theCtx->DetectedInteractive());
      if (aManip.IsNull() || !aManip->HasActiveMode())
        return;
      myDragObject = aManip;
      aManip->StartTransform(myGL.Dragging.PointStart.x(), myGL.Dragging.PointStart.y(), theView);
      return;
    }
    case AIS_DragAction_Update:
    {
      const quorvane::handle<AIS_Manipulator> aManip = quorvane::handle<AIS_Manipulator>::DownCast(myDragObject);
      if (!aManip.IsNull())
      {
        aManip->Transform(myGL.Dragging.PointTo.x(), myGL.Dragging.PointTo.y(), theView);
        theView->Invalidate();
      }
      return;
    }
    case AIS_DragAction_Stop:
    case AIS_DragAction_Abort:
    {
      const quorvane::handle<AIS_Manipulator> aManip = quorvane::handle<AIS_Manipulator>::DownCast(myDragObject);
      if (!aManip.IsNull())
      {
        aManip->StopTransform(theAction == AIS_DragAction_Stop);
        theView->Invalidate();
      }
      myDragObject.Nullify();
      return;
    }
  }
}

// ---------------------------------------------------------------------------
// Points of the scene
// ---------------------------------------------------------------------------

gp_Pnt AIS_ViewController::GravityPoint(const quorvane::handle<AIS_InteractiveContext>& theCtx,
                                        const quorvane::handle<V3d_View>& theView)
{
  switch (myRotationMode)
  {
    case AIS_RotationMode_BndBoxScene:
    {
      const Bnd_Box aBox = theView->View()->MinMaxValues();
      if (!aBox.IsVoid())
        return boxCenter(aBox);
      break;
    }
    case AIS_RotationMode_CameraAt:
      return theView->Camera()->Center();
    case AIS_RotationMode_PickLast:
    case AIS_RotationMode_PickCenter:
    {
      Graphic3d_Vec2i aCursor;
      if (myRotationMode == AIS_RotationMode_PickCenter)
      {
        aCursor = viewSize(theView) / 2;
      }
      else
      {
        const Graphic3d_Vec2d& aStart = myGL.OrbitRotation.PointStart;
        aCursor.SetValues(int(std::lround(aStart.x())), int(std::lround(aStart.y())));
      }
      gp_Pnt aPicked;
      if (PickPoint(aPicked, theCtx, theView, aCursor, myToStickToRayOnRotation))
        return aPicked;
      break;
    }
    default:
      break;
  }
  return theCtx->GravityPoint(theView);
}

void AIS_ViewController::FitAllAuto(const quorvane::handle<AIS_InteractiveContext>& theCtx,
                                    const quorvane::handle<V3d_View>& theView)
{
  const Bnd_Box aBox = theCtx->BoundingBoxOfSelection(theView);
  if (aBox.IsVoid())
    theView->FitAll(0.01, Standard_False);
  else
    theView->FitAll(aBox, 0.01, Standard_False);
}

bool AIS_ViewController::PickPoint(gp_Pnt& thePnt, const quorvane::handle<AIS_InteractiveContext>& theCtx,
                                   const quorvane::handle<V3d_View>& theView, const Graphic3d_Vec2i& theCursor,
                                   bool theToStickToPickRay)
{
  const quorvane::handle<SelectMgr_ViewerSelector>& aSelector = theCtx->MainSelector();
  aSelector->Pick(theCursor.x(), theCursor.y(), theView);
  for (Standard_Integer aRank = 1; aRank <= aSelector->NbPicked(); ++aRank)
  {
    // Handles and indicators kept on screen (view cube, manipulator) are no part of the scene.
    const quorvane::handle<SelectMgr_EntityOwner> anOwner = aSelector->Picked(aRank);
    if (anOwner.IsNull() || !anOwner->HasSelectable() || !anOwner->Selectable()->TransformPersistence().IsNull())
      continue;
    thePnt = aSelector->PickedPoint(aRank);
    return true;
  }
  if (!theToStickToPickRay)
    return false;

  const Bnd_Box aBox = theView->View()->MinMaxValues();
  if (aBox.IsVoid())
    return false;
  Standard_Real aX = 0.0, aY = 0.0, aZ = 0.0, aDx = 0.0, aDy = 0.0, aDz = 0.0;
  theView->ConvertWithProj(theCursor.x(), theCursor.y(), aX, aY, aZ, aDx, aDy, aDz);
  const gp_Pnt aRayPnt(aX, aY, aZ);
  const gp_Vec aRayDir(aDx, aDy, aDz);
  thePnt = aRayPnt.Translated(aRayDir * gp_Vec(aRayPnt, boxCenter(aBox)).Dot(aRayDir));
  return true;
}

void AIS_ViewController::showAnchorPoint(const quorvane::handle<AIS_InteractiveContext>& theCtx,
                                         const quorvane::handle<AIS_InteractiveObject>& thePrs, const gp_Pnt& thePnt)
{
  if (theCtx.IsNull() || thePrs.IsNull())
    return;
  if (const quorvane::handle<AIS_Point> aPoint = quorvane::handle<AIS_Point>::DownCast(thePrs))
  {
    aPoint->SetComponent(new Geom_CartesianPoint(thePnt));
  }
  else
  {
    gp_Trsf aTrsf;
    aTrsf.SetTranslation(gp_Vec(thePnt.XYZ()));
    thePrs->SetLocalTransformation(aTrsf);
  }
  if (theCtx->IsDisplayed(thePrs))
    theCtx->Redisplay(thePrs, Standard_False);
  else
    theCtx->Display(thePrs, 0, -1, Standard_False);
}

void AIS_ViewController::hideAnchorPoints(const quorvane::handle<AIS_InteractiveContext>& theCtx)
{
  for (const quorvane::handle<AIS_InteractiveObject>& aPrs : {myAnchorPointPrs1, myAnchorPointPrs2})
  {
    if (!aPrs.IsNull() && theCtx->IsDisplayed(aPrs))
      theCtx->Remove(aPrs, Standard_False);
  }
}
