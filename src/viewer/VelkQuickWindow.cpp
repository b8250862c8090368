#include "VelkQuickWindow.h"

#include <Standard_NotImplemented.hxx>

#include <QQuickWindow>

VelkQuickWindow::VelkQuickWindow(QQuickWindow* theWindow)
: myWindow(theWindow),
  myDevicePixelRatio(1.0),
  myNativeHandle(0),
  myIsMapped(Standard_False)
{
  throw Standard_NotImplemented("VelkQuickWindow::VelkQuickWindow");
}

VelkQuickWindow::~VelkQuickWindow() {}

QQuickWindow* VelkQuickWindow::QuickWindow() const
{
  return myWindow.data();
}

bool VelkQuickWindow::Synchronize(const Graphic3d_Vec2i& thePosition, const Graphic3d_Vec2i& theSize,
                                  double theDevicePixelRatio, bool theIsExposed)
{
  throw Standard_NotImplemented("VelkQuickWindow::Synchronize");
}
