#include <Bnd_Range.hxx>

#include <gtest/gtest.h>

#include <vector>

namespace
{
  std::vector<std::pair<double, double>> pieces(const NCollection_List<Bnd_Range>& theList)
  {
    std::vector<std::pair<double, double>> aResult;
    for (NCollection_List<Bnd_Range>::Iterator anIt(theList); anIt.More(); anIt.Next())
    {
      double aMin = 0.0, aMax = 0.0;
      EXPECT_TRUE(anIt.Value().GetBounds(aMin, aMax));
      aResult.emplace_back(aMin, aMax);
    }
    return aResult;
  }
}

TEST(Bnd_Range, VoidRangeAndBounds)
{
  Bnd_Range aRange;
  EXPECT_TRUE(aRange.IsVoid());
  double aMin = 42.0, aMax = 42.0;
  EXPECT_FALSE(aRange.GetMin(aMin));
  EXPECT_FALSE(aRange.GetBounds(aMin, aMax));
  EXPECT_EQ(aMin, 42.0);
  EXPECT_TRUE(aRange.IsOut(0.0));
  EXPECT_TRUE(Bnd_Range(3.0, 2.0).IsVoid());
  EXPECT_EQ(Bnd_Range(3.0, 2.0), Bnd_Range());

  aRange.Add(5.0);
  EXPECT_EQ(aRange, Bnd_Range(5.0, 5.0));
  EXPECT_EQ(aRange.Delta(), 0.0);
  aRange.Add(-1.0);
  aRange.Add(Bnd_Range());
  EXPECT_EQ(aRange, Bnd_Range(-1.0, 5.0));
  double aMid = 0.0;
  EXPECT_TRUE(aRange.GetIntermediatePoint(0.25, aMid));
  EXPECT_EQ(aMid, 0.5);
  EXPECT_FALSE(aRange.IsOut(5.0));
  EXPECT_TRUE(aRange.IsOut(5.0000001));

  aRange.Enlarge(1.0);
  EXPECT_EQ(aRange, Bnd_Range(-2.0, 6.0));
  aRange.Enlarge(-5.0); // shrinking past empty leaves nothing
  EXPECT_TRUE(aRange.IsVoid());

  Bnd_Range aTrim(0.0, 10.0);
  aTrim.TrimFrom(2.0);
  aTrim.TrimTo(7.0);
  EXPECT_EQ(aTrim, Bnd_Range(2.0, 7.0));
  EXPECT_EQ(aTrim.Shifted(1.0), Bnd_Range(3.0, 8.0));
  aTrim.TrimFrom(8.0);
  EXPECT_TRUE(aTrim.IsVoid());
}

TEST(Bnd_Range, CommonAndUnion)
{
  struct Case
  {
    const char* name;
    Bnd_Range a, b;
    Bnd_Range common;
    bool unionDone;
    Bnd_Range united;
    bool out;
  };
  const Case aCases[] = {
    {"overlapping", Bnd_Range(0, 5), Bnd_Range(3, 8), Bnd_Range(3, 5), true, Bnd_Range(0, 8), false},
    {"touching", Bnd_Range(0, 5), Bnd_Range(5, 8), Bnd_Range(5, 5), true, Bnd_Range(0, 8), false},
    {"apart", Bnd_Range(0, 5), Bnd_Range(6, 8), Bnd_Range(), false, Bnd_Range(0, 5), true},
    {"nested", Bnd_Range(0, 10), Bnd_Range(2, 3), Bnd_Range(2, 3), true, Bnd_Range(0, 10), false},
    {"one void", Bnd_Range(0, 10), Bnd_Range(), Bnd_Range(), false, Bnd_Range(0, 10), true},
  };
  for (const Case& aCase : aCases)
  {
    Bnd_Range aCommon = aCase.a;
    aCommon.Common(aCase.b);
    EXPECT_EQ(aCommon, aCase.common) << aCase.name;
    Bnd_Range aUnion = aCase.a;
    EXPECT_EQ(aUnion.Union(aCase.b), aCase.unionDone) << aCase.name;
    EXPECT_EQ(aUnion, aCase.united) << aCase.name;
    EXPECT_EQ(aCase.a.IsOut(aCase.b), aCase.out) << aCase.name;
  }
}

TEST(Bnd_Range, SplitAndIntersections)
{
  struct Case
  {
    const char* name;
    Bnd_Range range;
    double value, period;
    std::vector<std::pair<double, double>> pieces;
    int intersected;
  };
  const Case aCases[] = {
    {"no period, inside", Bnd_Range(0, 10), 4.0, 0.0, {{0, 4}, {4, 10}}, 1},
    {"no period, outside", Bnd_Range(0, 10), 12.0, 0.0, {{0, 10}}, 0},
    {"no period, on a bound", Bnd_Range(0, 10), 10.0, 0.0, {{0, 10}}, 2},
    {"period 4 from 5", Bnd_Range(3, 15), 5.0, 4.0, {{3, 5}, {5, 9}, {9, 13}, {13, 15}}, 1},
    {"period 4 from 6", Bnd_Range(3, 15), 6.0, 4.0, {{3, 6}, {6, 10}, {10, 14}, {14, 15}}, 1},
    {"series below the range", Bnd_Range(3, 15), -97.0, 4.0, {{3, 7}, {7, 11}, {11, 15}}, 2},
    {"period longer than the range", Bnd_Range(0.5, 0.7), 0.0, 1.0, {{0.5, 0.7}}, 0},
    {"angle series", Bnd_Range(-1.0, 7.0), 0.0, 2.0 * M_PI, {{-1.0, 0.0}, {0.0, 2.0 * M_PI}, {2.0 * M_PI, 7.0}}, 1},
  };
  for (const Case& aCase : aCases)
  {
    NCollection_List<Bnd_Range> aList;
    aCase.range.Split(aCase.value, aList, aCase.period);
    EXPECT_EQ(pieces(aList), aCase.pieces) << aCase.name;
    EXPECT_EQ(aCase.range.IsIntersected(aCase.value, aCase.period), aCase.intersected) << aCase.name;
  }

  NCollection_List<Bnd_Range> aList;
  Bnd_Range().Split(1.0, aList, 1.0);
  EXPECT_TRUE(aList.IsEmpty());
  EXPECT_EQ(Bnd_Range().IsIntersected(0.0), 0);
}
