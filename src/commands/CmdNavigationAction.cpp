#include "CmdNavigationAction.h"

#include "CmdAppItem.h"

#include <VelkViewer.h>

#include <QCoreApplication>

#include <cmath>

namespace
{
  QString tr(const char* theText) { return QCoreApplication::translate("CmdNavigationAction", theText); }

  //! theValue scaled by theFactor when the result stays within the bounds,
  //! snapped to theSnap when within 0.001 of it; else unchanged.
  float scaledSpeed(float theValue, double theFactor, double theMin, double theMax, double theSnap)
  {
    const double aNew = double(theValue) * theFactor;
    if (aNew < theMin || aNew > theMax)
      return theValue;
    return float(std::abs(aNew - theSnap) <= 0.001 ? theSnap : aNew);
  }
} // namespace

void CmdNavigationAction::sendKeyNames(CmdAppItem* theApp)
{
  VelkViewer* aViewer = theApp != nullptr ? theApp->ItemViewer() : nullptr;
  if (aViewer == nullptr)
    return;
  const Aspect_VKeySet& aKeys = aViewer->Keys();
  QString aText;
  const struct
  {
    Aspect_VKey Key;
    const char* Word;
  } THE_MOVES[4] = {{Aspect_VKey_NavForward, QT_TRANSLATE_NOOP("CmdNavigationAction", "ahead")},
                    {Aspect_VKey_NavBackward, QT_TRANSLATE_NOOP("CmdNavigationAction", "back")},
                    {Aspect_VKey_NavSlideLeft, QT_TRANSLATE_NOOP("CmdNavigationAction", "left")},
                    {Aspect_VKey_NavSlideRight, QT_TRANSLATE_NOOP("CmdNavigationAction", "right")}};
  for (const auto& aMove : THE_MOVES)
  {
    if (aKeys.IsKeyDown(aMove.Key))
      aText += (aText.isEmpty() ? tr("Move") + " " : QString(", ")) + tr(aMove.Word);
  }

  auto addLine = [&aText](const QString& theLine) {
    if (!aText.isEmpty())
      aText += "\n";
    aText += theLine;
  };
  const bool isYawCcw = aKeys.IsKeyDown(Aspect_VKey_NavLookLeft), isYawCw = aKeys.IsKeyDown(Aspect_VKey_NavLookRight);
  if (isYawCw)
    addLine(tr("Yaw clockwise"));
  else if (isYawCcw)
    addLine(tr("Yaw counter-clockwise"));
  const bool isPitchCw = aKeys.IsKeyDown(Aspect_VKey_NavLookUp), isPitchCcw = aKeys.IsKeyDown(Aspect_VKey_NavLookDown);
  if (isPitchCcw)
    addLine(tr("Pitch counter-clockwise"));
  else if (isPitchCw)
    addLine(tr("Pitch clockwise"));
  if (aKeys.IsKeyDown(Aspect_VKey_NavRollCCW))
    addLine(tr("Roll counter-clockwise"));
  else if (aKeys.IsKeyDown(Aspect_VKey_NavRollCW))
    addLine(tr("Roll clockwise"));
  if (aKeys.IsKeyDown(Aspect_VKey_NavSpeedIncrease) || aKeys.IsKeyDown(Aspect_VKey_NavSpeedDecrease))
    addLine(tr("Movement speed %1").arg(double(aViewer->WalkSpeedRelative()), 0, 'g'));
  if (aViewer->ThrustSpeed() != 0.0f)
    addLine(tr("Thrust %1").arg(double(aViewer->ThrustSpeed()), 0, 'g'));
  theApp->emitPressedKeysChanged(aText);
}

int CmdNavigationAction::perform()
{
  VelkViewer* aViewer = App() != nullptr ? App()->ItemViewer() : nullptr;
  if (aViewer == nullptr)
    return 1;
  switch (myNavCode)
  {
    case Aspect_VKey_NavInteract:
      break; // the item's interaction has nothing to do
    case Aspect_VKey_NavThrustForward:
    case Aspect_VKey_NavThrustBackward:
    {
      if (aViewer->IsOrthographic())
        break;
      const double aThrust = double(aViewer->ThrustSpeed()) + (myNavCode == Aspect_VKey_NavThrustForward ? 0.1 : -0.1);
      if (std::abs(aThrust) <= 1000.0)
        aViewer->SetThrustSpeed(std::abs(aThrust) < 0.001 ? 0.0f : float(aThrust));
      break;
    }
    case Aspect_VKey_NavThrustStop:
      aViewer->SetThrustSpeed(0.0f);
      break;
    case Aspect_VKey_NavSpeedIncrease:
    case Aspect_VKey_NavSpeedDecrease:
    {
      const double aFactor = myNavCode == Aspect_VKey_NavSpeedIncrease ? 2.0 : 0.5;
      if (aViewer->NavigationMode() == AIS_NavigationMode_FirstPersonWalk)
        aViewer->SetWalkSpeedAbsolute(scaledSpeed(aViewer->WalkSpeedAbsolute(), aFactor, 0.1, 48.0, 1.5));
      else
        aViewer->SetWalkSpeedRelative(scaledSpeed(aViewer->WalkSpeedRelative(), aFactor, 0.00001, 10.0, 0.1));
      break;
    }
    default:
      return 1;
  }
  sendKeyNames(App());
  return 0;
}
