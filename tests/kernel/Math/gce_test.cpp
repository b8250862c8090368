// Makers of gp objects: the objects they build, and every refusal reported
// as not done with its reason, Value() then raising StdFail_NotDone.
#include "gce_MakerChecks.hxx"

#include <ElCLib.hxx>
#include <ElSLib.hxx>
#include <gce_MakeCone.hxx>
#include <gce_MakeDir.hxx>
#include <gce_MakeLin.hxx>
#include <gce_MakeLin2d.hxx>
#include <gce_MakePln.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace
{
  const Standard_Real THE_NAN = std::numeric_limits<Standard_Real>::quiet_NaN();
  const Standard_Real THE_INF = std::numeric_limits<Standard_Real>::infinity();

  using MakerTest::ExpectNotDone;
  using MakerTest::RefusalCase;

  const gp_Lin THE_LIN(gp_Pnt(1, 2, 3), gp_Dir(0, 0, 1));
  const gp_Lin2d THE_LIN2D(gp_Pnt2d(1, 1), gp_Dir2d(1, 0));
  const gp_Pln THE_PLN(gp_Pnt(0, 0, 1), gp_Dir(0, 0, 1));
  const gp_Cone THE_CONE(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 0.5, 2.0);

  const RefusalCase THE_REFUSALS[] = {
    { "DirNullVector", [] { ExpectNotDone(gce_MakeDir(gp_Vec(0, 0, 0)), gce_NullVector, "gce_MakeDir"); } },
    { "DirNaNCoordinates", [] { ExpectNotDone(gce_MakeDir(1.0, THE_NAN, 0.0), gce_NullVector, "gce_MakeDir"); } },
    { "DirInfiniteXYZ", [] { ExpectNotDone(gce_MakeDir(gp_XYZ(THE_INF, 0, 0)), gce_NullVector, "gce_MakeDir"); } },
    { "DirConfusedPoints",
      [] { ExpectNotDone(gce_MakeDir(gp_Pnt(1, 2, 3), gp_Pnt(1, 2, 3)), gce_ConfusedPoints, "gce_MakeDir"); } },
    { "LinConfusedPoints",
      [] { ExpectNotDone(gce_MakeLin(gp_Pnt(1, 2, 3), gp_Pnt(1, 2, 3)), gce_ConfusedPoints, "gce_MakeLin"); } },
    { "LinNaNPoint",
      [] { ExpectNotDone(gce_MakeLin(THE_LIN, gp_Pnt(THE_NAN, 0, 0)), gce_NullAxis, "gce_MakeLin"); } },
    { "Lin2dConfusedPoints",
      [] { ExpectNotDone(gce_MakeLin2d(gp_Pnt2d(1, 2), gp_Pnt2d(1, 2)), gce_ConfusedPoints, "gce_MakeLin2d"); } },
    { "Lin2dNullNormal", [] { ExpectNotDone(gce_MakeLin2d(0.0, 0.0, 1.0), gce_NullAxis, "gce_MakeLin2d"); } },
    { "Lin2dInfiniteDistance",
      [] { ExpectNotDone(gce_MakeLin2d(THE_LIN2D, THE_INF), gce_NullAxis, "gce_MakeLin2d"); } },
    { "PlnBadEquation", [] { ExpectNotDone(gce_MakePln(0.0, 0.0, 0.0, 1.0), gce_BadEquation, "gce_MakePln"); } },
    { "PlnConfusedPoints",
      [] {
        ExpectNotDone(gce_MakePln(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(1, 0, 0)), gce_ConfusedPoints,
                      "gce_MakePln");
      } },
    { "PlnColinearPoints",
      [] {
        ExpectNotDone(gce_MakePln(gp_Pnt(0, 0, 0), gp_Pnt(1, 1, 1), gp_Pnt(0.3, 0.3, 0.3)), gce_ColinearPoints,
                      "gce_MakePln");
      } },
    { "PlnTwoConfusedPoints",
      [] { ExpectNotDone(gce_MakePln(gp_Pnt(0, 0, 0), gp_Pnt(0, 0, 0)), gce_ConfusedPoints, "gce_MakePln"); } },
    { "PlnNaNDistance", [] { ExpectNotDone(gce_MakePln(THE_PLN, THE_NAN), gce_NullAxis, "gce_MakePln"); } },
    { "ConeZeroAngle",
      [] { ExpectNotDone(gce_MakeCone(gp_Ax2(), 0.0, 1.0), gce_BadAngle, "gce_MakeCone"); } },
    { "ConeRightAngle",
      [] { ExpectNotDone(gce_MakeCone(gp_Ax2(), M_PI / 2, 1.0), gce_BadAngle, "gce_MakeCone"); } },
    { "ConeNaNAngle", [] { ExpectNotDone(gce_MakeCone(gp_Ax2(), THE_NAN, 1.0), gce_BadAngle, "gce_MakeCone"); } },
    { "ConeNegativeRadius",
      [] { ExpectNotDone(gce_MakeCone(gp_Ax2(), 0.3, -1.0), gce_NegativeRadius, "gce_MakeCone"); } },
    { "ConeShrunkBelowZero",
      [] { ExpectNotDone(gce_MakeCone(THE_CONE, -2.5), gce_NegativeRadius, "gce_MakeCone"); } },
    { "ConeThroughPointBeyondApex",
      [] { ExpectNotDone(gce_MakeCone(THE_CONE, gp_Pnt(0, 0, 100)), gce_NegativeRadius, "gce_MakeCone"); } },
    { "ConeAxisPointsOnACylinder",
      [] {
        ExpectNotDone(gce_MakeCone(gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), gp_Pnt(1, 0, 0), gp_Pnt(0, 1, 5)),
                      gce_NullAngle, "gce_MakeCone");
      } },
    { "ConeAxisPointsAtOneHeight",
      [] {
        ExpectNotDone(gce_MakeCone(gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), gp_Pnt(1, 0, 0), gp_Pnt(3, 0, 0)),
                      gce_BadAngle, "gce_MakeCone");
      } },
    { "ConeAxisPointsOnTheAxis",
      [] {
        ExpectNotDone(gce_MakeCone(gp_Lin(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), gp_Pnt(0, 0, 1), gp_Pnt(0, 0, 2)),
                      gce_NullAngle, "gce_MakeCone");
      } },
    { "ConeAxisConfusedPoints",
      [] {
        ExpectNotDone(gce_MakeCone(gp_Ax1(), gp_Pnt(1, 0, 0), gp_Pnt(1, 0, 0)), gce_ConfusedPoints, "gce_MakeCone");
      } },
    { "ConeTwoPointsEqualRadii",
      [] {
        ExpectNotDone(gce_MakeCone(gp_Pnt(0, 0, 0), gp_Pnt(0, 0, 1), 2.0, 2.0), gce_NullAngle, "gce_MakeCone");
      } },
    { "ConeTwoPointsNegativeRadius",
      [] {
        ExpectNotDone(gce_MakeCone(gp_Pnt(0, 0, 0), gp_Pnt(0, 0, 1), -1.0, 2.0), gce_NegativeRadius, "gce_MakeCone");
      } },
    { "ConeTwoConfusedPoints",
      [] {
        ExpectNotDone(gce_MakeCone(gp_Pnt(0, 0, 1), gp_Pnt(0, 0, 1), 1.0, 2.0), gce_ConfusedPoints, "gce_MakeCone");
      } },
  };

  class gce_RefusalTest : public testing::TestWithParam<RefusalCase> {};

  void expectNear(const gp_Pnt& theA, const gp_Pnt& theB, const Standard_Real theTol = 1e-12)
  {
    EXPECT_NEAR(theA.Distance(theB), 0.0, theTol)
      << "(" << theA.X() << ", " << theA.Y() << ", " << theA.Z() << ") vs (" << theB.X() << ", " << theB.Y() << ", "
      << theB.Z() << ")";
  }
}

