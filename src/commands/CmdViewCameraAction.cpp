#include "CmdViewCameraAction.h"

#include "CmdAppItem.h"

#include <MsgPrinter.h>
#include <VelkViewer.h>

#include <AIS_AnimationCamera.hxx>
#include <Graphic3d_Camera.hxx>

#include <QCoreApplication>
#include <QMutexLocker>

#include <algorithm>
#include <cmath>

namespace
{
  //! The shortest camera move: a duration of 0 would never end the animation.
  const double THE_MIN_DURATION = 0.00001;

  //! Equal but for rounding: placing the eye again from the centre and the
  //! distance, and fitting again, moves it by a few units in the last place,
  //! which must not start a move that shows nothing.
  bool isSameOrientation(const Graphic3d_Mat4d& theA, const Graphic3d_Mat4d& theB)
  {
    const double* anA = theA.GetData();
    const double* aB = theB.GetData();
    double aScale = 1.0;
    for (int anIndex = 0; anIndex < 16; ++anIndex)
      aScale = std::max(aScale, std::max(std::abs(anA[anIndex]), std::abs(aB[anIndex])));
    for (int anIndex = 0; anIndex < 16; ++anIndex)
    {
      if (!(std::abs(anA[anIndex] - aB[anIndex]) <= 1.0e-12 * aScale))
        return false;
    }
    return true;
  }

  void fitAuto(VelkViewer& theViewer, const quorvane::handle<V3d_View>& theView)
  {
    const quorvane::handle<VelkView> aView = quorvane::handle<VelkView>::DownCast(theView);
    if (!aView.IsNull() && !theViewer.Context().IsNull())
      theViewer.Context()->FitAllAuto(aView);
    else
      theView->FitAll(0.01, false);
  }
} // namespace

int CmdViewCameraAction::perform()
{
  VelkViewer* aViewer = App() != nullptr ? App()->ItemViewer() : nullptr;
  if (aViewer == nullptr)
    return 0;
  QMutexLocker aLock(&App()->ItemMutex());
  const quorvane::handle<V3d_View>& aView = aViewer->View();
  if (aView.IsNull())
    return 0;
  if (myAction == Action_FitAll && aView->View()->MinMaxValues(false).IsVoid())
  {
    // nothing to fit: the camera stays as it is rather than on a void box
    MsgPrinter::SendToast(QCoreApplication::translate("CmdViewCameraAction", "Fit all: the scene is empty"), false);
    return 0;
  }

  // The action works on a copy, so that the view itself moves only through the animation.
  const quorvane::handle<Graphic3d_Camera> aStartCam = aView->Camera();
  aView->SetCamera(new Graphic3d_Camera(aStartCam));
  switch (myAction)
  {
    case Action_Projection:
      aView->SetProj(myOrientation, false);
      fitAuto(*aViewer, aView);
      break;
    case Action_FitAll:
      fitAuto(*aViewer, aView);
      break;
    case Action_Roll90CW:
      aView->SetTwist(aView->Twist() + M_PI / 2.0);
      break;
    case Action_Roll90CCW:
      aView->SetTwist(aView->Twist() - M_PI / 2.0);
      break;
  }
  const quorvane::handle<Graphic3d_Camera> anEndCam = aView->Camera();
  aView->SetCamera(aStartCam);

  if (!isSameOrientation(aStartCam->OrientationMatrix(), anEndCam->OrientationMatrix()))
  {
    const quorvane::handle<AIS_AnimationCamera>& anAnim = aViewer->ViewAnimation();
    if (!anAnim.IsNull())
    {
      anAnim->SetView(aView);
      anAnim->SetStartPts(0.0);
      anAnim->SetOwnDuration(std::max(double(aViewer->DefaultAnimationDuration()), THE_MIN_DURATION));
      anAnim->SetCameraStart(new Graphic3d_Camera(aStartCam));
      anAnim->SetCameraEnd(new Graphic3d_Camera(anEndCam));
      anAnim->StartTimer(0.0, 1.0, true, false);
    }
    else
    {
      aView->SetCamera(anEndCam);
    }
  }
  App()->invalidateView();
  return 0;
}
