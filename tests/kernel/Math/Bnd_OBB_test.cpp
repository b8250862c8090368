#include <Bnd_OBB.hxx>
#include <gp_Ax1.hxx>
#include <gp_Quaternion.hxx>
#include <gp_Vec.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace
{
  //! Random rigid motion.
  gp_Trsf randomMotion(std::mt19937& theGen)
  {
    std::uniform_real_distribution<double> aDist(-1.0, 1.0);
    gp_Trsf aRot;
    aRot.SetRotation(gp_Ax1(gp_Pnt(0.0, 0.0, 0.0), gp_Dir(aDist(theGen), aDist(theGen), aDist(theGen) + 2.0)),
                     3.0 * aDist(theGen));
    gp_Trsf aShift;
    aShift.SetTranslation(gp_Vec(100.0 * aDist(theGen), 100.0 * aDist(theGen), 100.0 * aDist(theGen)));
    return aShift * aRot;
  }

  //! Points filling the box [-a, a] x [-b, b] x [-c, c] (a grid with its corners).
  NCollection_Array1<gp_Pnt> boxPoints(const double a, const double b, const double c, const gp_Trsf& theT)
  {
    const int aN = 5;
    NCollection_Array1<gp_Pnt> aPnts(1, aN * aN * aN);
    int k = 1;
    for (int i = 0; i < aN; ++i)
      for (int j = 0; j < aN; ++j)
        for (int l = 0; l < aN; ++l)
          aPnts.SetValue(k++, gp_Pnt(a * (2.0 * i / (aN - 1) - 1.0), b * (2.0 * j / (aN - 1) - 1.0),
                                     c * (2.0 * l / (aN - 1) - 1.0))
                                .Transformed(theT));
    return aPnts;
  }
}

TEST(Bnd_OBB, VoidBox)
{
  Bnd_OBB anOBB;
  EXPECT_TRUE(anOBB.IsVoid());
  EXPECT_EQ(anOBB.XHSize(), -1.0);
  EXPECT_EQ(anOBB.ZHSize(), -1.0);
  gp_Pnt aCorners[8];
  EXPECT_FALSE(anOBB.GetVertex(aCorners));
  EXPECT_TRUE(anOBB.IsOut(gp_Pnt(0.0, 0.0, 0.0)));
  EXPECT_EQ(anOBB.SquareExtent(), 0.0);
  anOBB.Enlarge(5.0);
  EXPECT_TRUE(anOBB.IsVoid());
  EXPECT_TRUE(Bnd_OBB(Bnd_Box()).IsVoid());

  NCollection_Array1<gp_Pnt> aNone;
  anOBB.ReBuild(aNone);
  EXPECT_TRUE(anOBB.IsVoid());

  anOBB.Add(gp_Pnt(1.0, 2.0, 3.0));
  EXPECT_FALSE(anOBB.IsVoid());
  EXPECT_NEAR(anOBB.SquareExtent(), 0.0, 1e-20);
  EXPECT_TRUE(anOBB.Center().IsEqual(gp_XYZ(1.0, 2.0, 3.0), 1e-12));
}

TEST(Bnd_OBB, RotatedBoxOfPointsIsTight)
{
  std::mt19937 aGen(17);
  struct Case
  {
    const char* name;
    double a, b, c;
    bool optimal;
  };
  const Case aCases[] = {
    {"long slab", 4.0, 2.0, 1.0, false},
    {"long slab, optimal", 4.0, 2.0, 1.0, true},
    {"needle", 10.0, 0.5, 0.25, false},
    {"flat plate", 3.0, 1.0, 0.0, false},
  };
  for (const Case& aCase : aCases)
  {
    for (int aTrial = 0; aTrial < 10; ++aTrial)
    {
      const gp_Trsf aMotion = randomMotion(aGen);
      const NCollection_Array1<gp_Pnt> aPnts = boxPoints(aCase.a, aCase.b, aCase.c, aMotion);
      Bnd_OBB anOBB;
      anOBB.ReBuild(aPnts, nullptr, aCase.optimal);
      ASSERT_FALSE(anOBB.IsVoid()) << aCase.name;

      double aSizes[3] = {anOBB.XHSize(), anOBB.YHSize(), anOBB.ZHSize()};
      std::sort(aSizes, aSizes + 3);
      EXPECT_NEAR(aSizes[2], aCase.a, 1e-9) << aCase.name << " trial " << aTrial;
      EXPECT_NEAR(aSizes[1], aCase.b, 1e-9) << aCase.name << " trial " << aTrial;
      EXPECT_NEAR(aSizes[0], aCase.c, 1e-9) << aCase.name << " trial " << aTrial;

      gp_XYZ aCenter(0.0, 0.0, 0.0);
      aMotion.Transforms(aCenter);
      EXPECT_TRUE(anOBB.Center().IsEqual(aCenter, 1e-9)) << aCase.name;
      // Orthonormal and right-handed.
      EXPECT_NEAR(anOBB.XDirection().Dot(anOBB.YDirection()), 0.0, 1e-12);
      EXPECT_NEAR(anOBB.XDirection().Crossed(anOBB.YDirection()).Dot(anOBB.ZDirection()), 1.0, 1e-12);
      Bnd_OBB aWithRounding = anOBB;
      aWithRounding.Enlarge(1e-9);
      for (int i = aPnts.Lower(); i <= aPnts.Upper(); ++i)
        EXPECT_FALSE(aWithRounding.IsOut(aPnts(i))) << aCase.name << ": point " << i << " is outside";
    }
  }
}

