#include <BRepMesh_Predicates.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace
{
  typedef __int128 Int128;

  int sign128(const Int128 theV)
  {
    return theV > 0 ? 1 : (theV < 0 ? -1 : 0);
  }

  // Exact references on integer coordinates (the doubles are these integers
  // times a power of two, so the signs agree).
  int orientRef(const int64_t theAX, const int64_t theAY, const int64_t theBX, const int64_t theBY,
                const int64_t theCX, const int64_t theCY)
  {
    return sign128(Int128(theAX - theCX) * (theBY - theCY) - Int128(theAY - theCY) * (theBX - theCX));
  }

  int inCircleRef(const int64_t* theX, const int64_t* theY)
  {
    const Int128 aADX = theX[0] - theX[3], aADY = theY[0] - theY[3];
    const Int128 aBDX = theX[1] - theX[3], aBDY = theY[1] - theY[3];
    const Int128 aCDX = theX[2] - theX[3], aCDY = theY[2] - theY[3];
    const Int128 aDet = (aADX * aADX + aADY * aADY) * (aBDX * aCDY - aCDX * aBDY)
                      + (aBDX * aBDX + aBDY * aBDY) * (aCDX * aADY - aADX * aCDY)
                      + (aCDX * aCDX + aCDY * aCDY) * (aADX * aBDY - aBDX * aADY);
    return sign128(aDet);
  }
}

// Points a hair's breadth from the line y = x: the plain double determinant
// gets many of these wrong, the predicate must match exact integer algebra.
TEST(BRepMesh_Predicates, Orient2dNearCollinearGrid)
{
  const double anUlp = std::ldexp(1.0, -53);
  const int64_t aScale = int64_t(1) << 53; // 0.5 + i * ulp == (2^52 + i) / 2^53
  int aNbWrongNaive = 0;
  for (int i = 0; i < 64; ++i)
  {
    for (int j = 0; j < 64; ++j)
    {
      const double aX = 0.5 + i * anUlp, aY = 0.5 + j * anUlp;
      const int aRef = orientRef(aScale / 2 + i, aScale / 2 + j, 12 * aScale, 12 * aScale, 24 * aScale, 24 * aScale);
      ASSERT_EQ(aRef, BRepMesh_Predicates::Orient2d(aX, aY, 12.0, 12.0, 24.0, 24.0)) << i << " " << j;
      ASSERT_EQ(aRef, BRepMesh_Predicates::Orient2dExact(aX, aY, 12.0, 12.0, 24.0, 24.0));
      const double aNaive = (aX - 24.0) * (12.0 - 24.0) - (aY - 24.0) * (12.0 - 24.0);
      if ((aNaive > 0) - (aNaive < 0) != aRef)
        ++aNbWrongNaive;
    }
  }
  // Shows the grid really is beyond plain double arithmetic.
  EXPECT_GT(aNbWrongNaive, 0);
}

