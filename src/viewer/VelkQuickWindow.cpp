#include "VelkQuickWindow.h"

#include <QQuickWindow>

#include <algorithm>
#include <cmath>

namespace
{
  double validRatio(double theRatio)
  {
    return std::isfinite(theRatio) && theRatio > 0.0 ? theRatio : 1.0;
  }
} // namespace

VelkQuickWindow::VelkQuickWindow(QQuickWindow* theWindow)
: myWindow(theWindow),
  myDevicePixelRatio(1.0),
  myNativeHandle(0),
  myIsMapped(Standard_False)
{
  if (theWindow == nullptr)
    return;
  const double aRatio = validRatio(theWindow->devicePixelRatio());
  Synchronize(Graphic3d_Vec2i(theWindow->x(), theWindow->y()),
              Graphic3d_Vec2i(int(theWindow->width() * aRatio), int(theWindow->height() * aRatio)), aRatio,
              theWindow->isExposed());
  myNativeHandle = Standard_Size(theWindow->winId());
}

VelkQuickWindow::~VelkQuickWindow() {}

QQuickWindow* VelkQuickWindow::QuickWindow() const
{
  return myWindow.data();
}

bool VelkQuickWindow::Synchronize(const Graphic3d_Vec2i& thePosition, const Graphic3d_Vec2i& theSize,
                                  double theDevicePixelRatio, bool theIsExposed)
{
  const Graphic3d_Vec2i aSize(std::max(theSize.x(), 0), std::max(theSize.y(), 0));
  const bool isResized = aSize != mySize;
  myPosition = thePosition;
  mySize = aSize;
  myDevicePixelRatio = validRatio(theDevicePixelRatio);
  myIsMapped = theIsExposed ? Standard_True : Standard_False;
  return isResized;
}