TEST(Bnd_OBB, TolerancesAndAxisAlignedPoints)
{
  NCollection_Array1<gp_Pnt> aPnts(1, 4);
  aPnts.SetValue(1, gp_Pnt(0.0, 0.0, 0.0));
  aPnts.SetValue(2, gp_Pnt(2.0, 0.0, 0.0));
  aPnts.SetValue(3, gp_Pnt(2.0, 1.0, 0.0));
  aPnts.SetValue(4, gp_Pnt(0.0, 1.0, 0.0));
  NCollection_Array1<double> aTols(1, 4);
  aTols.Init(0.0);
  aTols.SetValue(3, 0.5);

  Bnd_OBB anOBB;
  anOBB.ReBuild(aPnts, &aTols);
  double aSizes[3] = {anOBB.XHSize(), anOBB.YHSize(), anOBB.ZHSize()};
  std::sort(aSizes, aSizes + 3);
  // The third point reaches 0.5 further in +x, +y and on both sides of z.
  EXPECT_NEAR(aSizes[0], 0.5, 1e-12);
  EXPECT_NEAR(aSizes[1], 0.75, 1e-12);
  EXPECT_NEAR(aSizes[2], 1.25, 1e-12);
  EXPECT_TRUE(anOBB.Center().IsEqual(gp_XYZ(1.25, 0.75, 0.0), 1e-12));

  Bnd_Box aBox;
  aBox.Update(0.0, 0.0, 0.0, 2.0, 1.0, 4.0);
  const Bnd_OBB aFromBox(aBox);
  EXPECT_TRUE(aFromBox.IsAABox());
  EXPECT_EQ(aFromBox.ZHSize(), 2.0);
  EXPECT_NEAR(aFromBox.SquareExtent(), 21.0, 1e-12);
}

TEST(Bnd_OBB, VerticesContainmentAndAdd)
{
  const Bnd_OBB anOBB(gp_Pnt(1.0, 1.0, 1.0), gp_Dir(1.0, 1.0, 0.0), gp_Dir(-1.0, 1.0, 0.0), gp_Dir(0.0, 0.0, 1.0),
                      2.0, 1.0, 0.5);
  gp_Pnt aCorners[8];
  ASSERT_TRUE(anOBB.GetVertex(aCorners));
  const double s = std::sqrt(0.5);
  // Corner 0 is on the - side of every axis, corner 7 on the + side.
  EXPECT_TRUE(aCorners[0].IsEqual(gp_Pnt(1.0 - 2.0 * s + s, 1.0 - 2.0 * s - s, 0.5), 1e-12));
  EXPECT_TRUE(aCorners[7].IsEqual(gp_Pnt(1.0 + 2.0 * s - s, 1.0 + 2.0 * s + s, 1.5), 1e-12));
  for (const gp_Pnt& aCorner : aCorners)
  {
    EXPECT_FALSE(anOBB.IsOut(aCorner.XYZ() * (1.0 - 1e-9) + anOBB.Center() * 1e-9));
    EXPECT_TRUE(anOBB.IsOut(gp_Pnt(aCorner.XYZ() * 1.01 - anOBB.Center() * 0.01)));
  }

  Bnd_OBB aGrown = anOBB;
  aGrown.Enlarge(0.25);
  EXPECT_TRUE(aGrown.IsCompletelyInside(anOBB));
  EXPECT_FALSE(anOBB.IsCompletelyInside(aGrown));

  Bnd_OBB anAdded = anOBB;
  anAdded.Add(gp_Pnt(10.0, -3.0, 2.0));
  EXPECT_FALSE(anAdded.IsOut(gp_Pnt(10.0, -3.0, 2.0)));
  Bnd_OBB aSlightlyBigger = anAdded;
  aSlightlyBigger.Enlarge(1e-9);
  EXPECT_TRUE(aSlightlyBigger.IsCompletelyInside(anOBB));

  Bnd_OBB aMerged;
  aMerged.Add(anOBB);
  EXPECT_NEAR(aMerged.SquareExtent(), anOBB.SquareExtent(), 1e-12);
  const Bnd_OBB aFar(gp_Pnt(20.0, 0.0, 0.0), gp_Dir(1.0, 0.0, 0.0), gp_Dir(0.0, 1.0, 0.0), gp_Dir(0.0, 0.0, 1.0),
                     1.0, 1.0, 1.0);
  aMerged.Add(aFar);
  aMerged.Enlarge(1e-9);
  EXPECT_TRUE(aMerged.IsCompletelyInside(anOBB));
  EXPECT_TRUE(aMerged.IsCompletelyInside(aFar));
}

