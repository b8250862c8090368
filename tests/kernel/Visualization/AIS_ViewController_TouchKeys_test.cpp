#include "AIS_ViewControllerTestTools.hxx"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

using AIS_ViewControllerTest::Controller;
using AIS_ViewControllerTest::TwoBoxes;

namespace
{
  //! The world point (on the plane z = 0) under a pixel of the orthographic test view.
  gp_Pnt worldAt(const Graphic3d_Vec2d& thePix)
  {
    return gp_Pnt((thePix.x() - 200.0) * 0.01, (200.0 - thePix.y()) * 0.01, 0.0);
  }

  //! A key pressed theDown seconds ago and released theUp seconds ago (negative: still held).
  struct KeyPress
  {
    Aspect_VKey Key;
    double Down;
    double Up;
  };

  struct WalkCase
  {
    const char* Name;
    std::vector<KeyPress> Keys;
    AIS_NavigationMode Mode;
    double Forward, Side, Up, Yaw, Pitch, Roll;
    bool IsRunning, IsCrouching;
  };
}

TEST(AIS_ViewControllerTouchTest, OneFingerPansAndATapSelects)
{
  TwoBoxes aScene;
  Controller aCtrl;
  const quorvane::handle<AIS_InteractiveContext>& aCtx = aScene.View.Context;

  // The point under the finger follows it; lifting a moved finger selects nothing.
  const gp_Pnt aTouched = worldAt({150.0, 150.0});
  aCtrl.AddTouchPoint(1, {150.0, 150.0});
  EXPECT_TRUE(aCtrl.HasTouchPoints());
  for (const Graphic3d_Vec2d aPnt : {Graphic3d_Vec2d(152.0, 150.0), Graphic3d_Vec2d(200.5, 140.0), Graphic3d_Vec2d(250.0, 120.0)})
  {
    aCtrl.UpdateTouchPoint(1, aPnt);
    aCtrl.Frame(aScene.View);
  }
  EXPECT_TRUE(aCtrl.RemoveTouchPoint(1));
  EXPECT_FALSE(aCtrl.RemoveTouchPoint(1)) << "an unknown finger";
  aCtrl.Frame(aScene.View);
  EXPECT_LE(aScene.PixelDistance(aTouched, {250, 120}), 1.0);
  EXPECT_EQ(aCtrl.NbSelectionChanged, 0);
  EXPECT_EQ(aScene.View.View->Camera()->Direction().Z(), -1.0);

  // Mouse events made from touch are ignored while fingers are down.
  aCtrl.AddTouchPoint(3, {10.0, 10.0});
  EXPECT_FALSE(aCtrl.UpdateMouseButtons({10, 10}, Aspect_VKeyMouse_LeftButton, Aspect_VKeyFlags_NONE, true));
  aCtrl.RemoveTouchPoint(3, true);

  // A finger lifted where it went down selects there, unless the selection was called off.
  const Graphic3d_Vec2i aLeft = aScene.Pixel(gp_Pnt(-1.0, 0.0, 0.5));
  aCtrl.AddTouchPoint(2, Graphic3d_Vec2d(aLeft), true);
  aCtrl.UpdateTouchPoint(2, Graphic3d_Vec2d(aLeft) + Graphic3d_Vec2d(1.0, 1.0));
  aCtrl.RemoveTouchPoint(2, true);
  aCtrl.Frame(aScene.View);
  EXPECT_FALSE(aCtx->IsSelected(aScene.Left));
  aCtrl.AddTouchPoint(2, Graphic3d_Vec2d(aLeft));
  aCtrl.RemoveTouchPoint(2);
  aCtrl.Frame(aScene.View);
  EXPECT_TRUE(aCtx->IsSelected(aScene.Left));
  EXPECT_EQ(aCtrl.NbSelectionChanged, 1);

  // Two fingers never tap.
  const Graphic3d_Vec2i aRight = aScene.Pixel(gp_Pnt(1.0, 0.0, 0.5));
  aCtrl.AddTouchPoint(4, Graphic3d_Vec2d(aRight));
  aCtrl.AddTouchPoint(5, Graphic3d_Vec2d(aRight) + Graphic3d_Vec2d(0.0, 20.0));
  aCtrl.RemoveTouchPoint(5);
  aCtrl.RemoveTouchPoint(4);
  aCtrl.Frame(aScene.View);
  EXPECT_FALSE(aCtx->IsSelected(aScene.Right));
  EXPECT_EQ(aCtrl.NbSelectionChanged, 1);
}

