#include "AIS_ViewControllerTestTools.hxx"

#include <AIS_Point.hxx>
#include <AIS_ViewCube.hxx>
#include <Geom_CartesianPoint.hxx>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

using AIS_ViewControllerTest::Controller;
using AIS_ViewControllerTest::TwoBoxes;

namespace
{
  //! A context whose gravity point is a fixed mark, as an application's may be.
  class MarkedContext : public AIS_InteractiveContext
  {
  public:
    explicit MarkedContext(const quorvane::handle<V3d_Viewer>& theViewer) : AIS_InteractiveContext(theViewer) {}
    gp_Pnt GravityPoint(const quorvane::handle<V3d_View>&) const override { return gp_Pnt(5.0, 5.0, 5.0); }
  };

  gp_Pnt markerPoint(const quorvane::handle<AIS_Point>& theMarker)
  {
    return quorvane::handle<Geom_CartesianPoint>::DownCast(theMarker->Component())->Pnt();
  }

  void waitFor(const double theSeconds)
  {
    std::this_thread::sleep_for(std::chrono::milliseconds(int(theSeconds * 1000.0) + 20));
  }
}

TEST(AIS_ViewControllerViewTest, OrientationJumpsOrAnimatesAndInputAbortsTheAnimation)
{
  TwoBoxes aScene;
  Controller aCtrl;
  const quorvane::handle<Graphic3d_Camera>& aCam = aScene.View.View->Camera();

  // Without a duration the camera jumps: from +X, Z up, fitted to the 3-unit-wide scene.
  aCtrl.ViewAnimation()->SetOwnDuration(0.0);
  aCtrl.UpdateViewOrientation(V3d_Xpos, true);
  aCtrl.Frame(aScene.View);
  EXPECT_NEAR(aCam->Direction().X(), -1.0, 1e-12);
  EXPECT_NEAR(aCam->OrthogonalizedUp().Z(), 1.0, 1e-12);
  EXPECT_LT(aCam->Scale(), 1.1) << "fitted to the 1-unit-deep side view of the boxes";
  EXPECT_TRUE(aCtrl.ViewAnimation()->IsStopped());

  // Looking from the top keeps +Y up.
  aCtrl.UpdateViewOrientation(V3d_Zpos, false);
  aCtrl.Frame(aScene.View);
  EXPECT_NEAR(aCam->Direction().Z(), -1.0, 1e-12);
  EXPECT_NEAR(aCam->OrthogonalizedUp().Y(), 1.0, 1e-12);

  // With a duration the turn plays over the frames and ends on the same camera.
  aCtrl.ViewAnimation()->SetOwnDuration(0.1);
  aCtrl.UpdateViewOrientation(V3d_Yneg, false);
  aCtrl.Frame(aScene.View);
  EXPECT_FALSE(aCtrl.ViewAnimation()->IsStopped());
  EXPECT_TRUE(aCtrl.ToAskNextFrame());
  EXPECT_GT(aCam->Direction().Angle(gp_Dir(0.0, 1.0, 0.0)), 1e-3) << "not there at once";
  waitFor(0.1);
  aCtrl.Frame(aScene.View);
  EXPECT_TRUE(aCtrl.ViewAnimation()->IsStopped());
  EXPECT_NEAR(aCam->Direction().Y(), 1.0, 1e-9);
  aCtrl.Frame(aScene.View);
  EXPECT_FALSE(aCtrl.ToAskNextFrame()) << "a finished animation asks for no more frames";

  // A wheel step while turning stops the camera where it is.
  aCtrl.ViewAnimation()->SetOwnDuration(10.0);
  aCtrl.UpdateViewOrientation(V3d_Xneg, false);
  aCtrl.Frame(aScene.View);
  aCtrl.UpdateMouseScroll(Aspect_ScrollDelta(Graphic3d_Vec2i(200, 200), 15.0));
  aCtrl.Frame(aScene.View);
  EXPECT_TRUE(aCtrl.ViewAnimation()->IsStopped());
  EXPECT_GT(aCam->Direction().Angle(gp_Dir(1.0, 0.0, 0.0)), 0.5);
}