// Random integer points, pushed onto lines and circles and then nudged by
// one unit, so that both the filter and the exact path are exercised.
TEST(BRepMesh_Predicates, AgreeWithIntegerArithmetic)
{
  std::mt19937_64 aRng(7);
  const double aUnit = std::ldexp(1.0, -20);
  std::uniform_int_distribution<int64_t> aCoord(-(int64_t(1) << 26), int64_t(1) << 26);
  std::uniform_int_distribution<int> aNudge(-1, 1);
  int aCounts[3] = {0, 0, 0}, anOrientCounts[3] = {0, 0, 0};
  for (int aCase = 0; aCase < 20000; ++aCase)
  {
    // Orientation triple (aOX, aOY) and in-circle quadruple (aX, aY).
    int64_t aOX[3], aOY[3], aX[4], aY[4];
    for (int k = 0; k < 4; ++k)
    {
      aX[k] = aCoord(aRng);
      aY[k] = aCoord(aRng);
      if (k < 3)
      {
        aOX[k] = aCoord(aRng);
        aOY[k] = aCoord(aRng);
      }
    }
    if (aCase % 2 == 1)
    {
      // c on the line a-b, nudged by at most one unit.
      const int64_t aDX = aCoord(aRng) >> 12, aDY = aCoord(aRng) >> 12;
      aOX[1] = aOX[0] + 3 * aDX;
      aOY[1] = aOY[0] + 3 * aDY;
      aOX[2] = aOX[0] - 5 * aDX + aNudge(aRng);
      aOY[2] = aOY[0] - 5 * aDY + aNudge(aRng);
      // Four lattice points of one circle (3-4-5 triples), the last nudged.
      const int64_t aCX = aCoord(aRng) >> 2, aCY = aCoord(aRng) >> 2, aR = aCoord(aRng) >> 8;
      const int64_t aPX[4] = {5 * aR, -3 * aR, 4 * aR, 0};
      const int64_t aPY[4] = {0, 4 * aR, -3 * aR, -5 * aR};
      for (int k = 0; k < 4; ++k)
      {
        aX[k] = aCX + aPX[k];
        aY[k] = aCY + aPY[k];
      }
      aX[3] += aNudge(aRng);
      aY[3] += aNudge(aRng);
    }
    double aDX[4], aDY[4], aDOX[3], aDOY[3];
    for (int k = 0; k < 4; ++k)
    {
      aDX[k] = aX[k] * aUnit;
      aDY[k] = aY[k] * aUnit;
      if (k < 3)
      {
        aDOX[k] = aOX[k] * aUnit;
        aDOY[k] = aOY[k] * aUnit;
      }
    }
    const int anOrientRef = orientRef(aOX[0], aOY[0], aOX[1], aOY[1], aOX[2], aOY[2]);
    ASSERT_EQ(anOrientRef, BRepMesh_Predicates::Orient2d(aDOX[0], aDOY[0], aDOX[1], aDOY[1], aDOX[2], aDOY[2]));
    ASSERT_EQ(anOrientRef, BRepMesh_Predicates::Orient2dExact(aDOX[0], aDOY[0], aDOX[1], aDOY[1], aDOX[2], aDOY[2]));
    ++anOrientCounts[anOrientRef + 1];
    const int anInRef = inCircleRef(aX, aY);
    ASSERT_EQ(anInRef, BRepMesh_Predicates::InCircle(aDX[0], aDY[0], aDX[1], aDY[1], aDX[2], aDY[2], aDX[3], aDY[3]))
      << "case " << aCase;
    ASSERT_EQ(anInRef, BRepMesh_Predicates::InCircleExact(aDX[0], aDY[0], aDX[1], aDY[1], aDX[2], aDY[2], aDX[3], aDY[3]));
    ++aCounts[anInRef + 1];
  }
  // The cases must cover inside, outside and exactly cocircular.
  EXPECT_GT(aCounts[0], 100);
  EXPECT_GT(aCounts[1], 100);
  EXPECT_GT(aCounts[2], 100);
  EXPECT_GT(anOrientCounts[0], 100);
  EXPECT_GT(anOrientCounts[1], 100);
  EXPECT_GT(anOrientCounts[2], 100);
}

TEST(BRepMesh_Predicates, Symmetries)
{
  // Swapping two points flips the orientation and the in-circle sign.
  const double aP[4][2] = {{0.1, 0.2}, {1.0 / 3.0, 0.9}, {-0.7, 0.4}, {0.0, 0.5}};
  const int anO = BRepMesh_Predicates::Orient2d(aP[0][0], aP[0][1], aP[1][0], aP[1][1], aP[2][0], aP[2][1]);
  EXPECT_EQ(-anO, BRepMesh_Predicates::Orient2d(aP[1][0], aP[1][1], aP[0][0], aP[0][1], aP[2][0], aP[2][1]));
  EXPECT_EQ(anO, BRepMesh_Predicates::Orient2d(aP[1][0], aP[1][1], aP[2][0], aP[2][1], aP[0][0], aP[0][1]));
  const int anIn = BRepMesh_Predicates::InCircle(aP[0][0], aP[0][1], aP[1][0], aP[1][1], aP[2][0], aP[2][1], aP[3][0], aP[3][1]);
  EXPECT_EQ(-anIn, BRepMesh_Predicates::InCircle(aP[1][0], aP[1][1], aP[0][0], aP[0][1], aP[2][0], aP[2][1], aP[3][0], aP[3][1]));
  // Coincident points are degenerate, not an error.
  EXPECT_EQ(0, BRepMesh_Predicates::Orient2d(1.0, 1.0, 1.0, 1.0, 2.0, 3.0));
  EXPECT_EQ(0, BRepMesh_Predicates::InCircle(0.0, 0.0, 1.0, 0.0, 0.0, 1.0, 0.0, 0.0));
}
