// Camera moves: each orientation's viewing direction, fitting, quarter
// rolls, the view moving only through the animation (a jump for a zero
// duration) and no animation when nothing would move.

#include "CmdTestItem.h"

#include <CmdViewCameraAction.h>
#include <MsgPrinter.h>

#include <AIS_AnimationCamera.hxx>
#include <Graphic3d_Camera.hxx>

#include <chrono>
#include <cmath>
#include <cstring>
#include <thread>

namespace
{
  struct CmdViewCameraActionTest : public CmdTest::ItemTest
  {
    void SetUp() override
    {
      CmdTest::ItemTest::SetUp();
      if (HasFatalFailure())
        return;
      ctx().SetMaxTrisInPart(0);
      ctx().EntityDisplay(VelkViewer_TestTools::MakeSquareOwner(gp_Pnt(300, 200, 50), 20.0));
      ctx().PendingUpdatePerform();
      myItem->Viewer->SetDefaultAnimationDuration(0.0f);
    }

    const quorvane::handle<Graphic3d_Camera>& camera() const { return myItem->Viewer->View()->Camera(); }
    const quorvane::handle<AIS_AnimationCamera>& animation() const { return myItem->Viewer->ViewAnimation(); }

    template <class Arg> int run(Arg theArg)
    {
      quorvane::handle<CmdViewCameraAction> aCmd = new CmdViewCameraAction(myItem.get(), theArg);
      return aCmd->Perform();
    }

    //! Lets the animation reach its end, as the frames after the command do.
    void finishAnimation()
    {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      animation()->UpdateTimer();
    }
  };

  gp_Dir dir(double theX, double theY, double theZ) { return gp_Dir(theX, theY, theZ); }
} // namespace

TEST_F(CmdViewCameraActionTest, OrientationsLookAlongTheirDirectionAndFit)
{
  const struct
  {
    V3d_TypeOfOrientation Orientation;
    gp_Dir Direction;
  } THE_CASES[] = {
    {V3d_Xpos, dir(-1, 0, 0)},          {V3d_Ypos, dir(0, -1, 0)},          {V3d_Zpos, dir(0, 0, -1)},
    {V3d_Xneg, dir(1, 0, 0)},           {V3d_Yneg, dir(0, 1, 0)},           {V3d_Zneg, dir(0, 0, 1)},
    {V3d_XposYnegZpos, dir(-1, 1, -1)}, {V3d_XnegYnegZpos, dir(1, 1, -1)},
  };
  for (const auto& aCase : THE_CASES)
  {
    SCOPED_TRACE(int(aCase.Orientation));
    EXPECT_EQ(0, run(aCase.Orientation));
    finishAnimation();
    EXPECT_TRUE(camera()->Direction().IsEqual(aCase.Direction, 1e-9));
    // fitted: the square lies at the middle of the view
    EXPECT_LT(camera()->Center().Distance(gp_Pnt(300, 200, 50)), 1e-6 * 1000.0);
  }
  EXPECT_EQ(int(sizeof(THE_CASES) / sizeof(THE_CASES[0])), myItem->callsLocked("invalidateView"));
}

TEST_F(CmdViewCameraActionTest, TheViewMovesOnlyThroughTheAnimation)
{
  myItem->Viewer->SetDefaultAnimationDuration(1.0f);
  const gp_Dir aStart = camera()->Direction();
  ASSERT_EQ(0, run(V3d_Xpos));
  // the animation has only just begun (a quarter turn takes the whole second)
  EXPECT_TRUE(camera()->Direction().IsEqual(aStart, 0.05));
  EXPECT_DOUBLE_EQ(1.0, animation()->OwnDuration());
  EXPECT_TRUE(animation()->CameraEnd()->Direction().IsEqual(dir(-1, 0, 0), 1e-9));

  // a zero duration is the shortest move, done by the next frame
  myItem->Viewer->SetDefaultAnimationDuration(0.0f);
  ASSERT_EQ(0, run(V3d_Zpos));
  EXPECT_DOUBLE_EQ(0.00001, animation()->OwnDuration());
  finishAnimation();
  EXPECT_TRUE(camera()->Direction().IsEqual(dir(0, 0, -1), 1e-9));
}

TEST_F(CmdViewCameraActionTest, NoAnimationWhenNothingWouldMove)
{
  ASSERT_EQ(0, run(V3d_Zpos));
  finishAnimation();
  const quorvane::handle<Graphic3d_Camera> anAnimStart = animation()->CameraStart();
  ASSERT_EQ(0, run(V3d_Zpos));
  EXPECT_EQ(anAnimStart, animation()->CameraStart());
}

