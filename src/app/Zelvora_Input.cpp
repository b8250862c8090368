#include "Zelvora.h"

#include <CmdNavigationAction.h>

#include <Aspect_ScrollDelta.hxx>
#include <Aspect_VKey.hxx>

#include <QCursor>
#include <QMutexLocker>
#include <QQuickWindow>

namespace
{
  Aspect_VKeyMouse mouseButtonsFromQt(int theButtons)
  {
    Aspect_VKeyMouse aButtons = Aspect_VKeyMouse_NONE;
    if ((theButtons & Qt::LeftButton) != 0)
    {
      aButtons |= Aspect_VKeyMouse_LeftButton;
    }
    if ((theButtons & Qt::MiddleButton) != 0)
    {
      aButtons |= Aspect_VKeyMouse_MiddleButton;
    }
    if ((theButtons & Qt::RightButton) != 0)
    {
      aButtons |= Aspect_VKeyMouse_RightButton;
    }
    return aButtons;
  }

  //! Shift, Ctrl and Alt of Qt's modifiers as key flags; others are dropped.
  Aspect_VKeyFlags keyFlagsFromQt(int theModifiers)
  {
    return Aspect_VKeyFlags((unsigned(theModifiers) >> 17) & 0x700u);
  }

  bool isModifierKey(unsigned theCode)
  {
    return theCode >= Aspect_VKey_Shift && theCode <= Aspect_VKey_Meta;
  }
}

void Zelvora::mouseQmlButtonPressed(QPoint thePoint, int theButtons, int theModifiers, MouseSource theFlags,
                                    QString theMainAction)
{
  setupMouseGestures(theMainAction);
  const Graphic3d_Vec2i aPnt = convertPointToBacking(Graphic3d_Vec2i(thePoint.x(), thePoint.y()));
  if (UpdateMouseButtons(aPnt, mouseButtonsFromQt(theButtons), keyFlagsFromQt(theModifiers),
                         theFlags != MouseSource_PreciseDevice))
  {
    updateView();
  }
}

void Zelvora::mouseQmlButtonReleased(QPoint thePoint, int theButtons, int theModifiers, MouseSource theFlags,
                                     QString theMainAction)
{
  mouseQmlButtonPressed(thePoint, theButtons, theModifiers, theFlags, theMainAction);
}

void Zelvora::mouseQmlPositionChanged(QPoint thePoint, int theButtons, int theModifiers, MouseSource theFlags,
                                      QString theMainAction, QQuickItem* theTarget)
{
  UpdateRawMouseInput(Graphic3d_Vec2i(0, 0));
  setupMouseGestures(theMainAction);

  const Graphic3d_Vec2d aBacking =
    convertPointToBacking(Graphic3d_Vec2d(thePoint.x() + myCursorShift[0], thePoint.y() + myCursorShift[1]));
  const Graphic3d_Vec2i aPnt(int(aBacking.x()), int(aBacking.y()));
  const bool isPrecise = theFlags == MouseSource_PreciseDevice;
  const bool isWalk = NavigationMode() == AIS_NavigationMode_FirstPersonWalk;
  if (isPrecise && isWalk)
  {
    clampCursor();
    if (theTarget != nullptr)
    {
      theTarget->grabMouse();
    }
  }
  else
  {
    myCursorShift[0] = myCursorShift[1] = 0;
    myCursorJump[0] = myCursorJump[1] = 0;
  }

  const Aspect_VKeyMouse aButtons = mouseButtonsFromQt(theButtons);
  if (UpdateMousePosition(aPnt, aButtons, keyFlagsFromQt(theModifiers), !isPrecise))
  {
    updateView();
  }
  if (aButtons == Aspect_VKeyMouse_NONE && !isWalk && isPrecise)
  {
    ResetPreviousMoveTo();
  }
}