TEST_P(gce_RefusalTest, NotDoneAndValueRaises)
{
  GetParam().Check();
}

INSTANTIATE_TEST_SUITE_P(Makers, gce_RefusalTest, testing::ValuesIn(THE_REFUSALS),
                         [](const testing::TestParamInfo<RefusalCase>& theInfo) { return theInfo.param.Name; });

TEST(gce_MakeDirTest, DirectionsOfVectorsAndPoints)
{
  const gce_MakeDir aFromPoints(gp_Pnt(1, 1, 1), gp_Pnt(1, 4, 5));
  ASSERT_TRUE(aFromPoints.IsDone());
  EXPECT_TRUE(aFromPoints.Value().IsEqual(gp_Dir(0, 0.6, 0.8), 1e-15));
  // A vector far below the squares' underflow still has a direction.
  const gp_Dir aTiny = gce_MakeDir(1e-200, 0.0, 0.0);
  EXPECT_TRUE(aTiny.IsEqual(gp_Dir(1, 0, 0), 0.0));
  EXPECT_EQ(gce_MakeDir(gp_Vec(0, 0, -3)).Status(), gce_Done);
}

TEST(gce_MakeLinTest, LinesThroughPointsAndParallels)
{
  const gp_Lin aLin = gce_MakeLin(gp_Pnt(1, 0, 0), gp_Pnt(1, 0, 2));
  expectNear(aLin.Location(), gp_Pnt(1, 0, 0));
  EXPECT_TRUE(aLin.Direction().IsEqual(gp_Dir(0, 0, 1), 0.0));
  const gp_Lin aParallel = gce_MakeLin(THE_LIN, gp_Pnt(5, 5, 5));
  expectNear(aParallel.Location(), gp_Pnt(5, 5, 5));
  EXPECT_TRUE(aParallel.Direction().IsEqual(THE_LIN.Direction(), 0.0));
}