TEST(AIS_ViewControllerViewTest, ViewCubeClickPlaysInTheViewAnimation)
{
  const struct
  {
    const char* Name;
    double Duration;
  } aCases[] = {{"a tenth of a second", 0.1}, {"no duration: the camera jumps", 0.0}};
  for (const auto& aCase : aCases)
  {
    TwoBoxes aScene;
    Controller aCtrl;
    const quorvane::handle<Graphic3d_Camera>& aCam = aScene.View.View->Camera();
    aCam->SetEyeAndCenter(gp_Pnt(2.0, -2.0, 10.0), gp_Pnt(0.0, 0.0, 0.0));
    quorvane::handle<AIS_ViewCube> aCube = new AIS_ViewCube();
    aCube->SetFixedAnimationLoop(Standard_False);
    aCube->SetDuration(aCase.Duration);
    aScene.View.Context->Display(aCube, 0, 0, Standard_False);

    // The cube sits 100 pixels in from the lower left corner; its top faces the viewer.
    aCtrl.Click(aScene.View, {100, 300});
    EXPECT_EQ(aCtrl.NbSelectionChanged, 0) << aCase.Name << ": a cube click selects nothing";
    EXPECT_FALSE(aCube->HasAnimation()) << aCase.Name << ": the controller plays it";
    EXPECT_NEAR(aCtrl.ViewAnimation()->OwnDuration(), aCase.Duration, 1e-12) << aCase.Name;
    if (aCase.Duration > 0.0)
    {
      ASSERT_FALSE(aCtrl.ViewAnimation()->IsStopped()) << aCase.Name;
      waitFor(aCase.Duration);
      aCtrl.Frame(aScene.View);
    }
    EXPECT_TRUE(aCtrl.ViewAnimation()->IsStopped()) << aCase.Name;
    EXPECT_NEAR(aCam->Direction().Z(), -1.0, 1e-9) << aCase.Name;
    EXPECT_NEAR(aCam->OrthogonalizedUp().Y(), 1.0, 1e-9) << aCase.Name;
  }
}

TEST(AIS_ViewControllerViewTest, AnchorMarkersShowWhilePanningOrTurning)
{
  TwoBoxes aScene;
  Controller aCtrl;
  const quorvane::handle<AIS_InteractiveContext>& aCtx = aScene.View.Context;
  quorvane::handle<AIS_Point> aMarker1 = new AIS_Point(new Geom_CartesianPoint(0.0, 0.0, 0.0));
  quorvane::handle<AIS_Point> aMarker2 = new AIS_Point(new Geom_CartesianPoint(0.0, 0.0, 0.0));
  aCtrl.SetAnchorMarkers(aMarker1, aMarker2);

  // Panning from the top face of the left box: the marker stands on the picked point.
  aCtrl.PressMouseButton({110, 190}, Aspect_VKeyMouse_MiddleButton, Aspect_VKeyFlags_NONE, false);
  aCtrl.UpdateMousePosition({140, 190}, Aspect_VKeyMouse_MiddleButton, Aspect_VKeyFlags_NONE, false);
  aCtrl.Frame(aScene.View);
  ASSERT_TRUE(aCtx->IsDisplayed(aMarker1));
  ASSERT_TRUE(aCtx->IsDisplayed(aMarker2));
  EXPECT_TRUE(markerPoint(aMarker1).IsEqual(gp_Pnt(-0.9, 0.1, 0.5), 0.011));
  EXPECT_EQ(aCtx->MainSelector()->Contains(aMarker1), Standard_False) << "markers are never picked";
  aCtrl.ReleaseMouseButton({140, 190}, Aspect_VKeyMouse_MiddleButton, Aspect_VKeyFlags_NONE, false);
  aCtrl.Frame(aScene.View);
  EXPECT_FALSE(aCtx->IsDisplayed(aMarker1));
  EXPECT_FALSE(aCtx->IsDisplayed(aMarker2));

  // Turning shows the rotation centre until the button is released; switched off, nothing shows.
  aCtrl.PressMouseButton({300, 300}, Aspect_VKeyMouse_LeftButton, Aspect_VKeyFlags_NONE, false);
  aCtrl.UpdateMousePosition({320, 300}, Aspect_VKeyMouse_LeftButton, Aspect_VKeyFlags_NONE, false);
  aCtrl.Frame(aScene.View);
  EXPECT_TRUE(aCtx->IsDisplayed(aMarker1));
  EXPECT_TRUE(markerPoint(aMarker1).IsEqual(gp_Pnt(0.0, 0.0, 0.0), 1e-9));
  aCtrl.UpdateMousePosition({330, 300}, Aspect_VKeyMouse_LeftButton, Aspect_VKeyFlags_NONE, false);
  aCtrl.Frame(aScene.View);
  EXPECT_TRUE(aCtx->IsDisplayed(aMarker1));
  aCtrl.ReleaseMouseButton({330, 300}, Aspect_VKeyMouse_LeftButton, Aspect_VKeyFlags_NONE, false);
  aCtrl.Frame(aScene.View);
  EXPECT_FALSE(aCtx->IsDisplayed(aMarker1));
  aCtrl.SetShowRotateCenter(false);
  aCtrl.Drag(aScene.View, Aspect_VKeyMouse_LeftButton, Aspect_VKeyFlags_NONE, {300, 300}, {350, 300});
  EXPECT_FALSE(aCtx->IsDisplayed(aMarker1));
}

