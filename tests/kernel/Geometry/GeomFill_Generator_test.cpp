#include <GeomFill_Generator.hxx>

#include <Geom_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <gp_Ax2.hxx>

#include <gtest/gtest.h>

#include <cmath>

// Two segments of different parameter ranges: the bilinear patch between
// them, its v from 0 at the first to 1 at the second.
TEST(GeomFill_Generator, RuledSurfaceBetweenTwoSegments)
{
  GeomFill_Generator aGenerator;
  aGenerator.AddCurve(new Geom_TrimmedCurve(new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), 0.0, 2.0));
  aGenerator.AddCurve(new Geom_TrimmedCurve(new Geom_Line(gp_Pnt(0, 1, 1), gp_Dir(1, 0, 0)), 5.0, 9.0));
  aGenerator.Perform(1e-7);
  ASSERT_TRUE(aGenerator.IsDone());
  const quorvane::handle<Geom_BSplineSurface>& aSurface = aGenerator.Surface();
  EXPECT_EQ(1, aSurface->VDegree());
  double aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
  aSurface->Bounds(aU1, aU2, aV1, aV2);
  EXPECT_EQ(0.0, aU1);
  EXPECT_EQ(2.0, aU2);
  EXPECT_EQ(0.0, aV1);
  EXPECT_EQ(1.0, aV2);
  // The second section is taken on the first one's range: its start at u = 0.
  EXPECT_LT(aSurface->Value(0.0, 1.0).Distance(gp_Pnt(5, 1, 1)), 1e-12);
  EXPECT_LT(aSurface->Value(2.0, 1.0).Distance(gp_Pnt(9, 1, 1)), 1e-12);
  EXPECT_LT(aSurface->Value(1.0, 0.5).Distance(gp_Pnt(4, 0.5, 0.5)), 1e-12);
}

// A circle of radius 0 at the apex and an ellipse of the same placement
// moved down: points of the surface lie on the elliptic cone.
TEST(GeomFill_Generator, ConeFromAnEllipseToItsApex)
{
  GeomFill_Generator aGenerator;
  aGenerator.AddCurve(new Geom_Ellipse(gp_Ax2(gp_Pnt(0, 0, -4), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)), 3.0, 1.5));
  aGenerator.AddCurve(new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)), 0.0));
  aGenerator.Perform(1e-7);
  ASSERT_TRUE(aGenerator.IsDone());
  const quorvane::handle<Geom_BSplineSurface>& aSurface = aGenerator.Surface();
  double aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
  aSurface->Bounds(aU1, aU2, aV1, aV2);
  for (int anI = 0; anI <= 8; ++anI)
    for (int aJ = 0; aJ < 4; ++aJ)
    {
      const gp_Pnt aPoint = aSurface->Value(aU1 + (aU2 - aU1) * anI / 8.0, aV1 + (aV2 - aV1) * aJ / 4.0);
      const double aScale = -aPoint.Z() / 4.0;
      const double aX = aPoint.X() / (3.0 * aScale), aY = aPoint.Y() / (1.5 * aScale);
      EXPECT_NEAR(1.0, aX * aX + aY * aY, 1e-12) << anI << " " << aJ;
    }
  EXPECT_LT(aSurface->Value(aU1, aV2).Distance(gp_Pnt(0, 0, 0)), 1e-12);
}

TEST(GeomFill_Generator, NoSurfaceWithoutTwoUsableSections)
{
  GeomFill_Generator aGenerator;
  aGenerator.Perform(1e-7);
  EXPECT_FALSE(aGenerator.IsDone());
  aGenerator.AddCurve(new Geom_Circle(gp_Ax2(), 1.0));
  aGenerator.Perform(1e-7);
  EXPECT_FALSE(aGenerator.IsDone());
  // An unbounded line has no B-spline form.
  aGenerator.AddCurve(new Geom_Line(gp_Pnt(), gp_Dir(1, 0, 0)));
  aGenerator.Perform(1e-7);
  EXPECT_FALSE(aGenerator.IsDone());
  aGenerator.Init();
  aGenerator.AddCurve(new Geom_Circle(gp_Ax2(), 1.0));
  aGenerator.AddCurve(new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 1), gp_Dir(0, 0, 1)), 2.0));
  aGenerator.Perform(1e-7);
  EXPECT_TRUE(aGenerator.IsDone());
}
