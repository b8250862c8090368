// Points, vectors and directions: angles, cross products and the small
// invariants callers rely on (unit norm, signs, ranges).
#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>
#include <gp_Dir.hxx>
#include <gp_Dir2d.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>
#include <gp_Vec2d.hxx>

#include <gtest/gtest.h>

#include <string>

namespace
{
  struct AngleCase
  {
    const char* Name;
    gp_XYZ A;
    gp_XYZ B;
    gp_XYZ Ref;
    Standard_Real Angle;        // unsigned, [0, PI]
    Standard_Real AngleWithRef; // signed by Ref
  };

  const AngleCase THE_ANGLES[] = {
    { "Same", gp_XYZ(1, 0, 0), gp_XYZ(2, 0, 0), gp_XYZ(0, 0, 1), 0.0, 0.0 },
    { "QuarterPositive", gp_XYZ(1, 0, 0), gp_XYZ(0, 1, 0), gp_XYZ(0, 0, 1), M_PI / 2, M_PI / 2 },
    { "QuarterNegativeRef", gp_XYZ(1, 0, 0), gp_XYZ(0, 1, 0), gp_XYZ(0, 0, -1), M_PI / 2, -M_PI / 2 },
    { "Opposite", gp_XYZ(0, 0, 1), gp_XYZ(0, 0, -3), gp_XYZ(1, 0, 0), M_PI, M_PI },
    { "ThreeQuarterTurn", gp_XYZ(1, 0, 0), gp_XYZ(-1, -1, 0), gp_XYZ(0, 0, 1), 3 * M_PI / 4, -3 * M_PI / 4 },
    // acos would lose half the digits here; the angle must stay accurate.
    { "Tiny", gp_XYZ(1, 0, 0), gp_XYZ(1, 1e-9, 0), gp_XYZ(0, 0, 1), 1e-9, 1e-9 },
    { "NearlyOpposite", gp_XYZ(1, 0, 0), gp_XYZ(-1, 1e-9, 0), gp_XYZ(0, 0, 1), M_PI - 1e-9, M_PI - 1e-9 },
  };

  class gp_AngleTest : public testing::TestWithParam<AngleCase> {};
}

TEST_P(gp_AngleTest, DirAndVecAgree)
{
  const AngleCase& aCase = GetParam();
  const gp_Dir aA(aCase.A), aB(aCase.B), aRef(aCase.Ref);
  EXPECT_NEAR(aCase.Angle, aA.Angle(aB), 1e-15);
  EXPECT_NEAR(aCase.AngleWithRef, aA.AngleWithRef(aB, aRef), 1e-15);
  const gp_Vec aVA(aCase.A), aVB(aCase.B);
  EXPECT_NEAR(aCase.Angle, aVA.Angle(aVB), 1e-15);
  EXPECT_NEAR(aCase.AngleWithRef, aVA.AngleWithRef(aVB, gp_Vec(aCase.Ref)), 1e-15);
  // Symmetry: the unsigned angle does not depend on the order.
  EXPECT_NEAR(aA.Angle(aB), aB.Angle(aA), 1e-15);
}

INSTANTIATE_TEST_SUITE_P(Table, gp_AngleTest, testing::ValuesIn(THE_ANGLES),
                         [](const testing::TestParamInfo<AngleCase>& theInfo) { return std::string(theInfo.param.Name); });

TEST(gp_DirTest, CrossProductsAreUnitAndRightHanded)
{
  const gp_Dir aX(1, 0, 0), aY(0, 1, 0), aZ(0, 0, 1);
  EXPECT_TRUE(aX.Crossed(aY).IsEqual(aZ, 1e-15));
  EXPECT_TRUE(aY.Crossed(aZ).IsEqual(aX, 1e-15));
  EXPECT_TRUE((aZ ^ aX).IsEqual(aY, 1e-15));

  // Non-orthogonal inputs: the raw cross product is shorter than 1, the direction is not.
  const gp_Dir aA(1, 1, 0);
  const gp_Dir aCross = aX.Crossed(aA);
  EXPECT_NEAR(1.0, aCross.XYZ().Modulus(), 1e-15);
  EXPECT_TRUE(aCross.IsEqual(aZ, 1e-15));

  // N ^ (A ^ N) is the part of A perpendicular to N, normalised.
  const gp_Dir aN(0, 0, 1);
  const gp_Dir aProjected = aN.CrossCrossed(gp_Dir(1, 0, 5), aN);
  EXPECT_TRUE(aProjected.IsEqual(aX, 1e-15));
  gp_Dir anInPlace = aN;
  anInPlace.CrossCross(gp_Dir(1, 0, 5), aN);
  EXPECT_TRUE(anInPlace.IsEqual(aProjected, 0.0));
}

TEST(gp_DirTest, SettersRenormalise)
{
  gp_Dir aD(0, 0, 1);
  aD.SetX(1.0);
  EXPECT_NEAR(M_SQRT1_2, aD.X(), 1e-15);
  EXPECT_NEAR(M_SQRT1_2, aD.Z(), 1e-15);
  aD.SetCoord(2, 5.0);
  EXPECT_NEAR(1.0, aD.XYZ().Modulus(), 1e-15);
  EXPECT_GT(aD.Y(), aD.X());
}

TEST(gp_DirTest, ParallelNormalOpposite)
{
  const gp_Dir aZ(0, 0, 1);
  const gp_Dir aAlmost(1e-13, 0, 1);
  EXPECT_TRUE(aZ.IsParallel(aAlmost, 1e-12));
  EXPECT_TRUE(aZ.IsParallel(aAlmost.Reversed(), 1e-12));
  EXPECT_TRUE(aZ.IsOpposite(aAlmost.Reversed(), 1e-12));
  EXPECT_FALSE(aZ.IsOpposite(aAlmost, 1e-12));
  EXPECT_FALSE(aZ.IsParallel(gp_Dir(1e-11, 0, 1), 1e-12));
  EXPECT_TRUE(aZ.IsNormal(gp_Dir(1, 1e-13, 0), 1e-12));
}