TEST(AIS_ViewControllerViewTest, RotationCentreModes)
{
  struct CentreCase
  {
    const char* Name;
    AIS_RotationMode Mode;
    bool ToStick;
    Graphic3d_Vec2i Press;
    gp_Pnt Centre;
  };
  // The view is centred on the left box, 50 pixels per unit: the right box is at pixel (300, 200).
  const CentreCase THE_CASES[] = {
    {"the context's gravity point", AIS_RotationMode_BndBoxActive, true, {300, 200}, gp_Pnt(5.0, 5.0, 5.0)},
    {"the scene box centre", AIS_RotationMode_BndBoxScene, true, {300, 200}, gp_Pnt(0.0, 0.0, 0.0)},
    {"the camera centre", AIS_RotationMode_CameraAt, true, {300, 200}, gp_Pnt(-1.0, 0.0, 0.0)},
    {"picked where the drag starts", AIS_RotationMode_PickLast, true, {300, 200}, gp_Pnt(1.0, 0.0, 0.5)},
    {"picked at the window centre", AIS_RotationMode_PickCenter, true, {300, 200}, gp_Pnt(-1.0, 0.0, 0.5)},
    {"a miss on the ray at the scene's depth", AIS_RotationMode_PickLast, true, {250, 100}, gp_Pnt(0.0, 2.0, 0.0)},
    {"a miss without the ray falls back", AIS_RotationMode_PickLast, false, {250, 100}, gp_Pnt(5.0, 5.0, 5.0)},
  };
  for (const CentreCase& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    AIS_TestScene::Scene aScene(400, 400, false);
    aScene.Context = new MarkedContext(aScene.Viewer);
    aScene.LookAt(gp_Pnt(-1.0, 0.0, 10.0), gp_Pnt(-1.0, 0.0, 0.0), 8.0);
    aScene.Context->Display(new AIS_Shape(AIS_TestScene::makeBox(gp_Pnt(-1.5, -0.5, -0.5), gp_Pnt(-0.5, 0.5, 0.5))),
                            AIS_Shaded, 0, Standard_False);
    aScene.Context->Display(new AIS_Shape(AIS_TestScene::makeBox(gp_Pnt(0.5, -0.5, -0.5), gp_Pnt(1.5, 0.5, 0.5))),
                            AIS_Shaded, 0, Standard_False);
    Controller aCtrl;
    aCtrl.SetRotationMode(aCase.Mode);
    aCtrl.SetStickToRayOnRotation(aCase.ToStick);
    quorvane::handle<AIS_Point> aMarker = new AIS_Point(new Geom_CartesianPoint(0.0, 0.0, 0.0));
    aCtrl.SetAnchorMarkers(aMarker, quorvane::handle<AIS_InteractiveObject>());

    Graphic3d_Vec2i aCentrePix;
    aScene.Pixel(aCase.Centre, aCentrePix.x(), aCentrePix.y());
    aCtrl.PressMouseButton(aCase.Press, Aspect_VKeyMouse_LeftButton, Aspect_VKeyFlags_NONE, false);
    aCtrl.UpdateMousePosition(aCase.Press + Graphic3d_Vec2i(40, 30), Aspect_VKeyMouse_LeftButton, Aspect_VKeyFlags_NONE, false);
    aCtrl.Frame(aScene);
    EXPECT_TRUE(markerPoint(aMarker).IsEqual(aCase.Centre, 0.03))
      << markerPoint(aMarker).X() << " " << markerPoint(aMarker).Y() << " " << markerPoint(aMarker).Z();

    // The camera turned about that point: it kept its place on the screen.
    EXPECT_GT(aScene.View->Camera()->Direction().Angle(gp_Dir(0.0, 0.0, -1.0)), 0.1);
    Graphic3d_Vec2i anAfterPix;
    aScene.Pixel(aCase.Centre, anAfterPix.x(), anAfterPix.y());
    EXPECT_LE(Graphic3d_Vec2d(anAfterPix - aCentrePix).Modulus(), 1.5);
  }
}

