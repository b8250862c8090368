// Navigation keys: thrust steps and bounds, speed doubling and halving with
// their bounds and snapping in and out of walk mode, codes that are not
// actions, and the text of the keys held.

#include "CmdTestItem.h"

#include <CmdNavigationAction.h>

namespace
{
  struct CmdNavigationActionTest : public CmdTest::ItemTest
  {
    VelkViewer& viewer() const { return *myItem->Viewer; }

    int run(unsigned theCode)
    {
      quorvane::handle<CmdNavigationAction> aCmd = new CmdNavigationAction(myItem.get(), theCode);
      return aCmd->Perform();
    }

    QString keyText(std::initializer_list<Aspect_VKey> theKeys)
    {
      viewer().ChangeKeys().Reset();
      for (Aspect_VKey aKey : theKeys)
        viewer().ChangeKeys().KeyDown(aKey, 0.0);
      CmdNavigationAction::sendKeyNames(myItem.get());
      return myItem->PressedKeys.back();
    }
  };
} // namespace

TEST_F(CmdNavigationActionTest, Thrust)
{
  viewer().SetOrthographic(false);
  viewer().SetThrustSpeed(0.0f);
  for (int aStep = 0; aStep < 10; ++aStep)
    ASSERT_EQ(0, run(Aspect_VKey_NavThrustForward));
  EXPECT_NEAR(1.0, viewer().ThrustSpeed(), 1e-5);
  for (int aStep = 0; aStep < 10; ++aStep)
    ASSERT_EQ(0, run(Aspect_VKey_NavThrustBackward));
  // back within 0.001 of nothing: exactly nothing
  EXPECT_EQ(0.0f, viewer().ThrustSpeed());
  ASSERT_EQ(0, run(Aspect_VKey_NavThrustBackward));
  EXPECT_NEAR(-0.1, viewer().ThrustSpeed(), 1e-6);

  viewer().SetThrustSpeed(999.95f);
  ASSERT_EQ(0, run(Aspect_VKey_NavThrustForward));
  EXPECT_FLOAT_EQ(999.95f, viewer().ThrustSpeed());
  ASSERT_EQ(0, run(Aspect_VKey_NavThrustStop));
  EXPECT_EQ(0.0f, viewer().ThrustSpeed());

  // an orthographic projection has no thrust
  viewer().SetOrthographic(true);
  ASSERT_EQ(0, run(Aspect_VKey_NavThrustForward));
  EXPECT_EQ(0.0f, viewer().ThrustSpeed());
  // each key tells QML the keys held
  EXPECT_EQ(24, myItem->calls("pressedKeysChanged"));
}

TEST_F(CmdNavigationActionTest, SpeedOutsideWalkMode)
{
  viewer().SetNavigationMode(AIS_NavigationMode_Orbit);
  viewer().SetWalkSpeedRelative(0.1f);
  const float THE_DOUBLED[] = {0.2f, 0.4f, 0.8f, 1.6f, 3.2f, 6.4f, 6.4f};
  for (float anExpected : THE_DOUBLED)
  {
    ASSERT_EQ(0, run(Aspect_VKey_NavSpeedIncrease));
    EXPECT_NEAR(anExpected, viewer().WalkSpeedRelative(), 1e-6);
  }
  viewer().SetWalkSpeedRelative(0.2002f);
  ASSERT_EQ(0, run(Aspect_VKey_NavSpeedDecrease));
  EXPECT_EQ(0.1f, viewer().WalkSpeedRelative());
  viewer().SetWalkSpeedRelative(0.000016f);
  ASSERT_EQ(0, run(Aspect_VKey_NavSpeedDecrease));
  EXPECT_EQ(0.000016f, viewer().WalkSpeedRelative());
  // the walk speed is another setting
  EXPECT_EQ(1.5f, viewer().WalkSpeedAbsolute());
}

