// Coordinate systems: the chosen X direction, handedness through every
// transformation and the edits that keep the frame orthonormal.
#include <gp_Ax2.hxx>
#include <gp_Ax22d.hxx>
#include <gp_Ax3.hxx>
#include <gp_Trsf.hxx>

#include <gtest/gtest.h>

#include <string>

namespace
{
  ::testing::AssertionResult isOrthonormal(const gp_Dir& theX, const gp_Dir& theY, const gp_Dir& theZ)
  {
    const Standard_Real aTol = 1e-14;
    if (std::fabs(theX.Dot(theY)) > aTol || std::fabs(theY.Dot(theZ)) > aTol || std::fabs(theZ.Dot(theX)) > aTol)
      return ::testing::AssertionFailure() << "not orthogonal";
    return ::testing::AssertionSuccess();
  }

  struct DefaultXCase
  {
    const char* Name;
    gp_Dir Main;
    gp_Dir X;
  };

  const DefaultXCase THE_DEFAULT_X[] = {
    { "AlongZ", gp_Dir(0, 0, 1), gp_Dir(1, 0, 0) },
    { "AlongMinusZ", gp_Dir(0, 0, -1), gp_Dir(-1, 0, 0) },
    { "AlongY", gp_Dir(0, 1, 0), gp_Dir(0, 0, 1) },
    { "AlongX", gp_Dir(1, 0, 0), gp_Dir(0, 0, 1) },
    { "Diagonal", gp_Dir(1, 1, 1), gp_Dir(1, 0, -1) },
    { "MostlyY", gp_Dir(0.1, 3, -0.5), gp_Dir(0, 0.5, 3) },
  };

  class gp_Ax2DefaultX : public testing::TestWithParam<DefaultXCase> {};
}

TEST_P(gp_Ax2DefaultX, ChosenXIsFixedAndPerpendicular)
{
  const DefaultXCase& aCase = GetParam();
  const gp_Ax2 anAx(gp_Pnt(1, 2, 3), aCase.Main);
  EXPECT_TRUE(anAx.XDirection().IsEqual(aCase.X, 1e-15));
  EXPECT_TRUE(isOrthonormal(anAx.XDirection(), anAx.YDirection(), anAx.Direction()));
  EXPECT_TRUE(anAx.XDirection().Crossed(anAx.YDirection()).IsEqual(anAx.Direction(), 1e-14));
  const gp_Ax3 anAx3(gp_Pnt(1, 2, 3), aCase.Main);
  EXPECT_TRUE(anAx3.XDirection().IsEqual(aCase.X, 1e-15));
  EXPECT_TRUE(anAx3.Direct());
}

INSTANTIATE_TEST_SUITE_P(Table, gp_Ax2DefaultX, testing::ValuesIn(THE_DEFAULT_X),
                         [](const testing::TestParamInfo<DefaultXCase>& theInfo) { return std::string(theInfo.param.Name); });

TEST(gp_Ax2Test, ConstantsAreRightHanded)
{
  for (const gp_Ax2* anAx : { &gp::XOY(), &gp::ZOX(), &gp::YOZ() })
  {
    EXPECT_TRUE(isOrthonormal(anAx->XDirection(), anAx->YDirection(), anAx->Direction()));
    EXPECT_TRUE(anAx->XDirection().Crossed(anAx->YDirection()).IsEqual(anAx->Direction(), 0.0));
  }
  EXPECT_TRUE(gp::ZOX().Direction().IsEqual(gp::DY(), 0.0));
  EXPECT_TRUE(gp::ZOX().XDirection().IsEqual(gp::DZ(), 0.0));
  EXPECT_TRUE(gp::YOZ().Direction().IsEqual(gp::DX(), 0.0));
  EXPECT_TRUE(gp::YOZ().XDirection().IsEqual(gp::DY(), 0.0));
}

TEST(gp_Ax2Test, ApproximateXIsProjected)
{
  const gp_Ax2 anAx(gp::Origin(), gp_Dir(0, 0, 1), gp_Dir(1, 1, 5));
  EXPECT_TRUE(anAx.XDirection().IsEqual(gp_Dir(1, 1, 0), 1e-15));
  EXPECT_TRUE(anAx.YDirection().IsEqual(gp_Dir(-1, 1, 0), 1e-15));
}

TEST(gp_Ax2Test, SetDirectionKeepsXWhenPossibleAndPermutesWhenParallel)
{
  gp_Ax2 anAx;
  anAx.SetDirection(gp_Dir(0, 1, 1));
  EXPECT_TRUE(anAx.XDirection().IsEqual(gp::DX(), 1e-15));
  EXPECT_TRUE(isOrthonormal(anAx.XDirection(), anAx.YDirection(), anAx.Direction()));

  for (const Standard_Real aSign : { 1.0, -1.0 })
  {
    gp_Ax2 aPerm;
    aPerm.SetDirection(gp_Dir(aSign, 0, 0));
    EXPECT_TRUE(aPerm.Direction().IsEqual(gp_Dir(aSign, 0, 0), 0.0));
    EXPECT_TRUE(isOrthonormal(aPerm.XDirection(), aPerm.YDirection(), aPerm.Direction()));
    EXPECT_TRUE(aPerm.XDirection().Crossed(aPerm.YDirection()).IsEqual(aPerm.Direction(), 1e-15));
  }
}