void Zelvora::setupMouseGestures(QString theMainAction)
{
  const bool isOrbit = NavigationMode() == AIS_NavigationMode_Orbit;
  const int aRotate = isOrbit ? AIS_MouseGesture_RotateOrbit : AIS_MouseGesture_RotateView;
  int aRight = AIS_MouseGesture_Zoom;
  if (myIsAlternateRotate)
  {
    aRight = isOrbit ? AIS_MouseGesture_RotateView : AIS_MouseGesture_RotateOrbit;
  }
  if (theMainAction == myGestureAction && aRotate == myGestureRotate && aRight == myGestureRight)
  {
    return;
  }
  myGestureAction = theMainAction;
  myGestureRotate = aRotate;
  myGestureRight = aRight;

  AIS_MouseGestureMap& aMap = ChangeMouseGestureMap();
  aMap.Clear();
  const AIS_MouseGesture aRotateGesture = AIS_MouseGesture(aRotate);
  const unsigned aLeft = Aspect_VKeyMouse_LeftButton;
  const unsigned aMiddle = Aspect_VKeyMouse_MiddleButton;
  const unsigned aRightButton = Aspect_VKeyMouse_RightButton;
  if (theMainAction == "pan")
  {
    aMap.Bind(aLeft, AIS_MouseGesture_Pan);
    aMap.Bind(aMiddle, AIS_MouseGesture_Zoom);
    aMap.Bind(aRightButton, aRotateGesture);
  }
  else if (theMainAction == "zoom")
  {
    aMap.Bind(aLeft, AIS_MouseGesture_Zoom);
    aMap.Bind(aMiddle, aRotateGesture);
    aMap.Bind(aRightButton, AIS_MouseGesture_Pan);
  }
  else
  {
    aMap.Bind(aLeft, aRotateGesture);
    aMap.Bind(aMiddle, AIS_MouseGesture_Pan);
    aMap.Bind(aRightButton, AIS_MouseGesture(aRight));
  }
  if (theMainAction == "rubber-band")
  {
    aMap.Bind(aLeft, AIS_MouseGesture_SelectRectangle);
    aMap.Bind(aLeft | Aspect_VKeyFlags_ALT, AIS_MouseGesture_SelectLasso);
  }
  else
  {
    aMap.Bind(aLeft | Aspect_VKeyFlags_ALT, AIS_MouseGesture_SelectRectangle);
  }
  aMap.Bind(aLeft | Aspect_VKeyFlags_CTRL, AIS_MouseGesture_Zoom);
  aMap.Bind(aLeft | Aspect_VKeyFlags_SHIFT, AIS_MouseGesture_Pan);
  aMap.Bind(aMiddle | Aspect_VKeyFlags_CTRL, AIS_MouseGesture_Pan);
  aMap.Bind(aRightButton | Aspect_VKeyFlags_CTRL, aRotateGesture);
}

void Zelvora::addQmlTouchPoint(int theId, double theX, double theY, bool theClearBefore)
{
  UpdateRawMouseInput(Graphic3d_Vec2i(0, 0));
  AddTouchPoint(Standard_Size(theId), convertPointToBacking(Graphic3d_Vec2d(theX, theY)), theClearBefore);
}

void Zelvora::removeQmlTouchPoint(int theId, bool theClearSelectPnts)
{
  if (RemoveTouchPoint(Standard_Size(theId), theClearSelectPnts) && !myView.IsNull())
  {
    invalidateView();
  }
}

void Zelvora::updateQmlTouchPoint(int theId, double theX, double theY)
{
  UpdateTouchPoint(Standard_Size(theId), convertPointToBacking(Graphic3d_Vec2d(theX, theY)));
  updateView();
}

void Zelvora::updateQmlZoom(double theX, double theY, double theDelta)
{
  const Graphic3d_Vec2d aBacking = convertPointToBacking(Graphic3d_Vec2d(theX, theY));
  if (UpdateZoom(Aspect_ScrollDelta(Graphic3d_Vec2i(int(aBacking.x()), int(aBacking.y())), theDelta)))
  {
    updateView();
  }
}

void Zelvora::updateQmlZRotation(double theAngle)
{
  if (UpdateZRotation(theAngle))
  {
    updateView();
  }
}

bool Zelvora::navigationKeyPressed(int theKey, int theModifiers, uint theNativeScanCode, bool theIsAutoRepeat)
{
  (void)theModifiers;
  (void)theNativeScanCode;
  if (window() == nullptr)
  {
    return false;
  }
  applyKeyboardLayout(false);
  const double aTime = EventTime();
  const unsigned aCode = navigationKeyFromQt(theKey);
  if (aCode == 0)
  {
    return false;
  }

  const Aspect_VKeyFlags aMods = Keys().Modifiers();
  if (!theIsAutoRepeat)
  {
    KeyDown(aCode, aTime, 1.0);
  }
  if (isModifierKey(aCode))
  {
    const Aspect_VKeyFlags aNewMods = Keys().Modifiers();
    if (aNewMods != aMods && navigationKeyModifierSwitch(aMods, aNewMods, aTime))
    {
      updateView();
    }
    return true;
  }

  const unsigned aKey = aCode | aMods;
  const CmdId aCmdId = HotKeyCommand(aKey);
  if (!theIsAutoRepeat && !Command(aCmdId).IsNull() && zelRunCommand(aCmdId))
  {
    return true;
  }
  const unsigned anAction = NavigationKeyAction(aKey);
  if (anAction != 0 && !theIsAutoRepeat)
  {
    KeyDown(anAction, aTime, 1.0);
    executeCommand<CmdNavigationAction>(anAction);
  }
  updateView();
  return true;
}

