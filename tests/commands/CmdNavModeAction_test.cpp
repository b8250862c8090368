// Navigation modes: projection, navigation and rotation-centre settings of
// each mode, physics switched in orbit and left alone in walk mode, and
// selected parts turned into moving bodies and back.

#include "CmdTestItem.h"
#include "OptionCmdTestTools.h"

#include <CmdNavModeAction.h>

namespace
{
  struct CmdNavModeActionTest : public CmdTest::ItemTest
  {
    VelkViewer& viewer() const { return *myItem->Viewer; }

    int run(CmdNavModeAction::NavigationMode theMode)
    {
      quorvane::handle<CmdNavModeAction> aCmd = new CmdNavModeAction(myItem.get(), theMode);
      return aCmd->Perform();
    }

    quorvane::handle<CafShapeOwner> showPart(double theX, bool theIsDynamic)
    {
      quorvane::handle<CafShapeOwner> anOwner = VelkViewer_TestTools::MakeSquareOwner(gp_Pnt(theX, 0, 0), 10.0);
      anOwner->Label()->Id = new TCollection_HAsciiString("0:1:1:1");
      anOwner->Label()->Style.IsDynamic = theIsDynamic;
      anOwner->SetDynamic(theIsDynamic);
      ctx().EntityDisplay(anOwner);
      ctx().PendingUpdatePerform();
      return anOwner;
    }
  };
} // namespace

TEST_F(CmdNavModeActionTest, ModesSetProjectionNavigationAndRotation)
{
  const struct
  {
    CmdNavModeAction::NavigationMode Mode;
    bool IsOrthographic;
    AIS_NavigationMode Navigation;
    AIS_RotationMode Rotation;
  } THE_CASES[] = {
    {CmdNavModeAction::NavigationMode_Ortho, true, AIS_NavigationMode_Orbit, AIS_RotationMode_BndBoxActive},
    {CmdNavModeAction::NavigationMode_FirstPerson, false, AIS_NavigationMode_FirstPersonWalk,
     AIS_RotationMode_BndBoxActive},
    {CmdNavModeAction::NavigationMode_OrbitPicked, false, AIS_NavigationMode_Orbit, AIS_RotationMode_PickLast},
    {CmdNavModeAction::NavigationMode_Flight, false, AIS_NavigationMode_FirstPersonFlight,
     AIS_RotationMode_BndBoxActive},
    {CmdNavModeAction::NavigationMode_Ortho, true, AIS_NavigationMode_Orbit, AIS_RotationMode_BndBoxActive},
    {CmdNavModeAction::NavigationMode_OrbitActive, false, AIS_NavigationMode_Orbit, AIS_RotationMode_BndBoxActive},
  };
  for (const auto& aCase : THE_CASES)
  {
    SCOPED_TRACE(int(aCase.Mode));
    viewer().SetRotationMode(AIS_RotationMode_CameraAt);
    ASSERT_EQ(0, run(aCase.Mode));
    EXPECT_EQ(aCase.IsOrthographic, viewer().IsOrthographic());
    EXPECT_EQ(aCase.Navigation, viewer().NavigationMode());
    EXPECT_EQ(aCase.Rotation, viewer().RotationMode());
  }
}

TEST_F(CmdNavModeActionTest, Dynamics)
{
  viewer().SetNavigationMode(AIS_NavigationMode_Orbit);
  ASSERT_FALSE(ctx().IsDynamicsEnabled());
  ASSERT_EQ(0, run(CmdNavModeAction::NavigationMode_Dynamics));
  EXPECT_TRUE(ctx().IsDynamicsEnabled());
  EXPECT_EQ(1, myItem->callsLocked("invalidateView"));
  viewer().SetNavigationMode(AIS_NavigationMode_FirstPersonFlight);
  ASSERT_EQ(0, run(CmdNavModeAction::NavigationMode_Dynamics));
  EXPECT_FALSE(ctx().IsDynamicsEnabled());

  // walking: back to flight instead, physics untouched
  viewer().SetNavigationMode(AIS_NavigationMode_FirstPersonWalk);
  ASSERT_EQ(0, run(CmdNavModeAction::NavigationMode_Dynamics));
  EXPECT_EQ(AIS_NavigationMode_FirstPersonFlight, viewer().NavigationMode());
  EXPECT_FALSE(ctx().IsDynamicsEnabled());
}

TEST_F(CmdNavModeActionTest, DynamicObjects)
{
  const quorvane::handle<CafShapeOwner> aStatic = showPart(-50.0, false);
  const quorvane::handle<CafShapeOwner> aDynamic = showPart(50.0, true);
  EXPECT_EQ(1, run(CmdNavModeAction::NavigationMode_DynamicObject)); // nothing selected

  ctx().SetSelectedState(aStatic, true);
  ctx().SetSelectedState(aDynamic, true);
  ASSERT_EQ(0, run(CmdNavModeAction::NavigationMode_DynamicObject));
  for (const quorvane::handle<CafShapeOwner>& anOwner : {aStatic, aDynamic})
  {
    EXPECT_TRUE(anOwner->Label()->Style.IsDynamic);
    EXPECT_TRUE(anOwner->IsDynamic());
  }
  EXPECT_TRUE(ctx().IsDynamicsEnabled());

  ctx().ClearSelected(false);
  ctx().SetSelectedState(aStatic, true);
  ctx().SetSelectedState(aDynamic, true);
  ASSERT_EQ(0, run(CmdNavModeAction::NavigationMode_DynamicObject));
  for (const quorvane::handle<CafShapeOwner>& anOwner : {aStatic, aDynamic})
  {
    EXPECT_FALSE(anOwner->Label()->Style.IsDynamic);
    EXPECT_FALSE(anOwner->IsDynamic());
  }
  EXPECT_EQ(2, myItem->callsLocked("invalidateView"));
}