TEST_F(CmdNavigationActionTest, SpeedInWalkMode)
{
  viewer().SetNavigationMode(AIS_NavigationMode_FirstPersonWalk);
  viewer().SetWalkSpeedRelative(0.1f);
  viewer().SetWalkSpeedAbsolute(24.0f);
  ASSERT_EQ(0, run(Aspect_VKey_NavSpeedIncrease));
  EXPECT_EQ(48.0f, viewer().WalkSpeedAbsolute());
  ASSERT_EQ(0, run(Aspect_VKey_NavSpeedIncrease));
  EXPECT_EQ(48.0f, viewer().WalkSpeedAbsolute());
  viewer().SetWalkSpeedAbsolute(3.0004f);
  ASSERT_EQ(0, run(Aspect_VKey_NavSpeedDecrease));
  EXPECT_EQ(1.5f, viewer().WalkSpeedAbsolute());
  viewer().SetWalkSpeedAbsolute(0.15f);
  ASSERT_EQ(0, run(Aspect_VKey_NavSpeedDecrease));
  EXPECT_EQ(0.15f, viewer().WalkSpeedAbsolute());
  EXPECT_EQ(0.1f, viewer().WalkSpeedRelative());
}

TEST_F(CmdNavigationActionTest, CodesThatAreNoActionSendNothing)
{
  for (unsigned aCode : {0u, 110u, unsigned(Aspect_VKey_NavForward), unsigned(Aspect_VKey_NavJump), 131u, 1000u})
    EXPECT_EQ(1, run(aCode)) << aCode;
  EXPECT_EQ(0, myItem->calls("pressedKeysChanged"));
  EXPECT_EQ(0, run(Aspect_VKey_NavInteract));
  EXPECT_EQ(1, myItem->calls("pressedKeysChanged"));
  // keys move nothing in the view: no lock taken
  EXPECT_EQ(0, myItem->callsLocked("pressedKeysChanged"));
}

TEST_F(CmdNavigationActionTest, NamesOfTheKeysHeld)
{
  viewer().SetWalkSpeedRelative(0.1f);
  viewer().SetThrustSpeed(0.0f);
  const struct
  {
    const char* Name;
    std::initializer_list<Aspect_VKey> Keys;
    const char* Text;
  } THE_CASES[] = {
    {"nothing", {}, ""},
    {"forward and left", {Aspect_VKey_NavSlideLeft, Aspect_VKey_NavForward}, "Move ahead, left"},
    {"all four moves", {Aspect_VKey_NavSlideRight, Aspect_VKey_NavBackward, Aspect_VKey_NavForward,
                        Aspect_VKey_NavSlideLeft}, "Move ahead, back, left, right"},
    {"look left", {Aspect_VKey_NavLookLeft}, "Yaw counter-clockwise"},
    {"look right", {Aspect_VKey_NavLookRight}, "Yaw clockwise"},
    {"look both ways", {Aspect_VKey_NavLookLeft, Aspect_VKey_NavLookRight}, "Yaw clockwise"},
    {"look up", {Aspect_VKey_NavLookUp}, "Pitch clockwise"},
    {"look down", {Aspect_VKey_NavLookDown}, "Pitch counter-clockwise"},
    {"look up and down", {Aspect_VKey_NavLookUp, Aspect_VKey_NavLookDown}, "Pitch counter-clockwise"},
    {"both rolls", {Aspect_VKey_NavRollCW, Aspect_VKey_NavRollCCW}, "Roll counter-clockwise"},
    {"roll clockwise", {Aspect_VKey_NavRollCW}, "Roll clockwise"},
    {"speed", {Aspect_VKey_NavSpeedDecrease}, "Movement speed 0.1"},
    {"move and turn", {Aspect_VKey_NavBackward, Aspect_VKey_NavLookLeft, Aspect_VKey_NavRollCW},
     "Move back\nYaw counter-clockwise\nRoll clockwise"},
    {"a key that is no action", {Aspect_VKey_NavJump}, ""},
  };
  for (const auto& aCase : THE_CASES)
    EXPECT_EQ(QString(aCase.Text), keyText(aCase.Keys)) << aCase.Name;

  viewer().SetThrustSpeed(0.3f);
  EXPECT_EQ(QString("Move ahead\nThrust 0.3"), keyText({Aspect_VKey_NavForward}));
}
