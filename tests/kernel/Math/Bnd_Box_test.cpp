#include <Bnd_Box.hxx>
#include <Bnd_Box2d.hxx>
#include <Standard_ConstructionError.hxx>
#include <gp.hxx>
#include <gp_Ax1.hxx>
#include <gp_Vec.hxx>

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace
{
  const double THE_INF = 1.0e100;

  struct Bounds
  {
    double xmin, ymin, zmin, xmax, ymax, zmax;
  };

  Bounds getBounds(const Bnd_Box& theBox)
  {
    Bounds b;
    theBox.Get(b.xmin, b.ymin, b.zmin, b.xmax, b.ymax, b.zmax);
    return b;
  }

  void expectBounds(const Bnd_Box& theBox, const Bounds& theExpected, const std::string& theName, double theTol = 0.0)
  {
    const Bounds b = getBounds(theBox);
    EXPECT_NEAR(b.xmin, theExpected.xmin, theTol) << theName;
    EXPECT_NEAR(b.ymin, theExpected.ymin, theTol) << theName;
    EXPECT_NEAR(b.zmin, theExpected.zmin, theTol) << theName;
    EXPECT_NEAR(b.xmax, theExpected.xmax, theTol) << theName;
    EXPECT_NEAR(b.ymax, theExpected.ymax, theTol) << theName;
    EXPECT_NEAR(b.zmax, theExpected.zmax, theTol) << theName;
  }

  Bnd_Box unitBox()
  {
    Bnd_Box aBox;
    aBox.Update(0.0, 0.0, 0.0, 1.0, 1.0, 1.0);
    return aBox;
  }
}

TEST(Bnd_Box, VoidOpenWholeAndGapStates)
{
  struct Case
  {
    const char* name;
    std::function<Bnd_Box()> make;
    bool isVoid;
    bool isWhole;
    bool hasFinitePart;
    Bounds bounds;        // as Get returns them (ignored for a void box)
    gp_Pnt inside;        // a point expected not out (ignored for a void box)
    gp_Pnt outside;       // a point expected out (ignored for a whole box)
  };
  const Case aCases[] = {
    {"default", [] { return Bnd_Box(); }, true, false, false, {}, gp_Pnt(), gp_Pnt(0.0, 0.0, 0.0)},
    {"void stays void when a side is opened",
     [] {
       Bnd_Box b;
       b.OpenXmin();
       return b;
     },
     true, false, false, {}, gp_Pnt(), gp_Pnt(-5.0, 0.0, 0.0)},
    {"one point",
     [] {
       Bnd_Box b;
       b.Set(gp_Pnt(1.0, 2.0, 3.0));
       return b;
     },
     false, false, true, {1.0, 2.0, 3.0, 1.0, 2.0, 3.0}, gp_Pnt(1.0, 2.0, 3.0), gp_Pnt(1.0, 2.0, 3.000001)},
    {"point grown by a gap",
     [] {
       Bnd_Box b;
       b.Set(gp_Pnt(1.0, 2.0, 3.0));
       b.Enlarge(0.5);
       b.Enlarge(-0.25); // Enlarge never shrinks the gap
       return b;
     },
     false, false, true, {0.5, 1.5, 2.5, 1.5, 2.5, 3.5}, gp_Pnt(1.4, 1.6, 3.5), gp_Pnt(1.0, 2.0, 3.6)},
    {"SetGap takes the magnitude",
     [] {
       Bnd_Box b = unitBox();
       b.SetGap(-0.1);
       return b;
     },
     false, false, true, {-0.1, -0.1, -0.1, 1.1, 1.1, 1.1}, gp_Pnt(1.05, 0.5, 0.5), gp_Pnt(1.2, 0.5, 0.5)},
    {"corners given out of order",
     [] {
       Bnd_Box b;
       b.Update(1.0, 5.0, 0.0, -1.0, 4.0, 2.0);
       return b;
     },
     false, false, true, {-1.0, 4.0, 0.0, 1.0, 5.0, 2.0}, gp_Pnt(0.0, 4.5, 1.0), gp_Pnt(0.0, 3.9, 1.0)},
    {"open towards +X",
     [] {
       Bnd_Box b = unitBox();
       b.OpenXmax();
       return b;
     },
     false, false, true, {0.0, 0.0, 0.0, THE_INF, 1.0, 1.0}, gp_Pnt(1.0e9, 0.5, 0.5), gp_Pnt(-0.5, 0.5, 0.5)},
    {"half-line along (1, -1, 0)",
     [] {
       Bnd_Box b;
       b.Set(gp_Pnt(0.0, 0.0, 0.0), gp_Dir(1.0, -1.0, 0.0));
       return b;
     },
     false, false, true, {0.0, -THE_INF, 0.0, THE_INF, 0.0, 0.0}, gp_Pnt(7.0, -3.0, 0.0), gp_Pnt(7.0, 3.0, 0.0)},
    {"whole",
     [] {
       Bnd_Box b;
       b.SetWhole();
       return b;
     },
     false, true, false, {-THE_INF, -THE_INF, -THE_INF, THE_INF, THE_INF, THE_INF}, gp_Pnt(1e50, -1e50, 0.0),
     gp_Pnt()},
  };

  for (const Case& aCase : aCases)
  {
    const Bnd_Box aBox = aCase.make();
    EXPECT_EQ(aBox.IsVoid(), aCase.isVoid) << aCase.name;
    EXPECT_EQ(aBox.IsWhole(), aCase.isWhole) << aCase.name;
    EXPECT_EQ(aBox.HasFinitePart(), aCase.hasFinitePart) << aCase.name;
    if (aCase.isVoid)
    {
      EXPECT_THROW(aBox.CornerMin(), Standard_ConstructionError) << aCase.name;
      EXPECT_EQ(aBox.SquareExtent(), 0.0) << aCase.name;
      EXPECT_TRUE(aBox.IsThin(0.0)) << aCase.name;
      EXPECT_TRUE(aBox.FinitePart().IsVoid()) << aCase.name;
    }
    else
    {
      expectBounds(aBox, aCase.bounds, aCase.name);
      EXPECT_FALSE(aBox.IsOut(aCase.inside)) << aCase.name;
      EXPECT_EQ(aBox.CornerMin().X(), aCase.bounds.xmin) << aCase.name;
      EXPECT_EQ(aBox.CornerMax().Z(), aCase.bounds.zmax) << aCase.name;
    }
    if (!aCase.isWhole)
    {
      EXPECT_TRUE(aBox.IsOut(aCase.outside)) << aCase.name;
    }
  }

  try
  {
    Bnd_Box().CornerMax();
    FAIL() << "a void box has no corner";
  }
  catch (const Standard_ConstructionError& theErr)
  {
    EXPECT_STREQ(theErr.GetMessageString(), "Bnd_Box is void");
  }
}

