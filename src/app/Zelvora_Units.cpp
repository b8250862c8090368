#include "Zelvora.h"

#include <CmdAdjustMaterial.h>
#include <DisplayModel.h>
#include <MsgPrinter.h>
#include <UnitsTools.h>
#include <VelkDynamicsWorld.h>
#include <VelkViewCube.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQuickWindow>

#include <cmath>

namespace
{
  const double THE_INFINITE = 1e100;

  LengthUnit workingUnit()
  {
    return UnitsTools::StaticOptionUnits("xstep.quorvane.unit");
  }

  //! The unit lengths are shown in: "xstep.gui.unit", the working unit when that is undefined.
  LengthUnit displayUnit()
  {
    const LengthUnit aUnit = UnitsTools::StaticOptionUnits("xstep.gui.unit");
    return aUnit == LengthUnit_UNDEFINED ? workingUnit() : aUnit;
  }

  double displayScale()
  {
    return UnitsTools::UnitsScaleFactor(workingUnit(), displayUnit());
  }

  QString infinityText(double theValue)
  {
    return theValue >= THE_INFINITE ? QStringLiteral("+inf") : QStringLiteral("-inf");
  }
}

QString Zelvora::FormatLengthUnit() const
{
  return QCoreApplication::translate("UnitsTools", UnitsTools::UnitsToOption(displayUnit())).toLower();
}

double Zelvora::LengthToGUI(double theLength) const
{
  return theLength * displayScale();
}

double Zelvora::LengthFromGUI(double theLength) const
{
  return theLength * UnitsTools::UnitsScaleFactor(displayUnit(), workingUnit());
}

QString Zelvora::FormatLength(double theLength) const
{
  if (std::abs(theLength) >= THE_INFINITE)
  {
    return infinityText(theLength);
  }
  const double aValue = theLength * displayScale();
  if (std::abs(aValue) >= THE_INFINITE)
  {
    return infinityText(aValue);
  }
  return QString::number(aValue, 'g', 6) + " " + FormatLengthUnit();
}

QString Zelvora::FormatArea(double theArea) const
{
  const double aScale = displayScale();
  return QString::number(theArea * aScale * aScale, 'g', 6) + " " + FormatLengthUnit() + QChar(0x00B2);
}

QString Zelvora::FormatVolume(double theVolume) const
{
  const double aScale = displayScale();
  return QString::number(theVolume * aScale * aScale * aScale, 'g', 6) + " " + FormatLengthUnit() + QChar(0x00B3);
}

QString Zelvora::FormatFloat(double theNumber) const
{
  return QString::number(theNumber, 'g', 6);
}

QString Zelvora::FormatXYZ(double theX, double theY, double theZ) const
{
  return FormatLength(theX) + ", " + FormatLength(theY) + ", " + FormatLength(theZ);
}

QString Zelvora::FormatRGBA(const Quantity_ColorRGBA& theColor) const
{
  // Truncated as the colour pickers show them; the tolerance keeps a
  // component of 1.0 that comes back from sRGB as 0.99999 at 255.
  const auto aByte = [](double theValue) { return int(theValue * 255.0 + 1.0e-4); };
  double aRgb[3] = {0.0, 0.0, 0.0};
  theColor.GetRGB().Values(aRgb[0], aRgb[1], aRgb[2], Quantity_TOC_sRGB);
  const int anAlpha = aByte(theColor.Alpha());
  const QString aText =
    anAlpha == 255 ? QString::asprintf("RGB(%d, %d, %d)", aByte(aRgb[0]), aByte(aRgb[1]), aByte(aRgb[2]))
                   : QString::asprintf("RGBA(%d, %d, %d, %d)", aByte(aRgb[0]), aByte(aRgb[1]), aByte(aRgb[2]), anAlpha);
  const char* aName = Quantity_Color::StringName(theColor.GetRGB().Name());
  return aText + " [" + QCoreApplication::translate("ColorName", aName).toLower() + "]";
}