TEST(AIS_ViewControllerViewTest, LockedZUpOrbitAndFirstPersonLook)
{
  TwoBoxes aScene(true);
  Controller aCtrl;
  const quorvane::handle<Graphic3d_Camera>& aCam = aScene.View.View->Camera();
  aCam->SetUp(gp_Dir(0.0, 0.0, 1.0));
  aCam->SetEyeAndCenter(gp_Pnt(0.0, -10.0, 0.0), gp_Pnt(0.0, 0.0, 0.0));
  aCam->OrthogonalizeUp();

  // Dragging far down raises the camera but never over the pole; Z stays up.
  aCtrl.SetLockOrbitZUp(true);
  aCtrl.Drag(aScene.View, Aspect_VKeyMouse_LeftButton, Aspect_VKeyFlags_NONE, {200, 100}, {260, 2000});
  EXPECT_GT(aCam->Direction().Angle(gp_Dir(0.0, 0.0, -1.0)), 0.5 * M_PI / 180.0);
  EXPECT_LT(aCam->Direction().Z(), -0.99);
  EXPECT_NEAR(aCam->SideRight().Z(), 0.0, 1e-9) << "no roll";
  EXPECT_NEAR(aCam->Center().Distance(gp_Pnt(0.0, 0.0, 0.0)), 0.0, 1e-9) << "turned about the scene centre";

  // First-person look: the eye stays, the direction follows the pointer.
  aCam->SetEyeAndCenter(gp_Pnt(0.0, -10.0, 0.0), gp_Pnt(0.0, 0.0, 0.0));
  aCam->OrthogonalizeUp();
  aCtrl.ChangeMouseGestureMap().Bind(Aspect_VKeyMouse_LeftButton, AIS_MouseGesture_RotateView);
  const gp_Pnt anEye = aCam->Eye();
  aCtrl.Drag(aScene.View, Aspect_VKeyMouse_LeftButton, Aspect_VKeyFlags_NONE, {200, 200}, {300, 150});
  EXPECT_TRUE(aCam->Eye().IsEqual(anEye, 1e-9));
  EXPECT_GT(aCam->Direction().X(), 0.5) << "dragging right looks right";
  EXPECT_GT(aCam->Direction().Z(), 0.1) << "dragging up looks up";

  aCam->SetEyeAndCenter(gp_Pnt(0.0, -10.0, 0.0), gp_Pnt(0.0, 0.0, 0.0));
  aCam->OrthogonalizeUp();
  aCtrl.SetInvertPitch(true);
  aCtrl.Drag(aScene.View, Aspect_VKeyMouse_LeftButton, Aspect_VKeyFlags_NONE, {200, 200}, {200, 150});
  EXPECT_LT(aCam->Direction().Z(), -0.1) << "inverted: dragging up looks down";
}

TEST(AIS_ViewControllerViewTest, ObjectsAnimationAdvancesWithFramesAndHoldsWhilePaused)
{
  //! Records the progress it was last moved to.
  class Probe : public AIS_Animation
  {
  public:
    Probe() : AIS_Animation("probe") { SetOwnDuration(0.3); }
    double Progress = -1.0;

  protected:
    void update(const AIS_AnimationProgress& theProgress) override { Progress = theProgress.LocalPts; }
  };

  TwoBoxes aScene;
  Controller aCtrl;
  quorvane::handle<Probe> aProbe = new Probe();
  aCtrl.SetObjectsAnimation(aProbe);
  aProbe->StartTimer(0.0, 1.0, Standard_True);
  waitFor(0.03);
  aCtrl.Frame(aScene.View);
  EXPECT_GT(aProbe->Progress, 0.03);
  EXPECT_TRUE(aCtrl.ToAskNextFrame());

  // Paused: frames do not move it and its clock stops.
  aCtrl.SetPauseObjectsAnimation(true);
  aCtrl.Frame(aScene.View);
  const double aHeld = aProbe->Progress;
  waitFor(0.1);
  aCtrl.Frame(aScene.View);
  EXPECT_EQ(aProbe->Progress, aHeld);
  EXPECT_FALSE(aCtrl.ToAskNextFrame());

  // Resumed: it goes on from where it stood, not from the wall clock; it stops past its end.
  aCtrl.SetPauseObjectsAnimation(false);
  aCtrl.Frame(aScene.View);
  EXPECT_LT(aProbe->Progress, aHeld + 0.08);
  waitFor(0.3);
  aCtrl.Frame(aScene.View);
  EXPECT_TRUE(aProbe->IsStopped());
  aCtrl.Frame(aScene.View);
  EXPECT_FALSE(aCtrl.ToAskNextFrame());
}