TEST(Bnd_Box, FinitePartDropsOpenSidesKeepsGap)
{
  Bnd_Box aBox = unitBox();
  aBox.Add(gp_Pnt(2.0, 3.0, -1.0), gp_Dir(0.0, 0.0, -1.0));
  aBox.SetGap(0.25);
  EXPECT_TRUE(aBox.IsOpenZmin());
  EXPECT_TRUE(aBox.IsOpen());
  const Bnd_Box aFinite = aBox.FinitePart();
  EXPECT_FALSE(aFinite.IsOpen());
  EXPECT_EQ(aFinite.GetGap(), 0.25);
  expectBounds(aFinite, {-0.25, -0.25, -1.25, 2.25, 3.25, 1.25}, "finite part");

  // A whole box has no finite point: its stored bounds are still reversed.
  Bnd_Box aWhole;
  aWhole.SetWhole();
  EXPECT_TRUE(aWhole.FinitePart().IsVoid());
}

TEST(Bnd_Box, AddAndThinness)
{
  Bnd_Box aBox = unitBox();
  Bnd_Box anOther;
  anOther.Update(2.0, 0.5, 0.5, 3.0, 0.5, 0.5);
  anOther.Enlarge(0.1);
  anOther.OpenYmax();
  aBox.Add(anOther);
  aBox.Add(Bnd_Box()); // void adds nothing
  EXPECT_EQ(aBox.GetGap(), 0.1);
  EXPECT_TRUE(aBox.IsOpenYmax());
  EXPECT_FALSE(aBox.IsOpenYmin());
  expectBounds(aBox, {-0.1, -0.1, -0.1, 3.1, THE_INF, 1.1}, "union");

  Bnd_Box aVoid;
  aVoid.Add(anOther);
  EXPECT_FALSE(aVoid.IsVoid());
  EXPECT_TRUE(aVoid.IsOpenYmax());

  // Thinness uses the stored bounds (no gap); an open side is never thin.
  EXPECT_TRUE(anOther.IsZThin(1e-7));
  EXPECT_FALSE(anOther.IsXThin(1.0));
  EXPECT_TRUE(anOther.IsXThin(1.5));
  EXPECT_FALSE(anOther.IsYThin(1e3));
  EXPECT_FALSE(anOther.IsThin(1e3));
}