TEST(AIS_ViewControllerTouchTest, PinchZoomsByTheFingerRatioAndTwistTurnsWhenAllowed)
{
  for (const bool toAllowTwist : {false, true})
  {
    SCOPED_TRACE(toAllowTwist ? "twist allowed" : "twist not allowed");
    TwoBoxes aScene;
    Controller aCtrl;
    aCtrl.SetAllowTouchZRotation(toAllowTwist);
    const quorvane::handle<Graphic3d_Camera>& aCam = aScene.View.View->Camera();
    const double aScale = aCam->Scale();

    // Spread from 100 to 200 pixels about a fixed middle: twice as close.
    aCtrl.AddTouchPoint(1, {150.0, 200.0});
    aCtrl.AddTouchPoint(2, {250.0, 200.0});
    for (int aStep = 1; aStep <= 4; ++aStep)
    {
      aCtrl.UpdateTouchPoint(1, {150.0 - 12.5 * aStep, 200.0});
      aCtrl.UpdateTouchPoint(2, {250.0 + 12.5 * aStep, 200.0});
      aCtrl.Frame(aScene.View);
    }
    EXPECT_NEAR(aCam->Scale(), aScale / 2.0, 1e-9);
    // One finger moves at a time, so the middle wobbles by a few pixels in between.
    EXPECT_LE(aScene.PixelDistance(gp_Pnt(0.0, 0.0, 0.0), {200, 200}), 4.0) << "the middle stays put";

    // A quarter turn counter-clockwise on screen at a constant spread.
    aCtrl.RemoveTouchPoint(2);
    aCtrl.RemoveTouchPoint(1);
    aCtrl.AddTouchPoint(1, {200.0, 200.0});
    aCtrl.AddTouchPoint(2, {300.0, 200.0});
    for (int aStep = 1; aStep <= 6; ++aStep)
    {
      const double anAngle = -M_PI / 2.0 * aStep / 6.0;
      aCtrl.UpdateTouchPoint(2, {200.0 + 100.0 * std::cos(anAngle), 200.0 + 100.0 * std::sin(anAngle)});
      aCtrl.Frame(aScene.View);
    }
    EXPECT_NEAR(aCam->Scale(), aScale / 2.0, 1e-9) << "turning at a constant spread does not zoom";
    const gp_Dir anUp = aCam->OrthogonalizedUp();
    if (toAllowTwist)
    {
      // World +X now points up the screen: the picture turned with the fingers.
      EXPECT_NEAR(anUp.X(), 1.0, 1e-9);
    }
    else
    {
      EXPECT_NEAR(anUp.Y(), 1.0, 1e-12);
    }
  }
}

