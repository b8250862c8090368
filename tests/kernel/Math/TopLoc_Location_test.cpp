// Locations: products and inverses simplify, equality is by datum identity,
// hashing agrees with equality, and the cached transformation is the product.
#include <TopLoc_Location.hxx>
#include <gp_Ax1.hxx>
#include <gp_Quaternion.hxx>

#include <NCollection_Map.hxx>

#include <gtest/gtest.h>

#include <vector>

namespace
{
  gp_Trsf rotation(const Standard_Real theAngle)
  {
    gp_Trsf aT;
    aT.SetRotation(gp_Ax1(gp_Pnt(1, 2, 3), gp_Dir(1, 1, 0)), theAngle);
    return aT;
  }

  gp_Trsf translation(const Standard_Real theX)
  {
    gp_Trsf aT;
    aT.SetTranslation(gp_Vec(theX, 0.5, -1));
    return aT;
  }

  gp_Trsf scaling(const Standard_Real theS)
  {
    gp_Trsf aT;
    aT.SetScale(gp_Pnt(0, 1, 0), theS);
    return aT;
  }

  ::testing::AssertionResult sameTrsf(const gp_Trsf& theA, const gp_Trsf& theB)
  {
    for (int aRow = 1; aRow <= 3; ++aRow)
      for (int aCol = 1; aCol <= 4; ++aCol)
        if (std::fabs(theA.Value(aRow, aCol) - theB.Value(aRow, aCol)) > 1e-12)
          return ::testing::AssertionFailure() << "differs at (" << aRow << ", " << aCol << ")";
    return ::testing::AssertionSuccess();
  }

  class TopLoc_LocationTest : public testing::Test
  {
  protected:
    const TopLoc_Location A{ rotation(0.3) };
    const TopLoc_Location B{ translation(2.0) };
    const TopLoc_Location C{ scaling(1.5) };
  };
}

TEST_F(TopLoc_LocationTest, IdentityForms)
{
  EXPECT_TRUE(TopLoc_Location().IsIdentity());
  EXPECT_TRUE(TopLoc_Location(gp_Trsf()).IsIdentity());
  EXPECT_FALSE(A.IsIdentity());
  EXPECT_EQ(gp_Identity, TopLoc_Location().Transformation().Form());
  EXPECT_TRUE(TopLoc_Location() == TopLoc_Location());
  TopLoc_Location aL = A;
  aL.Identity();
  EXPECT_TRUE(aL.IsIdentity());
  EXPECT_TRUE(A.Multiplied(TopLoc_Location()) == A);
  EXPECT_TRUE(TopLoc_Location().Multiplied(A) == A);
  EXPECT_THROW(TopLoc_Location().FirstDatum(), Standard_NoSuchObject);
}

TEST_F(TopLoc_LocationTest, ProductTransformationIsTheComposition)
{
  const std::vector<TopLoc_Location> aLocs = { A, B, C, A * B, B.Inverted(), C * A * B, A.Powered(3) };
  for (const TopLoc_Location& aL1 : aLocs)
    for (const TopLoc_Location& aL2 : aLocs)
    {
      const TopLoc_Location aProd = aL1 * aL2;
      EXPECT_TRUE(sameTrsf(aL1.Transformation() * aL2.Transformation(), aProd.Transformation()));
      // The right operand applies first.
      const gp_Pnt aP(0.3, -2, 5);
      EXPECT_TRUE(aP.Transformed(aProd.Transformation())
                    .IsEqual(aP.Transformed(aL2.Transformation()).Transformed(aL1.Transformation()), 1e-12));
      EXPECT_TRUE(sameTrsf(aL1.Transformation() * aL2.Transformation().Inverted(), aL1.Divided(aL2).Transformation()));
      EXPECT_TRUE(sameTrsf(aL2.Transformation().Inverted() * aL1.Transformation(), aL1.Predivided(aL2).Transformation()));
    }
}

TEST_F(TopLoc_LocationTest, InversesCancelSymbolically)
{
  const std::vector<TopLoc_Location> aLocs = { A, A * B, C * A * B * A, A.Powered(-4) * C };
  for (const TopLoc_Location& aL : aLocs)
  {
    EXPECT_TRUE((aL * aL.Inverted()).IsIdentity());
    EXPECT_TRUE((aL.Inverted() * aL).IsIdentity());
    EXPECT_TRUE(aL.Divided(aL).IsIdentity());
    EXPECT_TRUE(aL.Predivided(aL).IsIdentity());
    EXPECT_TRUE(aL.Inverted().Inverted() == aL);
  }
  // Cancellation at the junction stops where the chains differ.
  const TopLoc_Location aPartial = (A * B * C) * (B * C).Inverted();
  EXPECT_TRUE(aPartial == A);
}

