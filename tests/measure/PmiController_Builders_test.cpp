// Dimensions and annotations built by the controller for the tools and the
// section command, their PMI look, and texts moved clear of the model.
#include <PmiController.h>

#include "MeasureTestTools.h"
#include "PmiTestPresentations.h"

#include <AIS_InteractiveContext.hxx>
#include <AIS_Shape.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <Graphic3d_NullDriver.hxx>
#include <Tavrix_DimensionLabel.h>
#include <Tavrix_Parameters.h>
#include <Tavrix_PrsBaseParameters.h>
#include <V3d_View.hxx>
#include <V3d_Viewer.hxx>

#include <gtest/gtest.h>

namespace
{
  struct ViewScene
  {
    quorvane::handle<V3d_Viewer> Viewer = new V3d_Viewer(new Graphic3d_NullDriver());
    quorvane::handle<V3d_View> View = Viewer->CreateView();
    quorvane::handle<AIS_InteractiveContext> Ctx = new AIS_InteractiveContext(Viewer);
    quorvane::handle<PmiController> Pmi = new PmiController();

    //! A box from the origin to (100, 100, 100) on show.
    void ShowContent()
    {
      Ctx->Display(new AIS_Shape(BRepPrimAPI_MakeBox(100.0, 100.0, 100.0).Shape()), false);
    }
  };

  double valueOf(const quorvane::handle<Tavrix_Presentation>& thePrs)
  {
    const auto aDimension = quorvane::handle<Tavrix_Dimension>::DownCast(thePrs);
    return quorvane::handle<Tavrix_DimensionLabel>::DownCast(aDimension->Label())->myValue;
  }
}

// Two given points 10 apart read 10 whatever the plane; the dimension has the
// PMI look and the third label placement.
TEST(PmiControllerBuilders, DistanceBetweenPointsReadsTheirDistance)
{
  ViewScene aScene;
  aScene.Pmi->DefinePmiZLayer(aScene.Viewer);
  for (const gp_Ax2& aPlane : {gp::XOY(), gp::YOZ(), gp_Ax2(gp_Pnt(1, 2, 3), gp_Dir(1, 1, 1))})
  {
    const quorvane::handle<Tavrix_Presentation> aPrs = aScene.Pmi->ComputeDistanceDimension(
      aScene.View, aPlane, gp_Pnt(0, 0, 0), TopoDS_Shape(), gp_Pnt(6, 8, 0), TopoDS_Shape(), false);
    ASSERT_FALSE(aPrs.IsNull());
    EXPECT_DOUBLE_EQ(valueOf(aPrs), 10.0);
    EXPECT_EQ(aPrs->Settings()->myHorizontalTextPlacement, 2);
    EXPECT_EQ(aPrs->ZLayer(), aScene.Pmi->myPmiZLayer);
    EXPECT_EQ(aPrs->Settings()->myParameters, aScene.Pmi->myPmiParameters);
    EXPECT_EQ(aPrs->HilightAttributes(), aScene.Pmi->myHighlightDrawer);
    EXPECT_EQ(aPrs->ShapeHilightMode(), 1);
  }
}

// Between two shapes: measured in the plane, both shapes pickable through
// it; shapes that cannot be measured give no dimension.
TEST(PmiControllerBuilders, DistanceBetweenShapes)
{
  ViewScene aScene;
  // meshed, as the shapes of an opened document are
  const TopoDS_Shape aBox1 = MeasureTest::Meshed(BRepPrimAPI_MakeBox(gp_Pnt(0, 0, 0), 1, 1, 1).Shape(), 0.01);
  const TopoDS_Shape aBox2 = MeasureTest::Meshed(BRepPrimAPI_MakeBox(gp_Pnt(5, 0, 0), 1, 1, 1).Shape(), 0.01);
  const quorvane::handle<Tavrix_Presentation> aPrs =
    aScene.Pmi->ComputeDistanceDimension(aScene.View, gp::XOY(), aBox1, aBox2, false);
  ASSERT_FALSE(aPrs.IsNull());
  EXPECT_NEAR(valueOf(aPrs), 4.0, 1e-7);
  EXPECT_EQ(aPrs->AttachmentShapes(Tavrix_TypeOfShapes(0)).Length(), 2);

  EXPECT_TRUE(aScene.Pmi->ComputeDistanceDimension(aScene.View, gp::XOY(), TopoDS_Shape(), aBox2, false).IsNull());
  EXPECT_TRUE(aScene.Pmi->ComputeRadiusDimension(aScene.View, gp::XOY(), aBox1).IsNull());
}

TEST(PmiControllerBuilders, AnnotationInThePmiLook)
{
  ViewScene aScene;
  const quorvane::handle<Tavrix_Info> aNote = quorvane::handle<Tavrix_Info>::DownCast(
    aScene.Pmi->ComputeAnnotation(aScene.View, "BASE LINE", gp::YOZ(), gp_Pnt(0, 1, 2), gp_Pnt(0, 11, 12)));
  ASSERT_FALSE(aNote.IsNull());
  EXPECT_EQ(TCollection_AsciiString(aNote->Text()), "BASE LINE");
  EXPECT_TRUE(aNote->Position().IsEqual(gp_Pnt(0, 1, 2), 1e-12));
  EXPECT_EQ(aNote->Settings()->myParameters, aScene.Pmi->myPmiParameters);
  EXPECT_TRUE(aNote->IsValid());
}

