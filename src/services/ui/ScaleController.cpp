#include "ScaleController.h"

#include <IconProvider.h>

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

const char* ScaleController::THE_PROPERTY_NAME = "scaleController";

ScaleController::ScaleController(QObject* theParent)
  : QObject(theParent), myScaleRatio(1.0), myScaleRatioDp(1.0), myScaleName("@100")
{
  // the paths built here name compiled-in images
  IconProvider::InitResources();
}

bool ScaleController::initRatio(QScreen* theScreen)
{
  return theScreen != nullptr && initRatio(theScreen->devicePixelRatio());
}

bool ScaleController::initRatio(double theDevicePixelRatio)
{
  if (!(theDevicePixelRatio > 0.0) || !std::isfinite(theDevicePixelRatio))
  {
    return false;
  }
  const double aRatio = qRound(theDevicePixelRatio * 10.0) * 0.1;
  if (std::abs(myScaleRatio - aRatio) <= 0.0001)
  {
    return false;
  }
  myScaleRatio = aRatio;
  myScaleRatioDp = aRatio / theDevicePixelRatio;
  myScaleName = aRatio < 1.5 ? "@100" : aRatio < 2.0 ? "@150" : aRatio < 3.0 ? "@200" : "@300";
  return true;
}

int ScaleController::iconScaledSize(int theBaseHeightPx) const
{
  const int aSize = int(theBaseHeightPx * myScaleRatio + 0.1);
  return aSize < 24 ? 16 : aSize < 32 ? 24 : aSize < 48 ? 32 : aSize < 64 ? 48 : aSize < 96 ? 64 : 96;
}

QString ScaleController::iconPath(QString theIconName, int theBaseHeightPx) const
{
  return QString("image://icons/%1_%2px.png").arg(theIconName).arg(iconScaledSize(theBaseHeightPx));
}

QString ScaleController::iconPath(QString theTheme, QString theIconName, int theBaseHeightPx) const
{
  return QString("image://icons-%1/%2_%3px.png").arg(theTheme, theIconName).arg(iconScaledSize(theBaseHeightPx));
}

QString ScaleController::imagePath(QString theIconName) const
{
  return "qrc:///images/" + theIconName + myScaleName + ".png";
}

QRect ScaleController::AdjustedWindowPosition(QRect theRect)
{
  // in 64 bits: rectangles near the ends of int would overflow the sums
  const QPoint aCentre(int((qint64(theRect.left()) + theRect.right()) / 2),
                       int((qint64(theRect.top()) + theRect.bottom()) / 2));
  for (QScreen* aScreen : QGuiApplication::screens())
  {
    if (aScreen->geometry().contains(aCentre))
    {
      initRatio(aScreen);
      return theRect;
    }
  }
  QScreen* aPrimary = QGuiApplication::primaryScreen();
  if (aPrimary == nullptr)
  {
    return theRect;
  }
  initRatio(aPrimary);
  // sizes in 64 bits and bounded: a stored rectangle may span all of int
  const QSize aSize(int(qBound<qint64>(0, qint64(theRect.right()) - theRect.left() + 1, 1 << 24)),
                    int(qBound<qint64>(0, qint64(theRect.bottom()) - theRect.top() + 1, 1 << 24)));
  return QRect(aPrimary->availableGeometry().topLeft() + QPoint(256, 256), aSize);
}