TEST(AIS_ViewControllerKeysTest, NavigationKeysGiveTheWalkDelta)
{
  const WalkCase THE_CASES[] = {
    {"forward held half a second", {{Aspect_VKey_NavForward, 1.0, 0.5}}, AIS_NavigationMode_Orbit, 0.5, 0, 0, 0, 0, 0, false, false},
    {"backward is negative", {{Aspect_VKey_NavBackward, 1.0, 0.75}}, AIS_NavigationMode_Orbit, -0.25, 0, 0, 0, 0, 0, false, false},
    {"opposite keys cancel", {{Aspect_VKey_NavForward, 1.0, 0.5}, {Aspect_VKey_NavBackward, 1.0, 0.8}}, AIS_NavigationMode_Orbit, 0.3, 0, 0, 0, 0, 0, false, false},
    {"shift runs in flight", {{Aspect_VKey_Shift, 2.0, -1.0}, {Aspect_VKey_NavSlideLeft, 1.0, 0.5}}, AIS_NavigationMode_FirstPersonFlight, 0, -1.5, 0, 0, 0, 0, true, false},
    {"shift does not run in orbit", {{Aspect_VKey_Shift, 2.0, -1.0}, {Aspect_VKey_NavSlideUp, 1.0, 0.5}}, AIS_NavigationMode_Orbit, 0, 0, 0.5, 0, 0, 0, true, false},
    {"crouching halves a walk", {{Aspect_VKey_NavCrouch, 2.0, -1.0}, {Aspect_VKey_NavSlideDown, 1.0, 0.6}}, AIS_NavigationMode_FirstPersonWalk, 0, 0, -0.2, 0, 0, 0, false, true},
    {"turns are not run faster", {{Aspect_VKey_Shift, 2.0, -1.0}, {Aspect_VKey_NavLookLeft, 1.0, 0.5}, {Aspect_VKey_NavLookUp, 1.0, 0.7}}, AIS_NavigationMode_FirstPersonFlight, 0, 0, 0, 0.5, -0.3, 0, true, false},
    {"look right, down and roll", {{Aspect_VKey_NavLookRight, 1.0, 0.9}, {Aspect_VKey_NavLookDown, 1.0, 0.8}, {Aspect_VKey_NavRollCW, 1.0, 0.6}}, AIS_NavigationMode_Orbit, 0, 0, 0, -0.1, 0.2, -0.4, false, false},
  };
  for (const WalkCase& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    Controller aCtrl;
    aCtrl.SetNavigationMode(aCase.Mode);
    const double aNow = aCtrl.EventTime();
    for (const KeyPress& aKey : aCase.Keys)
    {
      aCtrl.KeyDown(aKey.Key, aNow - aKey.Down);
      if (aKey.Up >= 0.0)
        aCtrl.KeyUp(aKey.Key, aNow - aKey.Up);
    }
    const AIS_WalkDelta aWalk = aCtrl.FetchNavigationKeys(aCase.Mode == AIS_NavigationMode_FirstPersonWalk ? 0.5 : 1.0,
                                                          aCase.Mode == AIS_NavigationMode_Orbit ? 1.0 : 3.0);
    EXPECT_NEAR(aWalk[AIS_WalkTranslation_Forward].Value, aCase.Forward, 1e-9);
    EXPECT_NEAR(aWalk[AIS_WalkTranslation_Side].Value, aCase.Side, 1e-9);
    EXPECT_NEAR(aWalk[AIS_WalkTranslation_Up].Value, aCase.Up, 1e-9);
    EXPECT_NEAR(aWalk[AIS_WalkRotation_Yaw].Value, aCase.Yaw, 1e-9);
    EXPECT_NEAR(aWalk[AIS_WalkRotation_Pitch].Value, aCase.Pitch, 1e-9);
    EXPECT_NEAR(aWalk[AIS_WalkRotation_Roll].Value, aCase.Roll, 1e-9);
    EXPECT_EQ(aWalk.IsRunning(), aCase.IsRunning);
    EXPECT_EQ(aWalk.IsCrouching(), aCase.IsCrouching);
    EXPECT_TRUE(aWalk.IsDefined());

    // Released keys were used up; held modifiers stay without motion.
    const AIS_WalkDelta aNext = aCtrl.FetchNavigationKeys(1.0, 1.0);
    EXPECT_TRUE(aNext.IsEmpty());
  }
}

TEST(AIS_ViewControllerKeysTest, PressureJumpAndThrust)
{
  Controller aCtrl;
  const double aNow = aCtrl.EventTime();
  // An analogue stick pushed a quarter of the way up for 0.4 s.
  aCtrl.KeyFromAxis(Aspect_VKey_NavSlideDown, Aspect_VKey_NavSlideUp, aNow - 0.5, 0.25);
  aCtrl.KeyFromAxis(Aspect_VKey_NavSlideDown, Aspect_VKey_NavSlideUp, aNow - 0.1, 0.0);
  // A jump counts once per press, however long it is held.
  aCtrl.KeyDown(Aspect_VKey_NavJump, aCtrl.EventTime());
  AIS_WalkDelta aWalk = aCtrl.FetchNavigationKeys(1.0, 1.0);
  EXPECT_NEAR(aWalk[AIS_WalkTranslation_Up].Value, 0.4, 1e-9);
  EXPECT_NEAR(aWalk[AIS_WalkTranslation_Up].Pressure, 0.25, 1e-9);
  EXPECT_TRUE(aWalk.IsJumping());
  aWalk = aCtrl.FetchNavigationKeys(1.0, 1.0);
  EXPECT_FALSE(aWalk.IsJumping());
  EXPECT_TRUE(aWalk.IsDefined()) << "the jump key is still held";
  aCtrl.KeyUp(Aspect_VKey_NavJump, aCtrl.EventTime());
  aCtrl.FetchNavigationKeys(1.0, 1.0);

  // Thrust moves forward by its speed over the time between fetches.
  aCtrl.SetNavigationMode(AIS_NavigationMode_FirstPersonFlight);
  aCtrl.SetThrustSpeed(1.0f);
  aCtrl.FetchNavigationKeys(1.0, 3.0);
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  aWalk = aCtrl.FetchNavigationKeys(1.0, 3.0);
  EXPECT_GE(aWalk[AIS_WalkTranslation_Forward].Value, 0.03);
  EXPECT_LE(aWalk[AIS_WalkTranslation_Forward].Value, 0.1) << "a long pause is no leap";

  // Walking stops the thrust.
  aCtrl.SetNavigationMode(AIS_NavigationMode_FirstPersonWalk);
  EXPECT_EQ(aCtrl.ThrustSpeed(), 0.0f);
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_TRUE(aCtrl.FetchNavigationKeys(0.5, 3.0).IsEmpty());
}