void Zelvora::updateAisTranslations()
{
  QMutexLocker aLock(&myMutex);
  if (myViewCube.IsNull())
  {
    return;
  }
  const std::pair<V3d_TypeOfOrientation, const char*> aSides[] = {
    {V3d_Yneg, QT_TR_NOOP("FRONT")}, {V3d_Ypos, QT_TR_NOOP("BACK")},  {V3d_Zpos, QT_TR_NOOP("TOP")},
    {V3d_Zneg, QT_TR_NOOP("BOTTOM")}, {V3d_Xneg, QT_TR_NOOP("LEFT")}, {V3d_Xpos, QT_TR_NOOP("RIGHT")}};
  for (const auto& aSide : aSides)
  {
    myViewCube->SetBoxSideLabel(aSide.first, TCollection_AsciiString(tr(aSide.second).toUtf8().constData()));
  }
}

void Zelvora::setBarShift(ToolBarSlot theSlot, int theShift)
{
  if (theSlot < ToolBarSlot_LeftMajor || theSlot > ToolBarSlot_RightAuxiliary)
  {
    return;
  }
  myBarShifts[theSlot] = theShift;
  const int aLeft = myBarShifts[ToolBarSlot_LeftMajor];
  const int aRight = myBarShifts[ToolBarSlot_RightAssembly] + myBarShifts[ToolBarSlot_RightAuxiliary];
  if (aLeft == LeftToolbarShift() && aRight == RightToolbarShift())
  {
    return;
  }
  QMutexLocker aLock(&myMutex);
  SetLeftToolbarShift(aLeft);
  SetRightToolbarShift(aRight);
  invalidateView();
}

void Zelvora::setNavigationMode(UiNavigateMode theNavMode)
{
  const AIS_NavigationMode aMode = AIS_NavigationMode(theNavMode);
  const AIS_NavigationMode anOldMode = NavigationMode();
  if (aMode == anOldMode)
  {
    return;
  }
  QMutexLocker aLock(&myMutex);
  const bool isEntering = aMode == AIS_NavigationMode_FirstPersonWalk;
  const bool isLeaving = anOldMode == AIS_NavigationMode_FirstPersonWalk;
  const quorvane::handle<VelkDynamicsWorld> aWorld =
    !myContext.IsNull() ? myContext->DynamicsWorld() : quorvane::handle<VelkDynamicsWorld>();
  bool toEnableDynamics = !myContext.IsNull() && myContext->IsDynamicsEnabled();
  if (isEntering)
  {
    toEnableDynamics = true;
  }
  else if (isLeaving)
  {
    toEnableDynamics = !aWorld.IsNull() && aWorld->NbRigidBodies() > 0;
  }

  SetNavigationMode(aMode);

  if (!aWorld.IsNull())
  {
    if (isEntering && !aWorld->Character().IsNull() && !myView.IsNull())
    {
      aWorld->Character()->SetEyePosition(myView->Camera()->Eye(), myView->View()->MinMaxValues(false));
    }
    myContext->SetEnableDynamics(toEnableDynamics);
  }
  if (isEntering)
  {
    clearSelection();
    MsgPrinter::SendToast(tr("Press 'Back' or 'Escape' to exit from First Person mode"));
    setWalkInputGrab(true);
  }
  else if (isLeaving)
  {
    setWalkInputGrab(false);
  }
  invalidateView();
}

void Zelvora::setRaytracingRenderMode(int theMode)
{
  if (theMode < 0 || theMode > 2)
  {
    return;
  }
  QMutexLocker aLock(&myMutex);
  const int anOldMode = RaytracingMode();
  SetRaytracingMode(theMode);
  executeCommand<CmdAdjustMaterial>();
  if (myView.IsNull())
  {
    return;
  }
  const bool isSwitched = (anOldMode == 0) != (theMode == 0);
  const bool isShadedMode =
    DisplayModel::IsShadingMode(DisplayModel::DisplayMode(myDefaultStyle->LastDisplayMode()));
  if (isSwitched && isShadedMode && !myDoc.IsNull() && myDoc->HasShapes())
  {
    myToUpdatePresentations = true;
  }
  const Graphic3d_RenderingParams& aParams = myView->RenderingParams();
  const bool isRayTraced = aParams.Method == Graphic3d_RM_RAYTRACING;
  if (isRayTraced == (theMode != 0) && bool(aParams.IsGlobalIlluminationEnabled) == (theMode == 2))
  {
    return;
  }
  invalidateView();
}

double Zelvora::walkSpeed() const
{
  return WalkSpeedAbsolute();
}