namespace
{
  //! Bar of half length 5 and half thickness 0.1 along (1, -1, 1), its
  //! section turned by 45 degrees about that axis, centred at (1 + d, 1 + d, 0).
  Bnd_OBB barNearEdge(const double theD)
  {
    const gp_XYZ anAlong = gp_XYZ(1.0, -1.0, 1.0).Normalized();
    const gp_XYZ anU = gp_XYZ(1.0, 1.0, 0.0).Normalized();
    const gp_XYZ aW = anAlong.Crossed(anU);
    return Bnd_OBB(gp_Pnt(1.0 + theD, 1.0 + theD, 0.0), gp_Dir(anAlong), gp_Dir(anU + aW), gp_Dir(anU - aW), 5.0,
                   0.1, 0.1);
  }
}

TEST(Bnd_OBB, SeparatingAxes)
{
  const Bnd_OBB aUnit(gp_Pnt(0.0, 0.0, 0.0), gp_Dir(1.0, 0.0, 0.0), gp_Dir(0.0, 1.0, 0.0), gp_Dir(0.0, 0.0, 1.0),
                      1.0, 1.0, 1.0);
  struct Case
  {
    const char* name;
    Bnd_OBB other;
    bool out;
  };
  const Case aCases[] = {
    {"same", aUnit, false},
    {"diamond touching a face's neighbourhood",
     Bnd_OBB(gp_Pnt(2.0, 0.0, 0.0), gp_Dir(1.0, 1.0, 0.0), gp_Dir(-1.0, 1.0, 0.0), gp_Dir(0.0, 0.0, 1.0), 1.0, 1.0,
             1.0),
     false},
    // Axis boxes overlap, but a face axis of the turned box separates them.
    {"diamond off the corner",
     Bnd_OBB(gp_Pnt(2.3, 2.3, 0.0), gp_Dir(1.0, 1.0, 0.0), gp_Dir(-1.0, 1.0, 0.0), gp_Dir(0.0, 0.0, 1.0), 1.0, 1.0,
             1.0),
     true},
    // A bar crossing the box's vertical edge at (1, 1) from outside, turned
    // so that only an edge-edge axis, (1, 1, 0), separates them.
    {"bar past an edge", barNearEdge(0.2), true},
    {"bar touching an edge", barNearEdge(0.05), false},
    {"void", Bnd_OBB(), true},
  };
  for (const Case& aCase : aCases)
  {
    EXPECT_EQ(aUnit.IsOut(aCase.other), aCase.out) << aCase.name;
    EXPECT_EQ(aCase.other.IsOut(aUnit), aCase.out) << aCase.name << " (reversed)";
  }

  // Against sampling: a sample point inside both boxes proves they are not apart.
  std::mt19937 aGen(3);
  std::uniform_real_distribution<double> aDist(-1.0, 1.0);
  int aChecked = 0;
  for (int aTrial = 0; aTrial < 300; ++aTrial)
  {
    const gp_Trsf aMotion = randomMotion(aGen);
    gp_XYZ aCenter(aDist(aGen) * 3.0, aDist(aGen) * 3.0, aDist(aGen) * 3.0);
    gp_XYZ aX(1.0, 0.0, 0.0), aY(0.0, 1.0, 0.0), aZ(0.0, 0.0, 1.0);
    aMotion.TransformsVector(aX);
    aMotion.TransformsVector(aY);
    aMotion.TransformsVector(aZ);
    const Bnd_OBB anOther(gp_Pnt(aCenter), gp_Dir(aX), gp_Dir(aY), gp_Dir(aZ), 1.5, 0.5, 0.2);
    const bool anIsOut = aUnit.IsOut(anOther);
    for (int i = 0; i < 400; ++i)
    {
      const gp_Pnt aSample(aCenter + aX * (1.5 * aDist(aGen)) + aY * (0.5 * aDist(aGen)) + aZ * (0.2 * aDist(aGen)));
      if (!aUnit.IsOut(aSample))
      {
        EXPECT_FALSE(anIsOut) << "trial " << aTrial;
        ++aChecked;
        break;
      }
    }
  }
  EXPECT_GT(aChecked, 10);
}
