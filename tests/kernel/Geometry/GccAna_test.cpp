// Bisectors of two lines of the plane: crossing, parallel, coincident and
// unusable lines, and where each bisector meets the lines.
#include <GccAna_Lin2dBisec.hxx>
#include <StdFail_NotDone.hxx>
#include <Standard_OutOfRange.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(GccAna_Lin2dBisecTest, CrossingLinesHaveTwoBisectorsThroughTheirCrossing)
{
  const gp_Lin2d aL1(gp_Pnt2d(0, 1), gp_Dir2d(1, 0));
  const gp_Lin2d aL2(gp_Pnt2d(3, -2), gp_Dir2d(0, 1));
  const GccAna_Lin2dBisec aBisec(aL1, aL2);
  ASSERT_TRUE(aBisec.IsDone());
  ASSERT_EQ(aBisec.NbSolutions(), 2);
  // The bisector of the angle between the directions (1, 0) and (0, 1) first.
  EXPECT_TRUE(aBisec.ThisSolution(1).Direction().IsEqual(gp_Dir2d(1, 1), 1e-15));
  EXPECT_TRUE(aBisec.ThisSolution(2).Direction().IsParallel(gp_Dir2d(1, -1), 1e-15));
  for (Standard_Integer i = 1; i <= 2; ++i)
  {
    Standard_Real aParSol = 0.0, aParArg = 0.0;
    gp_Pnt2d aPnt;
    aBisec.Intersection1(i, aParSol, aParArg, aPnt);
    EXPECT_NEAR(aPnt.Distance(gp_Pnt2d(3, 1)), 0.0, 1e-15);
    EXPECT_NEAR(aParArg, 3.0, 1e-15);
    EXPECT_NEAR(aBisec.ThisSolution(i).Location().Translated(gp_Vec2d(aBisec.ThisSolution(i).Direction()) * aParSol)
                  .Distance(aPnt),
                0.0, 1e-15);
    aBisec.Intersection2(i, aParSol, aParArg, aPnt);
    EXPECT_NEAR(aParArg, 3.0, 1e-15);
  }
  // Every point of a bisector lies at equal distance from both lines.
  const gp_Lin2d aSecond = aBisec.ThisSolution(2);
  const gp_Pnt2d aFar = aSecond.Location().Translated(gp_Vec2d(aSecond.Direction()) * 7.0);
  EXPECT_NEAR(aL1.Distance(aFar), aL2.Distance(aFar), 1e-14);
}

TEST(GccAna_Lin2dBisecTest, ParallelCoincidentAndUnusableLines)
{
  const GccAna_Lin2dBisec aParallel(gp_Lin2d(gp_Pnt2d(0, 0), gp_Dir2d(1, 1)),
                                    gp_Lin2d(gp_Pnt2d(2, 0), gp_Dir2d(-1, -1)));
  ASSERT_TRUE(aParallel.IsDone());
  ASSERT_EQ(aParallel.NbSolutions(), 1);
  EXPECT_NEAR(aParallel.ThisSolution(1).Distance(gp_Pnt2d(1, 0)), 0.0, 1e-15);
  Standard_Real aParSol = 1.0, aParArg = 1.0;
  gp_Pnt2d aPnt;
  aParallel.Intersection1(1, aParSol, aParArg, aPnt);
  EXPECT_EQ(aParSol, 0.0);
  EXPECT_EQ(aParArg, 0.0);
  EXPECT_NEAR(aPnt.Distance(aParallel.ThisSolution(1).Location()), 0.0, 0.0);
  EXPECT_THROW(aParallel.ThisSolution(2), Standard_OutOfRange);

  const GccAna_Lin2dBisec aSame(gp_Lin2d(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), gp_Lin2d(gp_Pnt2d(5, 0), gp_Dir2d(-1, 0)));
  ASSERT_TRUE(aSame.IsDone());
  EXPECT_EQ(aSame.NbSolutions(), 0);
  EXPECT_THROW(aSame.ThisSolution(1), Standard_OutOfRange);

  const Standard_Real aNaN = std::numeric_limits<Standard_Real>::quiet_NaN();
  const GccAna_Lin2dBisec aBroken(gp_Lin2d(gp_Pnt2d(aNaN, 0), gp_Dir2d(1, 0)), gp_Lin2d(gp_Pnt2d(), gp_Dir2d(0, 1)));
  EXPECT_FALSE(aBroken.IsDone());
  EXPECT_THROW(aBroken.NbSolutions(), StdFail_NotDone);
  EXPECT_THROW(aBroken.ThisSolution(1), StdFail_NotDone);
}