bool Zelvora::navigationKeyReleased(int theKey, int theModifiers, uint theNativeScanCode, bool theIsAutoRepeat)
{
  (void)theModifiers;
  (void)theNativeScanCode;
  if (window() == nullptr)
  {
    return false;
  }
  const double aTime = EventTime();
  const unsigned aCode = navigationKeyFromQt(theKey);
  if (aCode == 0)
  {
    return false;
  }
  if (theIsAutoRepeat)
  {
    return true;
  }

  applyKeyboardLayout(false);
  const Aspect_VKeyFlags aMods = Keys().Modifiers();
  KeyUp(aCode, aTime);
  if (!isModifierKey(aCode))
  {
    const unsigned anAction = NavigationKeyAction(aCode | aMods);
    if (anAction != 0)
    {
      KeyUp(anAction, aTime);
    }
  }
  const Aspect_VKeyFlags aNewMods = Keys().Modifiers();
  if (aNewMods != aMods && navigationKeyModifierSwitch(aMods, aNewMods, aTime))
  {
    updateView();
  }
  CmdNavigationAction::sendKeyNames(static_cast<CmdAppItem*>(this));
  return true;
}

void Zelvora::navigationKeyPressRelease(int theKey)
{
  navigationKeyPressed(theKey, 0, 0, false);
  navigationKeyReleased(theKey, 0, 0, false);
}

unsigned Zelvora::navigationKeyFromQt(int theQtKey)
{
  if (theQtKey >= Qt::Key_A && theQtKey <= Qt::Key_Z)
  {
    return Aspect_VKey_A + unsigned(theQtKey - Qt::Key_A);
  }
  if (theQtKey >= Qt::Key_0 && theQtKey <= Qt::Key_9)
  {
    return Aspect_VKey_0 + unsigned(theQtKey - Qt::Key_0);
  }
  if (theQtKey >= Qt::Key_F1 && theQtKey <= Qt::Key_F12)
  {
    return Aspect_VKey_F1 + unsigned(theQtKey - Qt::Key_F1);
  }
  switch (theQtKey)
  {
    case Qt::Key_Up: return Aspect_VKey_Up;
    case Qt::Key_Down: return Aspect_VKey_Down;
    case Qt::Key_Left: return Aspect_VKey_Left;
    case Qt::Key_Right: return Aspect_VKey_Right;
    case Qt::Key_Plus: return Aspect_VKey_Plus;
    case Qt::Key_Minus: return Aspect_VKey_Minus;
    case Qt::Key_Equal: return Aspect_VKey_Equal;
    case Qt::Key_PageUp: return Aspect_VKey_PageUp;
    case Qt::Key_PageDown: return Aspect_VKey_PageDown;
    case Qt::Key_Home: return Aspect_VKey_Home;
    case Qt::Key_End: return Aspect_VKey_End;
    case Qt::Key_Escape: return Aspect_VKey_Escape;
    case Qt::Key_Back: return Aspect_VKey_Back;
    case Qt::Key_Enter: return Aspect_VKey_Enter;
    case Qt::Key_Backspace: return Aspect_VKey_Backspace;
    case Qt::Key_Space: return Aspect_VKey_Space;
    case Qt::Key_Delete: return Aspect_VKey_Delete;
    case Qt::Key_QuoteLeft: return Aspect_VKey_Tilde;
    case Qt::Key_Tab: return Aspect_VKey_Tab;
    case Qt::Key_Shift: return Aspect_VKey_Shift;
    case Qt::Key_Control: return Aspect_VKey_Control;
    case Qt::Key_Alt: return Aspect_VKey_Alt;
    case Qt::Key_Menu: return Aspect_VKey_Menu;
    case Qt::Key_Meta: return Aspect_VKey_Meta;
    // Russian layout: the letters at the places of the Latin ones.
    case 0x0424: return Aspect_VKey_A;
    case 0x0418: return Aspect_VKey_B;
    case 0x0421: return Aspect_VKey_C;
    case 0x0412: return Aspect_VKey_D;
    case 0x0423: return Aspect_VKey_E;
    case 0x0410: return Aspect_VKey_F;
    case 0x0414: return Aspect_VKey_L;
    case 0x0419: return Aspect_VKey_Q;
    case 0x041A: return Aspect_VKey_R;
    case 0x042B: return Aspect_VKey_S;
    case 0x0415: return Aspect_VKey_T;
    case 0x041C: return Aspect_VKey_V;
    case 0x0426: return Aspect_VKey_W;
    case 0x0427: return Aspect_VKey_X;
    case 0x042F: return Aspect_VKey_Z;
    case 0x0401: return Aspect_VKey_Tilde;
    default: break;
  }
  return 0;
}