TEST(gce_MakeLin2dTest, EquationOffsetAndPoints)
{
  // 2x + 0y - 4 = 0: the line x = 2, directed along (-B, A) = (0, 2).
  const gp_Lin2d aLin = gce_MakeLin2d(2.0, 0.0, -4.0);
  EXPECT_NEAR(aLin.Location().X(), 2.0, 1e-15);
  EXPECT_TRUE(aLin.Direction().IsEqual(gp_Dir2d(0, 1), 0.0));
  // The left of (1, 0) is +Y.
  const gp_Lin2d aLeft = gce_MakeLin2d(THE_LIN2D, 3.0);
  EXPECT_NEAR(aLeft.Distance(gp_Pnt2d(0, 4)), 0.0, 1e-15);
  const gp_Lin2d aRight = gce_MakeLin2d(THE_LIN2D, -3.0);
  EXPECT_NEAR(aRight.Distance(gp_Pnt2d(7, -2)), 0.0, 1e-15);
  const gp_Lin2d aThrough = gce_MakeLin2d(gp_Pnt2d(1, 1), gp_Pnt2d(-1, 1));
  EXPECT_TRUE(aThrough.Direction().IsEqual(gp_Dir2d(-1, 0), 0.0));
  EXPECT_TRUE(gce_MakeLin2d(THE_LIN2D, gp_Pnt2d(0, 9)).Value().Contains(gp_Pnt2d(4, 9), 1e-15));
}

TEST(gce_MakePlnTest, ThreePointsGiveLocationNormalAndXDirection)
{
  const gp_Pnt aP1(1, 1, 1), aP2(3, 1, 1), aP3(1, 1, 4);
  const gp_Pln aPln = gce_MakePln(aP1, aP2, aP3);
  expectNear(aPln.Location(), aP1);
  // (P2 - P1) ^ (P3 - P1) = (2, 0, 0) ^ (0, 0, 3) = (0, -6, 0).
  EXPECT_TRUE(aPln.Axis().Direction().IsEqual(gp_Dir(0, -1, 0), 1e-15));
  EXPECT_TRUE(aPln.Position().XDirection().IsEqual(gp_Dir(1, 0, 0), 1e-15));
  // Nearly aligned points still span a plane when the angle is measurable.
  EXPECT_TRUE(gce_MakePln(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(2, 1e-9, 0)).IsDone());
}