TEST_F(CmdViewCameraActionTest, FourQuarterRollsComeBack)
{
  const gp_Dir aStartUp = camera()->Up();
  const gp_Dir aStartDir = camera()->Direction();
  for (int aRoll = 1; aRoll <= 4; ++aRoll)
  {
    ASSERT_EQ(0, run(CmdViewCameraAction::Action_Roll90CW));
    finishAnimation();
    EXPECT_NEAR(aRoll % 2 == 1 ? 0.0 : (aRoll == 2 ? -1.0 : 1.0), camera()->Up().Dot(aStartUp), 1e-9) << aRoll;
    EXPECT_TRUE(camera()->Direction().IsEqual(aStartDir, 1e-9));
  }
  // clockwise then counter-clockwise is no roll at all
  ASSERT_EQ(0, run(CmdViewCameraAction::Action_Roll90CW));
  finishAnimation();
  ASSERT_EQ(0, run(CmdViewCameraAction::Action_Roll90CCW));
  finishAnimation();
  EXPECT_TRUE(camera()->Up().IsEqual(aStartUp, 1e-9));
}

TEST_F(CmdViewCameraActionTest, FitAllKeepsTheDirection)
{
  const gp_Dir aStartDir = camera()->Direction();
  ASSERT_EQ(0, run(CmdViewCameraAction::Action_FitAll));
  finishAnimation();
  EXPECT_TRUE(camera()->Direction().IsEqual(aStartDir, 1e-9));
  EXPECT_LT(camera()->Center().Distance(gp_Pnt(300, 200, 50)), 1e-3);
}

TEST(CmdViewCameraAction, WithoutAViewNothingMoves)
{
  CmdTest::CmdTestItem anItem(false);
  quorvane::handle<CmdViewCameraAction> aCmd = new CmdViewCameraAction(&anItem, V3d_Zpos);
  EXPECT_EQ(0, aCmd->Perform());
  EXPECT_TRUE(anItem.Calls.empty());
}

// Nothing displayed: fit all keeps the camera as it was (never one made from
// a void box) and says why; a projection still turns the view.
TEST(CmdViewCameraAction, FitOnAnEmptySceneKeepsTheCamera)
{
  CmdTest::CmdTestItem anItem(true);
  ASSERT_NE(anItem.Viewer.get(), nullptr) << "no offscreen OpenGL context";
  anItem.Viewer->SetDefaultAnimationDuration(0.0f);
  std::vector<QString> aToasts;
  const QMetaObject::Connection aToastLink = QObject::connect(MsgPrinter::Instance()->Model(), &MsgModel::toastMessagePushed,
                   [&aToasts](QString theText) { aToasts.push_back(theText); });
  const quorvane::handle<V3d_View>& aView = anItem.Viewer->View();
  const Graphic3d_Mat4d aStart = aView->Camera()->OrientationMatrix();
  const gp_Pnt aStartEye = aView->Camera()->Eye();
  for (int aRun = 1; aRun <= 2; ++aRun)
  {
    quorvane::handle<CmdViewCameraAction> aCmd = new CmdViewCameraAction(&anItem, CmdViewCameraAction::Action_FitAll);
    EXPECT_EQ(0, aCmd->Perform());
    EXPECT_EQ(0, std::memcmp(aStart.GetData(), aView->Camera()->OrientationMatrix().GetData(), sizeof(double) * 16));
    EXPECT_TRUE(aView->Camera()->Eye().IsEqual(aStartEye, 0.0));
    ASSERT_EQ(size_t(aRun), aToasts.size());
    EXPECT_EQ(QString("Fit all: the scene is empty"), aToasts.back());
  }

  quorvane::handle<CmdViewCameraAction> aTop = new CmdViewCameraAction(&anItem, V3d_Zpos);
  EXPECT_EQ(0, aTop->Perform());
  std::this_thread::sleep_for(std::chrono::milliseconds(2));
  anItem.Viewer->ViewAnimation()->UpdateTimer();
  EXPECT_TRUE(aView->Camera()->Direction().IsEqual(gp_Dir(0, 0, -1), 1e-9));
  const Graphic3d_Mat4d& anEnd = aView->Camera()->OrientationMatrix();
  for (int anIndex = 0; anIndex < 16; ++anIndex)
    EXPECT_TRUE(std::isfinite(anEnd.GetData()[anIndex])) << anIndex;
  EXPECT_EQ(2u, aToasts.size()) << "only fit all tells of the empty scene";
  QObject::disconnect(aToastLink);
}
