#include "VelkViewer_TestTools.h"

#include <VelkPointPrs.h>
#include <VelkViewerEvents.h>

#include <AIS_RubberBand.hxx>

#include <gtest/gtest.h>

using VelkViewer_TestTools::HeadlessView;
using VelkViewer_TestTools::MakeSquareOwner;

namespace
{
  //! The controller with its render-side input reachable.
  class Events : public VelkViewerEvents
  {
  public:
    void SetOrbitStart(const Graphic3d_Vec2d& thePoint) { myGL.OrbitRotation.PointStart = thePoint; }
  };
} // namespace

TEST(VelkViewerEvents, RubberBandAndAnchorMarkers)
{
  Events anEvents;
  const quorvane::handle<AIS_RubberBand>& aBand = anEvents.RubberBand();
  EXPECT_TRUE(aBand->LineColor().IsEqual(Quantity_Color(Quantity_NOC_DEEPSKYBLUE3)));
  EXPECT_TRUE(aBand->FillColor().IsEqual(Quantity_Color(Quantity_NOC_DEEPSKYBLUE3)));
  EXPECT_NEAR(0.8, aBand->FillTransparency(), 1e-6);
  EXPECT_DOUBLE_EQ(1.0, aBand->LineWidth());

  const quorvane::handle<VelkPointPrs> aFirst = quorvane::handle<VelkPointPrs>::DownCast(anEvents.AnchorPointPrs1());
  const quorvane::handle<VelkPointPrs> aSecond = quorvane::handle<VelkPointPrs>::DownCast(anEvents.AnchorPointPrs2());
  ASSERT_FALSE(aFirst.IsNull());
  ASSERT_FALSE(aSecond.IsNull());
  EXPECT_EQ(VelkPointPrs::PointStyle_Corners, aFirst->Style());
  EXPECT_EQ(Graphic3d_ZLayerId_Top, aFirst->ZLayer());
  EXPECT_EQ(VelkPointPrs::PointStyle_Square, aSecond->Style());
  EXPECT_EQ(Graphic3d_ZLayerId_Topmost, aSecond->ZLayer());

  EXPECT_FALSE(anEvents.UpdateRawMouseInput(Graphic3d_Vec2i(5, 5)));
}

TEST(VelkViewerEvents, RotationCentreByMode)
{
  HeadlessView aView;
  // a square under the window centre, one off to the left, a selected one up right, and the
  // camera's centre elsewhere
  const quorvane::handle<CafShapeOwner> aSelected = MakeSquareOwner(gp_Pnt(50, 20, 3), 5);
  aView.Show({MakeSquareOwner(gp_Pnt(0, 0, 10), 20), MakeSquareOwner(gp_Pnt(-70, 0, 0), 10), aSelected});
  ASSERT_TRUE(aView.Context->SetSelectedState(aSelected, true));
  aView.View->Camera()->SetEyeAndCenter(gp_Pnt(0, 0, 100), gp_Pnt(0, 0, -30));
  const gp_Pnt aCtxGravity = aView.Context->GravityPoint(aView.View);
  ASSERT_TRUE(aCtxGravity.IsEqual(gp_Pnt(50, 20, 3), 1e-5));
  // the scene box: x from -80 to 55, y from -20 to 25, z from 0 to 10
  const gp_Pnt aBoxCentre(-12.5, 2.5, 5);

  const struct
  {
    const char* Name;
    AIS_RotationMode Mode;
    Graphic3d_Vec2d OrbitStart;
    gp_Pnt Expected;
  } aCases[] = {{"context's gravity point", AIS_RotationMode_BndBoxActive, Graphic3d_Vec2d(0, 0), aCtxGravity},
                {"picked where the drag started", AIS_RotationMode_PickLast, Graphic3d_Vec2d(30, 50), gp_Pnt(-70, 0, 0)},
                {"missed where the drag started", AIS_RotationMode_PickLast, Graphic3d_Vec2d(190, 10), aCtxGravity},
                {"picked at the window centre", AIS_RotationMode_PickCenter, Graphic3d_Vec2d(190, 10), gp_Pnt(0, 0, 10)},
                {"camera centre", AIS_RotationMode_CameraAt, Graphic3d_Vec2d(0, 0), gp_Pnt(0, 0, -30)},
                {"scene box centre", AIS_RotationMode_BndBoxScene, Graphic3d_Vec2d(0, 0), aBoxCentre}};
  for (const auto& aCase : aCases)
  {
    Events anEvents;
    anEvents.SetRotationMode(aCase.Mode);
    anEvents.SetStickToRayOnRotation(false);
    anEvents.SetOrbitStart(aCase.OrbitStart);
    const gp_Pnt aCentre = anEvents.GravityPoint(aView.Context, aView.View);
    // a pick lands on the square within the pixel's footprint
    EXPECT_NEAR(0.0, aCentre.Distance(aCase.Expected), 1.5) << aCase.Name;
    EXPECT_NEAR(aCase.Expected.Z(), aCentre.Z(), 1e-6) << aCase.Name;
  }
}

TEST(VelkViewerEvents, RotationCentreFallsBackOnEmptyScene)
{
  HeadlessView aView;
  for (const AIS_RotationMode aMode : {AIS_RotationMode_BndBoxScene, AIS_RotationMode_PickCenter})
  {
    Events anEvents;
    anEvents.SetRotationMode(aMode);
    const gp_Pnt aCentre = anEvents.GravityPoint(aView.Context, aView.View);
    EXPECT_TRUE(aCentre.IsEqual(aView.Context->GravityPoint(aView.View), 1e-9)) << int(aMode);
    EXPECT_TRUE(aCentre.IsEqual(gp_Pnt(0, 0, 0), 1e-9)) << int(aMode);
  }
}

TEST(VelkViewerEvents, PickInEmptySpaceSticksToTheRayWhenAsked)
{
  HeadlessView aView;
  aView.Show({MakeSquareOwner(gp_Pnt(60, 0, 10), 5)});
  Events anEvents;
  anEvents.SetRotationMode(AIS_RotationMode_PickCenter);
  anEvents.SetStickToRayOnRotation(true);
  // the window centre misses: the point of the pick ray at the depth of the scene's centre
  const gp_Pnt aCentre = anEvents.GravityPoint(aView.Context, aView.View);
  EXPECT_NEAR(0.0, aCentre.X(), 1.5);
  EXPECT_NEAR(0.0, aCentre.Y(), 1.5);
  EXPECT_NEAR(10.0, aCentre.Z(), 1e-6);
}
