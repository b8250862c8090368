#include "Zelvora.h"

#include <Standard_NotImplemented.hxx>

void Zelvora::mouseQmlButtonPressed(QPoint thePoint, int theButtons, int theModifiers, MouseSource theFlags, QString theMainAction)
{
  throw Standard_NotImplemented("Zelvora::mouseQmlButtonPressed");
}

void Zelvora::mouseQmlButtonReleased(QPoint thePoint, int theButtons, int theModifiers, MouseSource theFlags, QString theMainAction)
{
  throw Standard_NotImplemented("Zelvora::mouseQmlButtonReleased");
}

void Zelvora::mouseQmlPositionChanged(QPoint thePoint, int theButtons, int theModifiers, MouseSource theFlags, QString theMainAction, QQuickItem* theTarget)
{
  throw Standard_NotImplemented("Zelvora::mouseQmlPositionChanged");
}

void Zelvora::setupMouseGestures(QString theMainAction)
{
  throw Standard_NotImplemented("Zelvora::setupMouseGestures");
}

void Zelvora::addQmlTouchPoint(int theId, double theX, double theY, bool theClearBefore)
{
  throw Standard_NotImplemented("Zelvora::addQmlTouchPoint");
}

void Zelvora::removeQmlTouchPoint(int theId, bool theClearSelectPnts)
{
  throw Standard_NotImplemented("Zelvora::removeQmlTouchPoint");
}

void Zelvora::updateQmlTouchPoint(int theId, double theX, double theY)
{
  throw Standard_NotImplemented("Zelvora::updateQmlTouchPoint");
}

void Zelvora::updateQmlZoom(double theX, double theY, double theDelta)
{
  throw Standard_NotImplemented("Zelvora::updateQmlZoom");
}

void Zelvora::updateQmlZRotation(double theAngle)
{
  throw Standard_NotImplemented("Zelvora::updateQmlZRotation");
}

bool Zelvora::navigationKeyPressed(int theKey, int theModifiers, uint theNativeScanCode, bool theIsAutoRepeat)
{
  throw Standard_NotImplemented("Zelvora::navigationKeyPressed");
}

bool Zelvora::navigationKeyReleased(int theKey, int theModifiers, uint theNativeScanCode, bool theIsAutoRepeat)
{
  throw Standard_NotImplemented("Zelvora::navigationKeyReleased");
}

void Zelvora::navigationKeyPressRelease(int theKey)
{
  throw Standard_NotImplemented("Zelvora::navigationKeyPressRelease");
}

unsigned Zelvora::navigationKeyFromQt(int theQtKey)
{
  throw Standard_NotImplemented("Zelvora::navigationKeyFromQt");
}

bool Zelvora::navigationKeyModifierSwitch(unsigned theOldMods, unsigned theNewMods, double theTime)
{
  throw Standard_NotImplemented("Zelvora::navigationKeyModifierSwitch");
}

void Zelvora::clampCursor()
{
  throw Standard_NotImplemented("Zelvora::clampCursor");
}

bool Zelvora::UpdateMouseClick(const Graphic3d_Vec2i& thePoint, Aspect_VKeyMouse theButton, Aspect_VKeyFlags theModifiers, bool theIsDoubleClick)
{
  throw Standard_NotImplemented("Zelvora::UpdateMouseClick");
}