TEST_F(CmdNavModeActionTest, OneDynamicObject)
{
  const quorvane::handle<CafShapeOwner> aPart = showPart(0.0, false);
  const quorvane::handle<CafShapeOwner> anOther = showPart(80.0, false);
  ctx().SetSelectedState(aPart, true);
  ASSERT_EQ(0, run(CmdNavModeAction::NavigationMode_DynamicObject));
  EXPECT_TRUE(aPart->Label()->Style.IsDynamic);
  EXPECT_FALSE(anOther->Label()->Style.IsDynamic);
  EXPECT_TRUE(ctx().IsDynamicsEnabled());

  // made static again, physics stays on
  ctx().ClearSelected(false);
  ctx().SetSelectedState(aPart, true);
  ASSERT_EQ(0, run(CmdNavModeAction::NavigationMode_DynamicObject));
  EXPECT_FALSE(aPart->Label()->Style.IsDynamic);
  EXPECT_TRUE(ctx().IsDynamicsEnabled());
}

TEST(CmdNavModeAction, WithoutAView)
{
  CmdTest::CmdTestItem anItem(false);
  for (int aMode = 0; aMode <= 6; ++aMode)
  {
    quorvane::handle<CmdNavModeAction> aCmd = new CmdNavModeAction(&anItem, CmdNavModeAction::NavigationMode(aMode));
    EXPECT_EQ(1, aCmd->Perform()) << aMode;
  }
}

namespace
{
  //! The item with option pages: the pages' handlers reach the viewer as the application item's do.
  struct NavOptionItem : public CmdTest::CmdTestItem
  {
    NavOptionItem() : CmdTest::CmdTestItem(true) {}
    void setItemNavigationMode(int theMode) override
    {
      if (Viewer != nullptr)
        Viewer->SetNavigationMode(AIS_NavigationMode(theMode));
    }
  };
} // namespace

// The modes are options: stored in the pages (and so in the settings), and
// applied by the pages' change handlers.
TEST(CmdNavModeActionOptions, ModesAreWrittenAsOptions)
{
  NavOptionItem anItem;
  ASSERT_NE(anItem.Viewer.get(), nullptr) << "no offscreen OpenGL context";
  OptionCmdTest::OptionWorld aWorld(anItem);
  aWorld.connectSlots(anItem);
  const struct
  {
    CmdNavModeAction::NavigationMode Mode;
    bool IsPerspective;
    int Navigate;
    int Rotate;
    AIS_NavigationMode Navigation;
  } THE_CASES[] = {
    {CmdNavModeAction::NavigationMode_Ortho, false, 0, 0, AIS_NavigationMode_Orbit},
    {CmdNavModeAction::NavigationMode_FirstPerson, true, 2, 0, AIS_NavigationMode_FirstPersonWalk},
    {CmdNavModeAction::NavigationMode_OrbitPicked, true, 0, 1, AIS_NavigationMode_Orbit},
    {CmdNavModeAction::NavigationMode_Flight, true, 1, 0, AIS_NavigationMode_FirstPersonFlight},
    {CmdNavModeAction::NavigationMode_Ortho, false, 0, 0, AIS_NavigationMode_Orbit},
    {CmdNavModeAction::NavigationMode_OrbitActive, true, 0, 0, AIS_NavigationMode_Orbit},
  };
  for (const auto& aCase : THE_CASES)
  {
    SCOPED_TRACE(int(aCase.Mode));
    for (int aRun = 0; aRun < 2; ++aRun)
    {
      quorvane::handle<CmdNavModeAction> aCmd = new CmdNavModeAction(&anItem, aCase.Mode);
      ASSERT_EQ(0, aCmd->Perform());
      EXPECT_EQ(aCase.IsPerspective, aWorld.Vis->getOptionValue("isPerspective").toBool());
      EXPECT_EQ(aCase.Navigate, aWorld.Vis->getOptionValue("navigateMode").toInt());
      EXPECT_EQ(aCase.Rotate, aWorld.General->getOptionValue("rotateMode").toInt());
      EXPECT_EQ(!aCase.IsPerspective, anItem.Viewer->IsOrthographic());
      EXPECT_EQ(aCase.Navigation, anItem.Viewer->NavigationMode());
      EXPECT_EQ(aCase.Rotate == 1 ? AIS_RotationMode_PickLast : AIS_RotationMode_BndBoxActive,
                anItem.Viewer->RotationMode());
    }
  }

  // physics while walking: the option goes to flight instead
  quorvane::handle<CmdNavModeAction> aWalk = new CmdNavModeAction(&anItem, CmdNavModeAction::NavigationMode_FirstPerson);
  ASSERT_EQ(0, aWalk->Perform());
  quorvane::handle<CmdNavModeAction> aPhysics = new CmdNavModeAction(&anItem, CmdNavModeAction::NavigationMode_Dynamics);
  ASSERT_EQ(0, aPhysics->Perform());
  EXPECT_EQ(1, aWorld.Vis->getOptionValue("navigateMode").toInt());
  EXPECT_EQ(AIS_NavigationMode_FirstPersonFlight, anItem.Viewer->NavigationMode());
  EXPECT_FALSE(anItem.Viewer->Context()->IsDynamicsEnabled());
}