TEST(gce_MakePlnTest, EquationOffsetAndAxis)
{
  const gp_Pln anEq = gce_MakePln(0.0, 0.0, 2.0, -4.0);
  EXPECT_NEAR(anEq.Distance(gp_Pnt(7, -3, 2)), 0.0, 1e-15);
  const gp_Pln anOffset = gce_MakePln(THE_PLN, 2.5);
  EXPECT_NEAR(anOffset.Location().Z(), 3.5, 1e-15);
  EXPECT_TRUE(anOffset.Position().XDirection().IsEqual(THE_PLN.Position().XDirection(), 0.0));
  const gp_Pln aThrough = gce_MakePln(THE_PLN, gp_Pnt(4, 4, -2));
  EXPECT_NEAR(aThrough.Distance(gp_Pnt(0, 0, -2)), 0.0, 1e-15);
  const gp_Pln aNormal = gce_MakePln(gp_Pnt(0, 0, 0), gp_Pnt(0, 2, 0));
  EXPECT_TRUE(aNormal.Axis().Direction().IsEqual(gp_Dir(0, 1, 0), 0.0));
  const gp_Pln anAxis = gce_MakePln(gp_Ax1(gp_Pnt(1, 2, 3), gp_Dir(1, 0, 0)));
  EXPECT_NEAR(anAxis.Distance(gp_Pnt(1, -7, 9)), 0.0, 1e-15);
}

TEST(gce_MakeConeTest, ThroughAxisAndTwoPoints)
{
  // Reference circle through P1 (radius 1 at z = 1), radius 3 at z = 3:
  // the radius grows by 1 per unit of height, a semi-angle of PI / 4.
  const gp_Pnt aP1(0, 1, 1), aP2(3, 0, 3);
  const gp_Cone aCone = gce_MakeCone(gp_Ax1(gp_Pnt(0, 0, -5), gp_Dir(0, 0, 1)), aP1, aP2);
  EXPECT_NEAR(aCone.SemiAngle(), M_PI / 4, 1e-15);
  EXPECT_NEAR(aCone.RefRadius(), 1.0, 1e-15);
  expectNear(aCone.Location(), gp_Pnt(0, 0, 1));
  // The seam runs through P1.
  expectNear(ElSLib::Value(0.0, 0.0, aCone), aP1);
  Standard_Real u = 0.0, v = 0.0;
  ElSLib::Parameters(aCone, aP2, u, v);
  expectNear(ElSLib::Value(u, v, aCone), aP2, 1e-12);
  // Shrinking along the axis gives a negative semi-angle; the apex formula
  // location - direction * radius / tan(angle) still holds.
  const gp_Cone aShrinking = gce_MakeCone(gp_Lin(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), gp_Pnt(2, 0, 0), gp_Pnt(1, 0, 1));
  EXPECT_NEAR(aShrinking.SemiAngle(), -M_PI / 4, 1e-15);
  expectNear(aShrinking.Apex(), gp_Pnt(0, 0, 2), 1e-14);
}

TEST(gce_MakeConeTest, RadiiAtTwoPointsAndCoaxialCones)
{
  const gp_Cone aCone = gce_MakeCone(gp_Pnt(0, 0, 0), gp_Pnt(0, 0, 4), 1.0, 3.0);
  EXPECT_NEAR(aCone.SemiAngle(), std::atan(0.5), 1e-15);
  EXPECT_NEAR(aCone.RefRadius(), 1.0, 0.0);
  EXPECT_NEAR(ElSLib::Value(0.3, 4.0 / std::cos(aCone.SemiAngle()), aCone).Distance(gp_Pnt(0, 0, 4)), 3.0, 1e-14);

  const gp_Cone aGrown = gce_MakeCone(THE_CONE, 0.5);
  EXPECT_NEAR(aGrown.RefRadius(), 2.5, 0.0);
  EXPECT_NEAR(aGrown.SemiAngle(), THE_CONE.SemiAngle(), 0.0);
  // Through a point at height 1 and distance 4 from the axis: radius there
  // is R + tan(0.5), so R = 4 - tan(0.5).
  const gp_Cone aThrough = gce_MakeCone(THE_CONE, gp_Pnt(0, 4, 1));
  EXPECT_NEAR(aThrough.RefRadius(), 4.0 - std::tan(0.5), 1e-15);
  const gp_Cone aDirect = gce_MakeCone(gp_Ax2(gp_Pnt(1, 1, 1), gp_Dir(1, 0, 0)), -0.2, 0.0);
  EXPECT_NEAR(aDirect.SemiAngle(), -0.2, 0.0);
  expectNear(aDirect.Apex(), gp_Pnt(1, 1, 1));
}