TEST(Bnd_Box, BoxOverlapWithGapsAndOpenSides)
{
  struct Case
  {
    const char* name;
    std::function<Bnd_Box()> other;
    bool out;
  };
  const Case aCases[] = {
    {"touching face", [] { Bnd_Box b; b.Update(1.0, 0.0, 0.0, 2.0, 1.0, 1.0); return b; }, false},
    {"apart by 0.1", [] { Bnd_Box b; b.Update(1.1, 0.0, 0.0, 2.0, 1.0, 1.0); return b; }, true},
    {"apart by 0.1, gap 0.15 bridges it",
     [] { Bnd_Box b; b.Update(1.1, 0.0, 0.0, 2.0, 1.0, 1.0); b.SetGap(0.15); return b; }, false},
    {"apart on z below", [] { Bnd_Box b; b.Update(0.0, 0.0, -3.0, 1.0, 1.0, -2.0); return b; }, true},
    {"apart on z but open towards it",
     [] { Bnd_Box b; b.Update(0.0, 0.0, -3.0, 1.0, 1.0, -2.0); b.OpenZmax(); return b; }, false},
    {"open the other way", [] { Bnd_Box b; b.Update(0.0, 0.0, -3.0, 1.0, 1.0, -2.0); b.OpenZmin(); return b; },
     true},
    {"void", [] { return Bnd_Box(); }, true},
    {"whole", [] { Bnd_Box b; b.SetWhole(); return b; }, false},
    {"inside", [] { Bnd_Box b; b.Update(0.2, 0.2, 0.2, 0.3, 0.3, 0.3); return b; }, false},
  };
  const Bnd_Box aUnit = unitBox();
  for (const Case& aCase : aCases)
  {
    const Bnd_Box anOther = aCase.other();
    EXPECT_EQ(aUnit.IsOut(anOther), aCase.out) << aCase.name;
    EXPECT_EQ(anOther.IsOut(aUnit), aCase.out) << aCase.name << " (reversed)";
  }

  // Against a moved box: shifting the far box back makes it overlap.
  Bnd_Box aFar;
  aFar.Update(10.0, 0.0, 0.0, 11.0, 1.0, 1.0);
  gp_Trsf aBack;
  aBack.SetTranslation(gp_Vec(-10.0, 0.0, 0.0));
  EXPECT_TRUE(aUnit.IsOut(aFar));
  EXPECT_FALSE(aUnit.IsOut(aFar, aBack));
  EXPECT_FALSE(aUnit.IsOut(gp_Trsf(), aFar, aBack));

  Bnd_Box aCorner;
  aCorner.Update(4.0, 5.0, 1.0, 5.0, 6.0, 1.0);
  EXPECT_DOUBLE_EQ(aUnit.Distance(aCorner), 5.0); // (3, 4, 0) apart
  EXPECT_DOUBLE_EQ(aUnit.Distance(aUnit), 0.0);
  EXPECT_DOUBLE_EQ(aUnit.SquareExtent(), 3.0);
}

