// Camera commands of the item's table on a model read by the import road:
// every projection ends looking along its direction with the model fitted,
// four quarter rolls come back to the start camera, and a projection run
// again once reached starts no animation.

#include "CmdAppFixture.h"

#include <AIS_AnimationCamera.hxx>
#include <Graphic3d_Camera.hxx>

#include <chrono>
#include <cstring>
#include <thread>

namespace
{
  class CmdViewCameraActionFilesTest : public CmdAppFixture
  {
  protected:
    void SetUp() override
    {
      CmdAppFixture::SetUp();
      if (HasFatalFailure())
        return;
      ASSERT_TRUE(ImportSample("gltf/Duck.glb"));
      Zel().SetDefaultAnimationDuration(0.0f);
      myBox = View()->View()->MinMaxValues(false);
      Toasts.clear(); // the import's own
      ASSERT_FALSE(myBox.IsVoid());
    }

    const quorvane::handle<Graphic3d_Camera>& camera() { return View()->Camera(); }

    //! The frames after the command: the shortest move is over by the next.
    void finishAnimation()
    {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      Zel().ViewAnimation()->UpdateTimer();
    }

    //! The largest normalised device coordinate of the model's box corners:
    //! a fitted model reaches close to the edge (margin 0.01) and no further.
    double extent()
    {
      double aMax = 0.0;
      double aMin[3], aMaxC[3];
      myBox.Get(aMin[0], aMin[1], aMin[2], aMaxC[0], aMaxC[1], aMaxC[2]);
      for (int aCorner = 0; aCorner < 8; ++aCorner)
      {
        const gp_Pnt aPnt((aCorner & 1) ? aMaxC[0] : aMin[0], (aCorner & 2) ? aMaxC[1] : aMin[1],
                          (aCorner & 4) ? aMaxC[2] : aMin[2]);
        const gp_Pnt aProj = camera()->Project(aPnt);
        aMax = std::max(aMax, std::max(std::abs(aProj.X()), std::abs(aProj.Y())));
      }
      return aMax;
    }

    static bool sameOrientation(const Graphic3d_Mat4d& theA, const Graphic3d_Mat4d& theB, double theTol)
    {
      for (int anIndex = 0; anIndex < 16; ++anIndex)
      {
        if (std::abs(theA.GetData()[anIndex] - theB.GetData()[anIndex]) > theTol)
          return false;
      }
      return true;
    }

    Bnd_Box myBox;
  };
} // namespace

TEST_F(CmdViewCameraActionFilesTest, ProjectionsEndOnTheirDirectionFitted)
{
  const struct
  {
    Zelvora::CmdId Id;
    gp_Dir Direction; //!< from the eye towards the model
  } THE_CASES[] = {
    {Zelvora::CmdId_CmdViewCameraAction_XposProj, gp_Dir(-1, 0, 0)},
    {Zelvora::CmdId_CmdViewCameraAction_YposProj, gp_Dir(0, -1, 0)},
    {Zelvora::CmdId_CmdViewCameraAction_ZposProj, gp_Dir(0, 0, -1)},
    {Zelvora::CmdId_CmdViewCameraAction_XnegProj, gp_Dir(1, 0, 0)},
    {Zelvora::CmdId_CmdViewCameraAction_YnegProj, gp_Dir(0, 1, 0)},
    {Zelvora::CmdId_CmdViewCameraAction_ZnegProj, gp_Dir(0, 0, 1)},
    {Zelvora::CmdId_CmdViewCameraAction_AxoLeftProj, gp_Dir(1, 1, -1)},
    {Zelvora::CmdId_CmdViewCameraAction_AxoRightProj, gp_Dir(-1, 1, -1)},
  };
  for (const auto& aCase : THE_CASES)
  {
    SCOPED_TRACE(int(aCase.Id));
    // zoomed far out first: only a fit brings the model back to the edges
    camera()->SetScale(camera()->Scale() * 7.0);
    EXPECT_TRUE(Run(aCase.Id));
    finishAnimation();
    EXPECT_TRUE(camera()->Direction().IsEqual(aCase.Direction, 1e-9));
    const double anExtent = extent();
    EXPECT_LE(anExtent, 1.0 + 1e-6);
    EXPECT_GE(anExtent, 0.9);

    // again, once there: nothing moves, and no new animation starts
    const quorvane::handle<Graphic3d_Camera> anAnimStart = Zel().ViewAnimation()->CameraStart();
    const Graphic3d_Mat4d aReached = camera()->OrientationMatrix();
    EXPECT_TRUE(Run(aCase.Id));
    EXPECT_EQ(anAnimStart, Zel().ViewAnimation()->CameraStart());
    EXPECT_EQ(0, std::memcmp(aReached.GetData(), camera()->OrientationMatrix().GetData(), sizeof(double) * 16));
  }

  // fit all keeps the direction and fits
  const gp_Dir aDir = camera()->Direction();
  camera()->SetScale(camera()->Scale() * 7.0);
  EXPECT_TRUE(Run(Zelvora::CmdId_CmdViewCameraAction_FitAll));
  finishAnimation();
  EXPECT_TRUE(camera()->Direction().IsEqual(aDir, 1e-9));
  EXPECT_GE(extent(), 0.9);
  EXPECT_TRUE(Toasts.empty()) << Toasts.front().toStdString();
}

TEST_F(CmdViewCameraActionFilesTest, FourQuarterRollsGiveTheStartCamera)
{
  for (Zelvora::CmdId anId : {Zelvora::CmdId_CmdViewCameraAction_Roll90CW, Zelvora::CmdId_CmdViewCameraAction_Roll90CCW})
  {
    SCOPED_TRACE(int(anId));
    const Graphic3d_Mat4d aStart = camera()->OrientationMatrix();
    const gp_Dir aStartUp = camera()->Up();
    for (int aRoll = 1; aRoll <= 4; ++aRoll)
    {
      EXPECT_TRUE(Run(anId));
      finishAnimation();
      EXPECT_EQ(aRoll == 4, sameOrientation(aStart, camera()->OrientationMatrix(), 1e-9)) << aRoll;
      EXPECT_NEAR(aRoll == 2 ? -1.0 : aRoll == 4 ? 1.0 : 0.0, camera()->Up().Dot(aStartUp), 1e-9) << aRoll;
    }
  }
}