TEST_F(TopLoc_LocationTest, EqualityIsByDatumIdentityAndGrouping)
{
  EXPECT_TRUE((A * B) * C == A * (B * C));
  EXPECT_FALSE(A * B == B * A);
  // Same transformation on another datum: a different location.
  const TopLoc_Location anA2(rotation(0.3));
  EXPECT_TRUE(sameTrsf(A.Transformation(), anA2.Transformation()));
  EXPECT_FALSE(A == anA2);
  EXPECT_TRUE(A.IsDifferent(anA2));
  // A location built on the same datum is the same location.
  EXPECT_TRUE(TopLoc_Location(A.FirstDatum()) == A);
  // Powers merge: A * A is A^2.
  EXPECT_TRUE(A * A == A.Powered(2));
  EXPECT_EQ(2, (A * A).FirstPower());
  EXPECT_TRUE((A * A).NextLocation().IsIdentity());
}

TEST_F(TopLoc_LocationTest, ChainAccessors)
{
  const TopLoc_Location aL = A * B.Powered(-2) * C;
  EXPECT_EQ(A.FirstDatum(), aL.FirstDatum());
  EXPECT_EQ(1, aL.FirstPower());
  const TopLoc_Location aNext = aL.NextLocation();
  EXPECT_EQ(B.FirstDatum(), aNext.FirstDatum());
  EXPECT_EQ(-2, aNext.FirstPower());
  EXPECT_TRUE(aNext.NextLocation() == C);
  EXPECT_TRUE(aNext.NextLocation().NextLocation().IsIdentity());
  EXPECT_TRUE(sameTrsf(gp_Trsf(aL), aL.Transformation()));
}

TEST_F(TopLoc_LocationTest, PowersMatchRepeatedProducts)
{
  const std::vector<TopLoc_Location> aLocs = { A, A * B, C * B * A };
  for (const TopLoc_Location& aL : aLocs)
  {
    for (const int aN : { -3, -1, 0, 1, 2, 5 })
    {
      TopLoc_Location aRepeated;
      for (int i = 0; i < std::abs(aN); ++i)
        aRepeated = aRepeated * (aN < 0 ? aL.Inverted() : aL);
      EXPECT_TRUE(aRepeated == aL.Powered(aN)) << aN;
      EXPECT_TRUE(sameTrsf(aL.Transformation().Powered(aN), aL.Powered(aN).Transformation())) << aN;
    }
  }
}

TEST_F(TopLoc_LocationTest, HashAgreesWithEquality)
{
  const Standard_Integer anUpper = 97;
  const std::vector<TopLoc_Location> aLocs = { TopLoc_Location(), A, B, A * B, B * A, A.Powered(2), A.Powered(-2) };
  for (const TopLoc_Location& aL : aLocs)
  {
    const Standard_Integer aCode = aL.HashCode(anUpper);
    EXPECT_GE(aCode, 1);
    EXPECT_LE(aCode, anUpper);
  }
  // Equal locations built independently hash alike.
  EXPECT_EQ((A * B * C).HashCode(1000003), (A * (B * C)).HashCode(1000003));
  EXPECT_EQ((A * B).Inverted().HashCode(1000003), (B.Inverted() * A.Inverted()).HashCode(1000003));

  // As a map key: equal locations find each other, distinct ones do not collide.
  NCollection_Map<TopLoc_Location> aMap;
  for (const TopLoc_Location& aL : aLocs)
    aMap.Add(aL);
  EXPECT_EQ(static_cast<int>(aLocs.size()), aMap.Extent());
  EXPECT_TRUE(aMap.Contains(A * A));
  EXPECT_TRUE(aMap.Contains((A * B * C) * C.Inverted()));
  EXPECT_FALSE(aMap.Contains(TopLoc_Location(rotation(0.3))));
}

TEST(TopLoc_LocationChain, LongChainsBuildAndReleaseWithoutDeepRecursion)
{
  const TopLoc_Location aA(rotation(1e-4));
  const TopLoc_Location aB(translation(1e-4));
  TopLoc_Location aChain;
  // Prepending one factor at a time never copies the chain.
  for (int i = 0; i < 200000; ++i)
    aChain = ((i % 2) == 0 ? aA : aB) * aChain;
  EXPECT_FALSE(aChain.IsIdentity());
  EXPECT_TRUE((aChain * aChain.Inverted()).IsIdentity());
  aChain.Clear();
  EXPECT_TRUE(aChain.IsIdentity());
}