TEST(Bnd_Box, Transformed)
{
  Bnd_Box aBox;
  aBox.Update(0.0, 0.0, 0.0, 2.0, 1.0, 1.0);
  aBox.SetGap(0.1);

  gp_Trsf aQuarter;
  aQuarter.SetRotation(gp::OZ(), M_PI / 2.0);
  expectBounds(aBox.Transformed(aQuarter), {-1.1, -0.1, -0.1, 0.1, 2.1, 1.1}, "quarter turn", 1e-12);

  gp_Trsf aShift;
  aShift.SetTranslation(gp_Vec(1.0, 2.0, 3.0));
  Bnd_Box anOpen = aBox;
  anOpen.OpenXmax();
  const Bnd_Box aShifted = anOpen.Transformed(aShift);
  EXPECT_TRUE(aShifted.IsOpenXmax());
  expectBounds(aShifted, {0.9, 1.9, 2.9, THE_INF, 3.1, 4.1}, "translation", 1e-12);

  // The open +X side turns into +Y.
  const Bnd_Box aTurnedOpen = anOpen.Transformed(aQuarter);
  EXPECT_TRUE(aTurnedOpen.IsOpenYmax());
  EXPECT_FALSE(aTurnedOpen.IsOpenXmax());
  EXPECT_FALSE(aTurnedOpen.IsOpenXmin());

  gp_Trsf aScale;
  aScale.SetScale(gp::Origin(), -2.0);
  const Bnd_Box aScaled = aBox.Transformed(aScale);
  EXPECT_DOUBLE_EQ(aScaled.GetGap(), 0.2);
  expectBounds(aScaled, {-4.2, -2.2, -2.2, 0.2, 0.2, 0.2}, "scale -2", 1e-12);

  EXPECT_TRUE(Bnd_Box().Transformed(aQuarter).IsVoid());
  Bnd_Box aWhole;
  aWhole.SetWhole();
  EXPECT_TRUE(aWhole.Transformed(aQuarter).IsWhole());

  // Any rotation: the moved box holds every moved point of the box.
  std::mt19937 aGen(5);
  std::uniform_real_distribution<double> aUnitDist(0.0, 1.0), anAngle(-M_PI, M_PI);
  for (int aTrial = 0; aTrial < 20; ++aTrial)
  {
    gp_Trsf aRot;
    aRot.SetRotation(gp_Ax1(gp_Pnt(1.0, -2.0, 0.5), gp_Dir(aUnitDist(aGen) + 0.1, aUnitDist(aGen), aUnitDist(aGen))),
                     anAngle(aGen));
    const Bnd_Box aMoved = aBox.Transformed(aRot);
    for (int i = 0; i < 50; ++i)
    {
      const gp_Pnt aPnt(2.0 * aUnitDist(aGen), aUnitDist(aGen), aUnitDist(aGen));
      EXPECT_FALSE(aMoved.IsOut(aPnt.Transformed(aRot))) << "trial " << aTrial;
    }
  }
}

TEST(Bnd_Box2d, StatesAndTransform)
{
  Bnd_Box2d aBox;
  EXPECT_TRUE(aBox.IsVoid());
  EXPECT_TRUE(aBox.IsOut(gp_Pnt2d(0.0, 0.0)));
  double x0, y0, x1, y1;
  EXPECT_THROW(aBox.Get(x0, y0, x1, y1), Standard_ConstructionError);

  aBox.Update(0.0, 0.0, 2.0, 1.0);
  aBox.Enlarge(0.5);
  aBox.Get(x0, y0, x1, y1);
  EXPECT_EQ(x0, -0.5);
  EXPECT_EQ(y1, 1.5);
  EXPECT_FALSE(aBox.IsOut(gp_Pnt2d(2.4, 1.4)));
  EXPECT_TRUE(aBox.IsOut(gp_Pnt2d(2.6, 1.0)));

  gp_Trsf2d aQuarter;
  aQuarter.SetRotation(gp_Pnt2d(0.0, 0.0), M_PI / 2.0);
  aBox.OpenXmax();
  const Bnd_Box2d aTurned = aBox.Transformed(aQuarter);
  EXPECT_TRUE(aTurned.IsOpenYmax());
  aTurned.Get(x0, y0, x1, y1);
  EXPECT_NEAR(x0, -1.5, 1e-12);
  EXPECT_NEAR(x1, 0.5, 1e-12);
  EXPECT_EQ(y1, 1e100);

  Bnd_Box2d aFar;
  aFar.Update(5.0, 5.0, 6.0, 6.0);
  EXPECT_TRUE(aFar.IsOut(aTurned));
  aFar.OpenYmin();
  EXPECT_TRUE(aFar.IsOut(aTurned)); // still apart along x
  aFar.OpenXmin();
  EXPECT_FALSE(aFar.IsOut(aTurned));

  Bnd_Box2d aWhole;
  aWhole.SetWhole();
  EXPECT_FALSE(aWhole.IsOut(gp_Pnt2d(1e30, -1e30)));
  aBox.Add(aWhole);
  EXPECT_TRUE(aBox.IsWhole());
}
