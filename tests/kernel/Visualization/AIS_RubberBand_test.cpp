#include "AIS_TestScene.hxx"
#include "Prs_TestElements.hxx"

#include <AIS_RubberBand.hxx>
#include <Graphic3d_Group.hxx>
#include <Graphic3d_TransformPers.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using AIS_TestScene::Scene;
using Prs_TestElements::positionsOf;

namespace
{
  std::vector<Graphic3d_Group::Element> arraysOf(const quorvane::handle<AIS_RubberBand>& theBand)
  {
    return Prs_TestElements::elementsOf(theBand->Presentation(), Graphic3d_Group::ElementKind_Array);
  }

  //! Whether a point lies inside a polygon given in window pixels (y down).
  bool isInside(const std::vector<Graphic3d_Vec2i>& thePoly, double theX, double theY)
  {
    bool isIn = false;
    for (size_t aCur = 0, aPrev = thePoly.size() - 1; aCur < thePoly.size(); aPrev = aCur++)
    {
      const double aXi = thePoly[aCur].x(), aYi = thePoly[aCur].y();
      const double aXj = thePoly[aPrev].x(), aYj = thePoly[aPrev].y();
      if ((aYi > theY) != (aYj > theY) && theX < (aXj - aXi) * (theY - aYi) / (aYj - aYi) + aXi)
        isIn = !isIn;
    }
    return isIn;
  }

  double polygonArea(const std::vector<Graphic3d_Vec2i>& thePoly)
  {
    double anArea = 0.0;
    for (size_t aCur = 0; aCur < thePoly.size(); ++aCur)
    {
      const Graphic3d_Vec2i& aP = thePoly[aCur];
      const Graphic3d_Vec2i& aQ = thePoly[(aCur + 1) % thePoly.size()];
      anArea += double(aP.x()) * aQ.y() - double(aQ.x()) * aP.y();
    }
    return std::abs(anArea) * 0.5;
  }
}

TEST(AIS_RubberBandTest, RectangleOutlineHangsFromTheTopLeftCornerUnpicked)
{
  Scene aScene(400, 300, Standard_False);
  quorvane::handle<AIS_RubberBand> aBand = new AIS_RubberBand();
  EXPECT_FALSE(aBand->IsFilling());
  EXPECT_TRUE(aBand->IsPolygonClosed());
  EXPECT_FALSE(aBand->LineColor().IsDifferent(Quantity_NOC_WHITE));
  EXPECT_EQ(aBand->LineType(), Aspect_TOL_SOLID);
  EXPECT_DOUBLE_EQ(aBand->LineWidth(), 1.0);

  aBand->SetRectangle(10, 20, 110, 70);
  aScene.Context->Display(aBand, 0, 0, Standard_False);
  ASSERT_FALSE(aBand->TransformPersistence().IsNull());
  EXPECT_EQ(aBand->TransformPersistence()->Mode(), Graphic3d_TMF_2d);
  EXPECT_EQ(aBand->TransformPersistence()->Corner2d(), Aspect_TOTP_LEFT_UPPER);
  EXPECT_EQ(aBand->ZLayer(), Graphic3d_ZLayerId_TopOSD);

  const std::vector<Graphic3d_Group::Element> anArrays = arraysOf(aBand);
  ASSERT_EQ(anArrays.size(), 1u) << "an outline without fill";
  EXPECT_EQ(anArrays[0].ArrayType, Graphic3d_TOPA_POLYLINES);
  const std::vector<Graphic3d_Vec3> aPnts = positionsOf(anArrays[0]);
  const Graphic3d_Vec3 anExpected[] = {{10, -20, 0}, {10, -70, 0}, {110, -70, 0}, {110, -20, 0}, {10, -20, 0}};
  ASSERT_EQ(aPnts.size(), 5u);
  for (size_t anIndex = 0; anIndex < aPnts.size(); ++anIndex)
    EXPECT_EQ(aPnts[anIndex], anExpected[anIndex]) << "vertex " << anIndex;

  EXPECT_EQ(aScene.Context->MoveTo(60, 45, aScene.View, Standard_False), AIS_SOD_Nothing);

  // Colour, width and type changes reach the drawn aspect; an open band does not close.
  aBand->SetLineColor(Quantity_NOC_RED);
  aBand->SetLineWidth(2.0);
  aBand->SetLineType(Aspect_TOL_DASH);
  EXPECT_FALSE(aBand->Attributes()->LineAspect()->Aspect()->Color().IsDifferent(Quantity_NOC_RED));
  EXPECT_EQ(aBand->LineType(), Aspect_TOL_DASH);
  aBand->SetPolygonClosed(Standard_False);
  aScene.Context->Redisplay(aBand, Standard_False);
  EXPECT_EQ(positionsOf(arraysOf(aBand)[0]).size(), 4u);

  // Fewer than two points draw nothing.
  aBand->ClearPoints();
  aBand->AddPoint(Graphic3d_Vec2i(5, 5));
  aScene.Context->Redisplay(aBand, Standard_False);
  EXPECT_TRUE(arraysOf(aBand).empty());
  aBand->RemoveLastPoint();
  aBand->RemoveLastPoint();
  EXPECT_TRUE(aBand->Points().IsEmpty());
}