TEST(AIS_ViewControllerKeysTest, HeldKeysMoveAndTurnTheCamera)
{
  struct CameraCase
  {
    const char* Name;
    bool IsPerspective;
    AIS_NavigationMode Mode;
    Aspect_VKey Key;
  };
  const CameraCase THE_CASES[] = {
    {"flight forward: a tenth of the scene per second", true, AIS_NavigationMode_FirstPersonFlight, Aspect_VKey_NavForward},
    {"walk forward stays level", true, AIS_NavigationMode_FirstPersonWalk, Aspect_VKey_NavForward},
    {"orthographic forward zooms", false, AIS_NavigationMode_Orbit, Aspect_VKey_NavForward},
    {"look left turns around the eye", true, AIS_NavigationMode_Orbit, Aspect_VKey_NavLookLeft},
  };
  for (const CameraCase& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    TwoBoxes aScene(aCase.IsPerspective);
    Controller aCtrl;
    aCtrl.SetNavigationMode(aCase.Mode);
    const quorvane::handle<Graphic3d_Camera>& aCam = aScene.View.View->Camera();
    if (aCase.Mode == AIS_NavigationMode_FirstPersonWalk)
    {
      // Looking down at 45 degrees, Z up.
      aCam->SetUp(gp_Dir(0.0, 0.0, 1.0));
      aCam->SetEyeAndCenter(gp_Pnt(0.0, -5.0, 5.0), gp_Pnt(0.0, 0.0, 0.0));
      aCam->OrthogonalizeUp();
    }
    const quorvane::handle<Graphic3d_Camera> aBefore = new Graphic3d_Camera(aCam);
    const double aNow = aCtrl.EventTime();
    aCtrl.KeyDown(aCase.Key, aNow - 1.0);
    aCtrl.KeyUp(aCase.Key, aNow);
    aCtrl.Frame(aScene.View);
    EXPECT_TRUE(aCtrl.ToAskNextFrame()) << "held keys ask for the next frame";

    const gp_Vec aMoved(aBefore->Eye(), aCam->Eye());
    switch (aCase.Mode)
    {
      case AIS_NavigationMode_FirstPersonFlight:
        // The scene is 3 units wide: 0.3 along the view direction.
        EXPECT_NEAR(aMoved.Z(), -0.3, 1e-6);
        EXPECT_NEAR(aMoved.Magnitude(), 0.3, 1e-6);
        break;
      case AIS_NavigationMode_FirstPersonWalk:
        EXPECT_NEAR(aMoved.Y(), aCtrl.WalkSpeedAbsolute(), 1e-6);
        EXPECT_NEAR(aMoved.Z(), 0.0, 1e-9);
        EXPECT_NEAR(aCam->Direction().Angle(aBefore->Direction()), 0.0, 1e-9);
        break;
      default:
        if (aCase.Key == Aspect_VKey_NavForward)
        {
          EXPECT_NEAR(aCam->Scale(), aBefore->Scale() / std::pow(2.0, 10.0 / 60.0), 1e-6);
          EXPECT_NEAR(aMoved.Magnitude(), 0.0, 1e-12);
        }
        else
        {
          // Half a radian per second, to the left (-X on screen).
          EXPECT_NEAR(aMoved.Magnitude(), 0.0, 1e-9);
          EXPECT_NEAR(aCam->Direction().X(), -std::sin(0.5), 1e-9);
          EXPECT_NEAR(aCam->Direction().Z(), -std::cos(0.5), 1e-9);
        }
        break;
    }
  }
}
