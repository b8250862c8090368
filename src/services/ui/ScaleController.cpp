#include "ScaleController.h"

#include <Standard_NotImplemented.hxx>

const char* ScaleController::THE_PROPERTY_NAME = "scaleController";

ScaleController::ScaleController(QObject* theParent)
  : QObject(theParent), myScaleRatio(1.0), myScaleRatioDp(1.0), myScaleName("@100")
{
}

QRect ScaleController::AdjustedWindowPosition(QRect) { throw Standard_NotImplemented("ScaleController::AdjustedWindowPosition"); }
QString ScaleController::iconPath(QString, int) const { throw Standard_NotImplemented("ScaleController::iconPath"); }
QString ScaleController::iconPath(QString, QString, int) const { throw Standard_NotImplemented("ScaleController::iconPath"); }
QString ScaleController::imagePath(QString) const { throw Standard_NotImplemented("ScaleController::imagePath"); }
int ScaleController::iconScaledSize(int) const { throw Standard_NotImplemented("ScaleController::iconScaledSize"); }
bool ScaleController::initRatio(QScreen*) { throw Standard_NotImplemented("ScaleController::initRatio"); }
bool ScaleController::initRatio(double) { throw Standard_NotImplemented("ScaleController::initRatio"); }
