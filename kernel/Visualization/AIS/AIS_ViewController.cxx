#include <AIS_ViewController.hxx>

#include <AIS_InteractiveContext.hxx>
#include <AIS_RubberBand.hxx>
#include <Standard_NotImplemented.hxx>

#include <cmath>

AIS_ViewController::AIS_ViewController()
: myLastEventsTime(0.0),
  myToAskNextFrame(false),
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
  myHasThrust(false),
  myPrevMoveTo(-1),
  myMouseActiveGesture(AIS_MouseGesture_NONE),
  myMouseClickThreshold(3.0),
  myMouseDoubleClickInt(0.4),
  myMouseClickCounter(0),
  myMousePressed(Aspect_VKeyMouse_NONE),
  myMouseModifiers(Aspect_VKeyFlags_NONE),
  myMousePressPoint(-1),
  myMousePositionLast(-1),
  myMouseActiveIdleRotation(false),
  myMouseStopDragOnUnclick(false),
  myTouchToleranceScale(1.0f),
  myTouchRotationThresholdPx(6.0f),
  myTouchZRotationThreshold(float(2.0 * M_PI / 180.0)),
  myTouchPanThresholdPx(4.0f),
  myTouchZoomThresholdPx(6.0f),
  myTouchZoomRatio(0.13f),
  myCurrentRollAngle(0.0)
{
  myEventTimer.Start();
}

AIS_ViewController::~AIS_ViewController() {}

void AIS_ViewController::AbortViewAnimation()
{
  throw Standard_NotImplemented("AIS_ViewController::AbortViewAnimation");
}

void AIS_ViewController::SetNavigationMode(AIS_NavigationMode theMode)
{
  throw Standard_NotImplemented("AIS_ViewController::SetNavigationMode");
}

void AIS_ViewController::KeyDown(Aspect_VKey theKey, double theTime, double thePressure)
{
  throw Standard_NotImplemented("AIS_ViewController::KeyDown");
}

void AIS_ViewController::KeyUp(Aspect_VKey theKey, double theTime)
{
  throw Standard_NotImplemented("AIS_ViewController::KeyUp");
}

void AIS_ViewController::KeyFromAxis(Aspect_VKey theNegative, Aspect_VKey thePositive, double theTime, double thePressure)
{
  throw Standard_NotImplemented("AIS_ViewController::KeyFromAxis");
}

AIS_WalkDelta AIS_ViewController::FetchNavigationKeys(Standard_Real theCrouchRatio, Standard_Real theRunRatio)
{
  throw Standard_NotImplemented("AIS_ViewController::FetchNavigationKeys");
}

void AIS_ViewController::ResetViewInput()
{
  throw Standard_NotImplemented("AIS_ViewController::ResetViewInput");
}

bool AIS_ViewController::UpdateMouseButtons(const Graphic3d_Vec2i& thePoint, Aspect_VKeyMouse theButtons, Aspect_VKeyFlags theModifiers, bool theIsEmulated)
{
  throw Standard_NotImplemented("AIS_ViewController::UpdateMouseButtons");
}

bool AIS_ViewController::UpdateMousePosition(const Graphic3d_Vec2i& thePoint, Aspect_VKeyMouse theButtons, Aspect_VKeyFlags theModifiers, bool theIsEmulated)
{
  throw Standard_NotImplemented("AIS_ViewController::UpdateMousePosition");
}

bool AIS_ViewController::UpdateMouseScroll(const Aspect_ScrollDelta& theDelta)
{
  throw Standard_NotImplemented("AIS_ViewController::UpdateMouseScroll");
}

bool AIS_ViewController::UpdateMouseClick(const Graphic3d_Vec2i& thePoint, Aspect_VKeyMouse theButton, Aspect_VKeyFlags theModifiers, bool theIsDoubleClick)
{
  throw Standard_NotImplemented("AIS_ViewController::UpdateMouseClick");
}

bool AIS_ViewController::UpdateZoom(const Aspect_ScrollDelta& theDelta)
{
  throw Standard_NotImplemented("AIS_ViewController::UpdateZoom");
}