// A text inside the content walks out in equal steps half way between the
// view direction and screen up, within its plane; one already outside, or
// one whose step vanishes in its plane, stays.
TEST(PmiControllerBuilders, PlaceTextLeavesTheContent)
{
  ViewScene aScene;
  aScene.ShowContent();
  const quorvane::handle<Tavrix_Dimension> aDimension = PmiTest::Dimension("d", 20.0);
  aDimension->SetTextPosition(gp_Pnt(50, 50, 50), false);
  ASSERT_TRUE(aDimension->IsValid());
  const gp_Pnt aStart = aDimension->TextPosition();
  ASSERT_TRUE(aScene.Pmi->PlaceText(aScene.View, aDimension));
  const gp_Pnt anEnd = aDimension->TextPosition();
  Bnd_Box aBox;
  aBox.Update(0, 0, 0, 100, 100, 100);
  EXPECT_TRUE(aBox.IsOut(anEnd));
  // along the expected step, projected onto the dimension's plane
  const gp_Dir aD = aScene.View->Camera()->Direction();
  const gp_Vec aR = gp_Vec(aScene.View->Camera()->Up()).Crossed(gp_Vec(aD));
  const gp_Vec aScreenUp = gp_Vec(aD).Crossed(aR.Normalized()).Normalized();
  gp_Vec aStep = gp_Vec(aD) + aScreenUp;
  const gp_Vec aNormal(aDimension->Plane().Direction());
  aStep -= aNormal * aStep.Dot(aNormal);
  const gp_Vec aMoved(aStart, anEnd);
  EXPECT_LT(aMoved.Crossed(aStep).Magnitude(), 1e-6 * aMoved.Magnitude() * aStep.Magnitude());
  EXPECT_GT(aMoved.Dot(aStep), 0.0);

  // already outside the sphere around the content
  aDimension->SetTextPosition(gp_Pnt(1000, 1000, 1000), false);
  EXPECT_FALSE(aScene.Pmi->PlaceText(aScene.View, aDimension));
  EXPECT_TRUE(aDimension->TextPosition().IsEqual(gp_Pnt(1000, 1000, 1000), 1e-9));

  // the step is normal to the plane: it cannot leave, and it does not try for ever
  const gp_Dir aHalfWay((gp_Vec(aD) + aScreenUp).Normalized());
  const gp_Dir aRight(aR);
  const gp_Pnt aCentre(50, 50, 50);
  const quorvane::handle<Tavrix_LinearDimension> aFacing =
    new Tavrix_LinearDimension("f", aCentre, aCentre.Translated(gp_Vec(aRight) * 20.0), Tavrix_TOD_Linear);
  aFacing->SetPlane(gp_Ax2(aCentre, aHalfWay, aRight));
  aFacing->SetTextPosition(aCentre, false);
  ASSERT_TRUE(aFacing->IsValid());
  ASSERT_TRUE(aFacing->Plane().Direction().IsParallel(aHalfWay, 1e-9));
  const gp_Pnt aBefore = aFacing->TextPosition();
  EXPECT_FALSE(aScene.Pmi->PlaceText(aScene.View, aFacing));
  EXPECT_TRUE(aFacing->TextPosition().IsEqual(aBefore, 1e-9));
  EXPECT_FALSE(aScene.Pmi->PlaceText(aScene.View, PmiTest::Dimension("invalid", 0.0)));
}

TEST(PmiControllerBuilders, ClearTemporaryMeasurements)
{
  ViewScene aScene;
  aScene.Pmi->ClearTemporaryMeasurements(aScene.Ctx);
  EXPECT_TRUE(aScene.Pmi->myTempPresentations.IsEmpty());
  const quorvane::handle<Tavrix_Presentation> aPrs = aScene.Pmi->ComputeDistanceDimension(
    aScene.View, gp::XOY(), gp_Pnt(0, 0, 0), TopoDS_Shape(), gp_Pnt(1, 0, 0), TopoDS_Shape(), false);
  const quorvane::handle<AIS_Shape> aSection = new AIS_Shape(BRepPrimAPI_MakeBox(1, 1, 1).Shape());
  aScene.Pmi->myTempPresentations.Add(aPrs);
  aScene.Pmi->myTempObjects.Add(aSection);
  aScene.Ctx->Display(aPrs, false);
  aScene.Ctx->Display(aSection, false);
  aScene.Pmi->ClearTemporaryMeasurements(aScene.Ctx);
  EXPECT_FALSE(aScene.Ctx->IsDisplayed(aPrs));
  EXPECT_FALSE(aScene.Ctx->IsDisplayed(aSection));
  EXPECT_TRUE(aScene.Pmi->myTempPresentations.IsEmpty());
  EXPECT_TRUE(aScene.Pmi->myTempObjects.IsEmpty());
}