TEST(gp_VecTest, ArithmeticAndLinearForm)
{
  const gp_Vec aA(1, 2, 3), aB(-2, 0.5, 4);
  EXPECT_DOUBLE_EQ(1 * -2 + 2 * 0.5 + 3 * 4, aA * aB);
  const gp_Vec aC = aA ^ aB;
  EXPECT_NEAR(0.0, aC * aA, 1e-12);
  EXPECT_NEAR(0.0, aC * aB, 1e-12);
  EXPECT_NEAR(aA.CrossMagnitude(aB), aC.Magnitude(), 1e-12);
  // a ^ (b ^ c) = b (a.c) - c (a.b)
  const gp_Vec aD(0.3, -1, 2);
  const gp_Vec aLhs = aA.CrossCrossed(aB, aD);
  gp_Vec aRhs;
  aRhs.SetLinearForm(aA * aD, aB, -(aA * aB), aD);
  EXPECT_TRUE(aLhs.IsEqual(aRhs, 1e-12, 1e-12));
  EXPECT_DOUBLE_EQ(aA.DotCross(aB, aD), aA * (aB ^ aD));
  const gp_Vec aFromPoints(gp_Pnt(1, 1, 1), gp_Pnt(2, 3, 4));
  EXPECT_TRUE(aFromPoints.IsEqual(gp_Vec(1, 2, 3), 0.0, 0.0));
  EXPECT_NEAR(1.0, aA.Normalized().Magnitude(), 1e-15);
}

TEST(gp_VecTest, MirrorAndRotate)
{
  const gp_Vec aV(1, 2, 3);
  // About the Z axis direction: a half-turn.
  EXPECT_TRUE(aV.Mirrored(gp_Vec(0, 0, 2)).IsEqual(gp_Vec(-1, -2, 3), 1e-15, 1e-15));
  // About the XY plane: Z flips.
  EXPECT_TRUE(aV.Mirrored(gp::XOY()).IsEqual(gp_Vec(1, 2, -3), 1e-15, 1e-15));
  // Rotation by a quarter-turn about Z; the axis location does not matter for vectors.
  const gp_Ax1 anAxis(gp_Pnt(5, 5, 5), gp::DZ());
  EXPECT_TRUE(aV.Rotated(anAxis, M_PI / 2).IsEqual(gp_Vec(-2, 1, 3), 1e-14, 1e-14));
}

TEST(gp_PntTest, DistancesAndTransforms)
{
  const gp_Pnt aP(1, 2, 3);
  EXPECT_DOUBLE_EQ(14.0, aP.SquareDistance(gp::Origin()));
  EXPECT_TRUE(aP.IsEqual(gp_Pnt(1, 2, 3 + 1e-8), 1e-7));
  EXPECT_FALSE(aP.IsEqual(gp_Pnt(1, 2, 3 + 1e-6), 1e-7));
  EXPECT_TRUE(aP.Mirrored(gp_Pnt(0, 0, 1)).IsEqual(gp_Pnt(-1, -2, -1), 1e-15));
  // Axis mirror: the foot of the perpendicular on the X axis is (1,0,0).
  EXPECT_TRUE(aP.Mirrored(gp::OX()).IsEqual(gp_Pnt(1, -2, -3), 1e-14));
  // Plane mirror through a shifted plane z = 1.
  const gp_Ax2 aPlane(gp_Pnt(0, 0, 1), gp::DZ());
  EXPECT_TRUE(aP.Mirrored(aPlane).IsEqual(gp_Pnt(1, 2, -1), 1e-14));
  EXPECT_TRUE(aP.Scaled(gp_Pnt(1, 1, 1), 2.0).IsEqual(gp_Pnt(1, 3, 5), 1e-15));
  EXPECT_TRUE(aP.Rotated(gp_Ax1(gp_Pnt(1, 0, 0), gp::DZ()), M_PI).IsEqual(gp_Pnt(1, -2, 3), 1e-14));
  gp_Pnt aBary(0, 0, 0);
  aBary.BaryCenter(1.0, gp_Pnt(4, 0, 0), 3.0);
  EXPECT_TRUE(aBary.IsEqual(gp_Pnt(3, 0, 0), 1e-15));
}

TEST(gp_2dTest, SignedAnglesAndRotation)
{
  const gp_Vec2d aX(1, 0), aY(0, 2);
  EXPECT_NEAR(M_PI / 2, aX.Angle(aY), 1e-15);
  EXPECT_NEAR(-M_PI / 2, aY.Angle(aX), 1e-15);
  // Exactly opposite gives +PI, never -PI.
  EXPECT_DOUBLE_EQ(M_PI, aX.Angle(gp_Vec2d(-1, -0.0)));
  EXPECT_DOUBLE_EQ(M_PI, gp_Dir2d(1, 0).Angle(gp_Dir2d(-1, -0.0)));
  EXPECT_DOUBLE_EQ(2.0, aX ^ aY);
  const gp_Dir2d aRot = gp_Dir2d(1, 0).Rotated(M_PI / 4);
  EXPECT_NEAR(M_SQRT1_2, aRot.X(), 1e-15);
  EXPECT_NEAR(M_SQRT1_2, aRot.Y(), 1e-15);
  EXPECT_TRUE(gp_Dir2d(1, 0).IsParallel(gp_Dir2d(-1, 1e-13), 1e-12));
}