TEST(AIS_RubberBandTest, FillCoversTheLasso)
{
  struct LassoCase
  {
    const char* Name;
    std::vector<Graphic3d_Vec2i> Points;
    bool IsSimple; //!< the fill must cover it exactly
  };
  const LassoCase THE_CASES[] = {
    {"square", {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, true},
    {"concave L", {{0, 0}, {100, 0}, {100, 40}, {40, 40}, {40, 100}, {0, 100}}, true},
    {"concave L the other way round", {{0, 100}, {40, 100}, {40, 40}, {100, 40}, {100, 0}, {0, 0}}, true},
    {"star", {{50, 0}, {61, 35}, {98, 35}, {68, 57}, {79, 91}, {50, 70}, {21, 91}, {32, 57}, {2, 35}, {39, 35}}, true},
    {"repeated and collinear points", {{0, 0}, {50, 0}, {50, 0}, {100, 0}, {100, 100}, {0, 100}}, true},
    {"self-crossing bow tie", {{0, 0}, {100, 100}, {100, 0}, {0, 100}}, false},
  };
  for (const LassoCase& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    Scene aScene(400, 300, Standard_False);
    quorvane::handle<AIS_RubberBand> aBand =
      new AIS_RubberBand(Quantity_NOC_WHITE, Aspect_TOL_SOLID, Quantity_NOC_BLUE1, 0.75, 1.0, Standard_True);
    EXPECT_TRUE(aBand->IsFilling());
    EXPECT_NEAR(aBand->FillTransparency(), 0.75, 1e-6);
    EXPECT_FALSE(aBand->FillColor().IsDifferent(Quantity_NOC_BLUE1));
    EXPECT_NEAR(aBand->Attributes()->ShadingAspect()->Aspect()->InteriorColorRGBA().Alpha(), 0.25f, 1e-6f);
    for (const Graphic3d_Vec2i& aPnt : aCase.Points)
      aBand->AddPoint(aPnt);
    aScene.Context->Display(aBand, 0, -1, Standard_False);

    const std::vector<Graphic3d_Group::Element> anArrays = arraysOf(aBand);
    ASSERT_EQ(anArrays.size(), 2u);
    EXPECT_EQ(anArrays[0].ArrayType, Graphic3d_TOPA_TRIANGLES);
    EXPECT_EQ(anArrays[1].ArrayType, Graphic3d_TOPA_POLYLINES);
    const std::vector<Graphic3d_Vec3> aTris = positionsOf(anArrays[0]);
    ASSERT_EQ(aTris.size() % 3, 0u);
    double anArea = 0.0;
    for (size_t aTri = 0; aTri + 2 < aTris.size(); aTri += 3)
    {
      const Graphic3d_Vec3 &aA = aTris[aTri], &aB = aTris[aTri + 1], &aC = aTris[aTri + 2];
      const double aCross = double(aB.x() - aA.x()) * (aC.y() - aA.y()) - double(aB.y() - aA.y()) * (aC.x() - aA.x());
      EXPECT_GT(aCross, 0.0) << "triangle " << aTri / 3 << " faces the viewer";
      anArea += 0.5 * aCross;
      if (aCase.IsSimple)
      {
        const double aCx = (aA.x() + aB.x() + aC.x()) / 3.0, aCy = -(aA.y() + aB.y() + aC.y()) / 3.0;
        EXPECT_TRUE(isInside(aCase.Points, aCx, aCy)) << "triangle " << aTri / 3 << " inside the lasso";
      }
    }
    if (aCase.IsSimple)
      EXPECT_NEAR(anArea, polygonArea(aCase.Points), 1e-6);
    else
      EXPECT_LE(anArea, 100.0 * 100.0);
  }
}