TEST(gp_Ax2Test, TransformationsKeepRightHandedness)
{
  const gp_Ax2 aBase(gp_Pnt(1, 2, 3), gp_Dir(1, 2, 2), gp_Dir(2, -1, 0));
  gp_Trsf aPntMirror;
  aPntMirror.SetMirror(gp_Pnt(0, 0, 0));
  gp_Trsf aPlaneMirror;
  aPlaneMirror.SetMirror(gp::ZOX());
  gp_Trsf aNegScale;
  aNegScale.SetScale(gp_Pnt(1, 1, 1), -2.0);
  for (const gp_Trsf* aT : { &aPntMirror, &aPlaneMirror, &aNegScale })
  {
    const gp_Ax2 anAx = aBase.Transformed(*aT);
    EXPECT_TRUE(anAx.XDirection().Crossed(anAx.YDirection()).IsEqual(anAx.Direction(), 1e-14));
    EXPECT_TRUE(anAx.Location().IsEqual(aBase.Location().Transformed(*aT), 1e-14));
    EXPECT_TRUE(anAx.XDirection().IsEqual(aBase.XDirection().Transformed(*aT), 1e-14));
  }
  // The point mirror of an Ax2 reverses X and Y and keeps the main direction.
  const gp_Ax2 aMirrored = aBase.Mirrored(gp_Pnt(5, 5, 5));
  EXPECT_TRUE(aMirrored.Direction().IsEqual(aBase.Direction(), 1e-14));
  EXPECT_TRUE(aMirrored.XDirection().IsOpposite(aBase.XDirection(), 1e-14));
}

TEST(gp_Ax3Test, HandednessFollowsTransformationsAndEdits)
{
  gp_Ax3 anAx(gp_Pnt(1, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0));
  EXPECT_TRUE(anAx.Direct());
  anAx.Mirror(gp::XOY());
  EXPECT_FALSE(anAx.Direct());
  EXPECT_TRUE(anAx.Direction().IsEqual(gp_Dir(0, 0, -1), 1e-15));
  // Ax2() of a left-handed system keeps X and reverses the main direction.
  const gp_Ax2 aRight = anAx.Ax2();
  EXPECT_TRUE(aRight.Direction().IsEqual(gp_Dir(0, 0, 1), 1e-15));
  EXPECT_TRUE(aRight.XDirection().IsEqual(anAx.XDirection(), 1e-15));

  // Edits keep the (left) handedness.
  anAx.SetDirection(gp_Dir(0, 1, -1));
  EXPECT_FALSE(anAx.Direct());
  EXPECT_TRUE(isOrthonormal(anAx.XDirection(), anAx.YDirection(), anAx.Direction()));
  anAx.SetXDirection(gp_Dir(1, 1, 1));
  EXPECT_FALSE(anAx.Direct());
  EXPECT_TRUE(isOrthonormal(anAx.XDirection(), anAx.YDirection(), anAx.Direction()));
  anAx.SetYDirection(gp_Dir(1, 0, 0));
  EXPECT_FALSE(anAx.Direct());
  EXPECT_TRUE(anAx.YDirection().IsEqual(gp_Dir(1, 0, 0), 1e-15));
  anAx.ZReverse();
  EXPECT_TRUE(anAx.Direct());
}

TEST(gp_Ax3Test, RotateMatchesRotatedPoints)
{
  // Mirror frames built by rotating a plane's system, as encoders do.
  gp_Ax3 aSys(gp::XOY());
  const gp_Ax1 aDiag(gp::Origin(), gp_Dir(1, 1, 0));
  aSys.Rotate(aDiag, M_PI / 2);
  // The plane x = y: mirroring swaps X and Y.
  const gp_Pnt aP = gp_Pnt(1, 2, 3).Mirrored(aSys.Ax2());
  EXPECT_TRUE(aP.IsEqual(gp_Pnt(2, 1, 3), 1e-14));
}

TEST(gp_Ax3Test, CoplanarAndCoaxial)
{
  const gp_Ax3 aA(gp_Pnt(0, 0, 1), gp::DZ());
  const gp_Ax3 aB(gp_Pnt(5, -3, 1 + 1e-9), gp::DZ().Reversed());
  EXPECT_TRUE(aA.IsCoplanar(aB, 1e-7, 1e-12));
  EXPECT_FALSE(aA.IsCoplanar(aB, 1e-10, 1e-12));
  EXPECT_TRUE(aA.IsCoplanar(gp_Ax1(gp_Pnt(3, 3, 1), gp::DX()), 1e-7, 1e-12));
  EXPECT_TRUE(gp::OZ().IsCoaxial(gp_Ax1(gp_Pnt(0, 0, 7), gp::DZ().Reversed()), 1e-12, 1e-7));
  EXPECT_FALSE(gp::OZ().IsCoaxial(gp_Ax1(gp_Pnt(0, 1e-6, 7), gp::DZ()), 1e-12, 1e-7));
}

TEST(gp_Ax22dTest, SenseFollowsTheSecondDirection)
{
  const gp_Ax22d aDirect(gp_Pnt2d(0, 0), gp_Dir2d(1, 0), gp_Dir2d(1, 1));
  EXPECT_TRUE(aDirect.IsDirect());
  EXPECT_TRUE(aDirect.YDirection().IsEqual(gp_Dir2d(0, 1), 1e-15));
  const gp_Ax22d anIndirect(gp_Pnt2d(0, 0), gp_Dir2d(1, 0), gp_Dir2d(1, -1));
  EXPECT_FALSE(anIndirect.IsDirect());
  gp_Ax22d aTurned = anIndirect;
  aTurned.SetXDirection(gp_Dir2d(0, 1));
  EXPECT_FALSE(aTurned.IsDirect());
  EXPECT_TRUE(aTurned.YDirection().IsEqual(gp_Dir2d(1, 0), 1e-15));
  EXPECT_THROW(gp_Ax22d(gp_Pnt2d(), gp_Dir2d(1, 0), gp_Dir2d(-1, 0)), Standard_ConstructionError);
}
