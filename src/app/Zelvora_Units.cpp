#include "Zelvora.h"

#include <CmdAdjustMaterial.h>
#include <CmdFormat.h>
#include <DisplayModel.h>
#include <MsgPrinter.h>
#include <UnitsTools.h>
#include <VelkDynamicsWorld.h>
#include <VelkViewCube.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQuickWindow>

#include <cmath>

QString Zelvora::FormatLengthUnit() const
{
  return CmdFormat::LengthUnit();
}

double Zelvora::LengthToGUI(double theLength) const
{
  return theLength * CmdFormat::DisplayScale();
}

double Zelvora::LengthFromGUI(double theLength) const
{
  return theLength * CmdFormat::WorkingScale();
}

QString Zelvora::FormatLength(double theLength) const
{
  return CmdFormat::Length(theLength);
}

QString Zelvora::FormatArea(double theArea) const
{
  return CmdFormat::Area(theArea);
}

QString Zelvora::FormatVolume(double theVolume) const
{
  return CmdFormat::Volume(theVolume);
}

QString Zelvora::FormatFloat(double theNumber) const
{
  return CmdFormat::Float(theNumber);
}

QString Zelvora::FormatXYZ(double theX, double theY, double theZ) const
{
  return CmdFormat::XYZ(theX, theY, theZ);
}

QString Zelvora::FormatRGBA(const Quantity_ColorRGBA& theColor) const
{
  return CmdFormat::RGBA(theColor);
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