bool AIS_ViewController::UpdateZRotation(double theAngle)
{
  throw Standard_NotImplemented("AIS_ViewController::UpdateZRotation");
}

void AIS_ViewController::UpdateViewOrientation(V3d_TypeOfOrientation theOrientation, bool theToFitAll)
{
  throw Standard_NotImplemented("AIS_ViewController::UpdateViewOrientation");
}

void AIS_ViewController::UpdateRubberBand(const Graphic3d_Vec2i& thePntFrom, const Graphic3d_Vec2i& thePntTo)
{
  throw Standard_NotImplemented("AIS_ViewController::UpdateRubberBand");
}

void AIS_ViewController::UpdatePolySelection(const Graphic3d_Vec2i& thePnt, bool theToAppend)
{
  throw Standard_NotImplemented("AIS_ViewController::UpdatePolySelection");
}

void AIS_ViewController::SelectInViewer(const Graphic3d_Vec2i& thePnt, bool theIsXOR)
{
  throw Standard_NotImplemented("AIS_ViewController::SelectInViewer");
}

void AIS_ViewController::SelectInViewer(const NCollection_Sequence<Graphic3d_Vec2i>& thePnts, bool theIsXOR)
{
  throw Standard_NotImplemented("AIS_ViewController::SelectInViewer");
}

void AIS_ViewController::AddTouchPoint(Standard_Size theId, const Graphic3d_Vec2d& thePnt, bool theClearBefore)
{
  throw Standard_NotImplemented("AIS_ViewController::AddTouchPoint");
}

bool AIS_ViewController::RemoveTouchPoint(Standard_Size theId, bool theClearSelectPnts)
{
  throw Standard_NotImplemented("AIS_ViewController::RemoveTouchPoint");
}

void AIS_ViewController::UpdateTouchPoint(Standard_Size theId, const Graphic3d_Vec2d& thePnt)
{
  throw Standard_NotImplemented("AIS_ViewController::UpdateTouchPoint");
}

void AIS_ViewController::FlushViewEvents(const quorvane::handle<AIS_InteractiveContext>& theCtx, const quorvane::handle<V3d_View>& theView, bool theToHandle)
{
  throw Standard_NotImplemented("AIS_ViewController::FlushViewEvents");
}

void AIS_ViewController::HandleViewEvents(const quorvane::handle<AIS_InteractiveContext>& theCtx, const quorvane::handle<V3d_View>& theView)
{
  throw Standard_NotImplemented("AIS_ViewController::HandleViewEvents");
}

void AIS_ViewController::OnObjectDragged(const quorvane::handle<AIS_InteractiveContext>& theCtx, const quorvane::handle<V3d_View>& theView, AIS_DragAction theAction)
{
  throw Standard_NotImplemented("AIS_ViewController::OnObjectDragged");
}

gp_Pnt AIS_ViewController::GravityPoint(const quorvane::handle<AIS_InteractiveContext>& theCtx, const quorvane::handle<V3d_View>& theView)
{
  throw Standard_NotImplemented("AIS_ViewController::GravityPoint");
}

void AIS_ViewController::FitAllAuto(const quorvane::handle<AIS_InteractiveContext>& theCtx, const quorvane::handle<V3d_View>& theView)
{
  throw Standard_NotImplemented("AIS_ViewController::FitAllAuto");
}

bool AIS_ViewController::PickPoint(gp_Pnt& thePnt, const quorvane::handle<AIS_InteractiveContext>& theCtx, const quorvane::handle<V3d_View>& theView, const Graphic3d_Vec2i& theCursor, bool theToStickToPickRay)
{
  throw Standard_NotImplemented("AIS_ViewController::PickPoint");
}

void AIS_ViewController::handleViewOrientationKeys(const quorvane::handle<AIS_InteractiveContext>& theCtx, const quorvane::handle<V3d_View>& theView)
{
  throw Standard_NotImplemented("AIS_ViewController::handleViewOrientationKeys");
}