bool Zelvora::navigationKeyModifierSwitch(unsigned theOldMods, unsigned theNewMods, double theTime)
{
  if (myNavKeys.IsEmpty())
  {
    return false;
  }
  bool isPressed = false;
  for (unsigned aCode = 0; aCode < Aspect_VKey_Shift; ++aCode)
  {
    if (!Keys().IsKeyDown(aCode))
    {
      continue;
    }
    const unsigned anOld = NavigationKeyAction(aCode | theOldMods);
    const unsigned aNew = NavigationKeyAction(aCode | theNewMods);
    if (anOld == aNew)
    {
      continue;
    }
    if (anOld != 0)
    {
      KeyUp(anOld, theTime);
    }
    if (aNew != 0)
    {
      KeyDown(aNew, theTime, 1.0);
      isPressed = true;
    }
  }
  return isPressed;
}

void Zelvora::clampCursor()
{
  QQuickWindow* aWindow = window();
  if (aWindow == nullptr)
  {
    return;
  }
  const QRect aRect = aWindow->geometry();
  const QPoint aPos = QCursor::pos();
  const int aMargin = aRect.width() > 200 && aRect.height() > 200 ? 50 : 0;
  const bool isInsideX = aRect.left() + aMargin < aPos.x() && aPos.x() < aRect.right() - aMargin;
  const bool isInsideY = aRect.top() + aMargin < aPos.y() && aPos.y() < aRect.bottom() - aMargin;
  if (isInsideX && isInsideY)
  {
    return;
  }
  const int aNewX = isInsideX ? aPos.x() : (aRect.left() + aRect.right()) / 2;
  const int aNewY = isInsideY ? aPos.y() : (aRect.top() + aRect.bottom()) / 2;
  myCursorJump[0] = aNewX - aPos.x();
  myCursorJump[1] = aNewY - aPos.y();
  QCursor::setPos(aNewX, aNewY);
  myCursorShift[0] += aPos.x() - aNewX;
  myCursorShift[1] += aPos.y() - aNewY;
}

bool Zelvora::UpdateMouseClick(const Graphic3d_Vec2i& thePoint, Aspect_VKeyMouse theButton,
                               Aspect_VKeyFlags theModifiers, bool theIsDoubleClick)
{
  const bool isWalk = NavigationMode() == AIS_NavigationMode_FirstPersonWalk;
  if (theButton == Aspect_VKeyMouse_RightButton)
  {
    if (!isWalk)
    {
      {
        // what lies under the point is known only to the drawing thread
        QMutexLocker aLock(&myMutex);
        myMenuPickPoint = thePoint;
        myToMenuPick = true;
      }
      Q_EMIT popupMenuRequested(QPoint(thePoint.x(), thePoint.y()));
    }
    return false;
  }
  if (theButton != Aspect_VKeyMouse_LeftButton)
  {
    return false;
  }
  if (isWalk)
  {
    executeCommand<CmdNavigationAction>(unsigned(Aspect_VKey_NavInteract));
    return false;
  }
  if (theIsDoubleClick && theModifiers == Aspect_VKeyFlags_NONE)
  {
    zelRunCommand(CmdId_CmdViewCameraAction_FitAll);
    return false;
  }
  return AIS_ViewController::UpdateMouseClick(thePoint, theButton, theModifiers, theIsDoubleClick);
}