AIS_WalkDelta AIS_ViewController::handleNavigationKeys(const quorvane::handle<AIS_InteractiveContext>& theCtx, const quorvane::handle<V3d_View>& theView)
{
  throw Standard_NotImplemented("AIS_ViewController::handleNavigationKeys");
}

void AIS_ViewController::handleCameraActions(const quorvane::handle<AIS_InteractiveContext>& theCtx, const quorvane::handle<V3d_View>& theView, const AIS_WalkDelta& theWalk)
{
  throw Standard_NotImplemented("AIS_ViewController::handleCameraActions");
}

void AIS_ViewController::handleMoveTo(const quorvane::handle<AIS_InteractiveContext>& theCtx, const quorvane::handle<V3d_View>& theView)
{
  throw Standard_NotImplemented("AIS_ViewController::handleMoveTo");
}

void AIS_ViewController::contextLazyMoveTo(const quorvane::handle<AIS_InteractiveContext>& theCtx, const quorvane::handle<V3d_View>& theView, const Graphic3d_Vec2i& thePnt)
{
  throw Standard_NotImplemented("AIS_ViewController::contextLazyMoveTo");
}

void AIS_ViewController::handleViewRedraw(const quorvane::handle<AIS_InteractiveContext>& theCtx, const quorvane::handle<V3d_View>& theView)
{
  throw Standard_NotImplemented("AIS_ViewController::handleViewRedraw");
}

void AIS_ViewController::handlePanning(const quorvane::handle<V3d_View>& theView)
{
  throw Standard_NotImplemented("AIS_ViewController::handlePanning");
}

void AIS_ViewController::handleZRotate(const quorvane::handle<V3d_View>& theView)
{
  throw Standard_NotImplemented("AIS_ViewController::handleZRotate");
}

void AIS_ViewController::handleZoom(const quorvane::handle<V3d_View>& theView, const Aspect_ScrollDelta& theParams, const gp_Pnt* thePnt)
{
  throw Standard_NotImplemented("AIS_ViewController::handleZoom");
}

void AIS_ViewController::handleZFocusScroll(const quorvane::handle<V3d_View>& theView, const Aspect_ScrollDelta& theParams)
{
  throw Standard_NotImplemented("AIS_ViewController::handleZFocusScroll");
}

void AIS_ViewController::handleOrbitRotation(const quorvane::handle<V3d_View>& theView, const gp_Pnt& thePnt, bool theToLockZUp)
{
  throw Standard_NotImplemented("AIS_ViewController::handleOrbitRotation");
}

void AIS_ViewController::handleViewRotation(const quorvane::handle<V3d_View>& theView, double theYawExtra, double thePitchExtra, double theRoll, bool theToRestartOnIncrement)
{
  throw Standard_NotImplemented("AIS_ViewController::handleViewRotation");
}

void AIS_ViewController::handleSelectionPoly(const quorvane::handle<AIS_InteractiveContext>& theCtx, const quorvane::handle<V3d_View>& theView)
{
  throw Standard_NotImplemented("AIS_ViewController::handleSelectionPoly");
}

void AIS_ViewController::handleSelectionPick(const quorvane::handle<AIS_InteractiveContext>& theCtx, const quorvane::handle<V3d_View>& theView)
{
  throw Standard_NotImplemented("AIS_ViewController::handleSelectionPick");
}

void AIS_ViewController::handleDynamicHighlight(const quorvane::handle<AIS_InteractiveContext>& theCtx, const quorvane::handle<V3d_View>& theView)
{
  throw Standard_NotImplemented("AIS_ViewController::handleDynamicHighlight");
}

void AIS_ViewController::updateTouchGestures()
{
  throw Standard_NotImplemented("AIS_ViewController::updateTouchGestures");
}

void AIS_ViewController::flushGestures()
{
  throw Standard_NotImplemented("AIS_ViewController::flushGestures");
}

void AIS_ViewController::showAnchorPoint(const quorvane::handle<AIS_InteractiveContext>& theCtx, const quorvane::handle<AIS_InteractiveObject>& thePrs, const gp_Pnt& thePnt)
{
  throw Standard_NotImplemented("AIS_ViewController::showAnchorPoint");
}
