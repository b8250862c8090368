#include <OSD_Parallel.hxx>
#include <Standard_OutOfRange.hxx>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace
{
  struct RangeCase
  {
    const char* Name;
    int Begin;
    int End;
    bool ForceSingle;
  };

  void PrintTo(const RangeCase& theCase, std::ostream* theStream) { *theStream << theCase.Name; }

  const RangeCase THE_RANGES[] = {
    { "empty",            5,     5, false },
    { "reversed",        10,     0, false },
    { "one_item",         7,     8, false },
    { "few_items",        0,     3, false },
    { "negative_begin", -500,  501, false },
    { "many_items",       0, 100003, false },
    { "forced_single",    1,   999, true  },
  };

  class OSD_ParallelRanges : public ::testing::TestWithParam<RangeCase> {};

  //! The ranges with at least one iteration, which a failure can stop.
  class OSD_ParallelFilledRanges : public OSD_ParallelRanges {};

  std::vector<RangeCase> filledRanges()
  {
    std::vector<RangeCase> aRanges;
    for (const RangeCase& aCase : THE_RANGES)
    {
      if (aCase.End > aCase.Begin)
        aRanges.push_back(aCase);
    }
    return aRanges;
  }

  std::string rangeName(const ::testing::TestParamInfo<RangeCase>& theInfo) { return theInfo.param.Name; }
}

TEST_P(OSD_ParallelRanges, ForVisitsEveryIndexExactlyOnce)
{
  const RangeCase& aCase = GetParam();
  const int aNb = aCase.End > aCase.Begin ? aCase.End - aCase.Begin : 0;
  std::unique_ptr<std::atomic<int>[]> aHits(new std::atomic<int>[aNb + 1]);
  for (int i = 0; i < aNb; ++i)
    aHits[i] = 0;
  std::atomic<int> anOutside(0);
  OSD_Parallel::For(aCase.Begin, aCase.End, [&](int theIndex) {
    if (theIndex < aCase.Begin || theIndex >= aCase.End)
      ++anOutside;
    else
      ++aHits[theIndex - aCase.Begin];
  }, aCase.ForceSingle);
  EXPECT_EQ(anOutside.load(), 0);
  for (int i = 0; i < aNb; ++i)
    ASSERT_EQ(aHits[i].load(), 1) << "index " << aCase.Begin + i;
}

TEST_P(OSD_ParallelFilledRanges, ExceptionInIterationReachesCaller)
{
  const RangeCase& aCase = GetParam();
  const int aFailing = aCase.Begin + (aCase.End - aCase.Begin) / 2;
  try
  {
    OSD_Parallel::For(aCase.Begin, aCase.End, [&](int theIndex) {
      if (theIndex == aFailing)
        throw Standard_OutOfRange("NCollection_Array1::Value");
    }, aCase.ForceSingle);
    FAIL() << "the exception was lost";
  }
  catch (const Standard_OutOfRange& theError)
  {
    EXPECT_STREQ(theError.GetMessageString(), "NCollection_Array1::Value");
  }
}

INSTANTIATE_TEST_SUITE_P(Ranges, OSD_ParallelRanges, ::testing::ValuesIn(THE_RANGES), rangeName);
INSTANTIATE_TEST_SUITE_P(Ranges, OSD_ParallelFilledRanges, ::testing::ValuesIn(filledRanges()), rangeName);

TEST(OSD_Parallel, NestedForCompletes)
{
  std::atomic<int> aTotal(0);
  OSD_Parallel::For(0, 64, [&](int) {
    OSD_Parallel::For(0, 64, [&](int) {
      OSD_Parallel::For(0, 4, [&](int) { ++aTotal; });
    });
  });
  EXPECT_EQ(aTotal.load(), 64 * 64 * 4);
}

// Every thread of a parallel loop, the calling one included, knows it runs
// inside a job, and a loop started there stays on that thread; outside,
// and in a loop run on the calling thread alone, nothing is inside a job.
TEST(OSD_Parallel, ThreadsOfAJobKnowTheyAreInsideOne)
{
  if (OSD_ThreadPool::DefaultPool()->NbDefaultThreadsToLaunch() < 2)
    GTEST_SKIP() << "one logical processor: no job has workers";
  EXPECT_FALSE(OSD_ThreadPool::IsInsideJob());
  const std::thread::id aCaller = std::this_thread::get_id();
  std::atomic<int> aNbOutside(0), aNbAway(0), aNbOnCaller(0);
  OSD_Parallel::For(0, 64, [&](int) {
    if (!OSD_ThreadPool::IsInsideJob())
      ++aNbOutside;
    if (std::this_thread::get_id() == aCaller)
      ++aNbOnCaller;
    const std::thread::id anOuter = std::this_thread::get_id();
    OSD_Parallel::For(0, 16, [&](int) {
      if (std::this_thread::get_id() != anOuter)
        ++aNbAway;
    });
    // busy enough that the calling thread and the workers all take items
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  });
  EXPECT_EQ(aNbOutside.load(), 0);
  EXPECT_EQ(aNbAway.load(), 0);
  EXPECT_GT(aNbOnCaller.load(), 0);
  EXPECT_FALSE(OSD_ThreadPool::IsInsideJob()) << "left behind by the job";

  std::atomic<int> aNbInside(0);
  OSD_Parallel::For(0, 8, [&](int) { aNbInside += OSD_ThreadPool::IsInsideJob() ? 1 : 0; }, true);
  EXPECT_EQ(aNbInside.load(), 0);
}

TEST(OSD_Parallel, ForEachOverRandomAccessAndListIterators)
{
  std::vector<int> aVector(5000);
  for (int i = 0; i < 5000; ++i)
    aVector[i] = i;
  std::list<int> aList(aVector.begin(), aVector.end());

  std::unique_ptr<std::atomic<int>[]> aHits(new std::atomic<int>[5000]);
  const auto aCheck = [&](const char* theName) {
    for (int i = 0; i < 5000; ++i)
    {
      ASSERT_EQ(aHits[i].load(), 1) << theName << " item " << i;
      aHits[i] = 0;
    }
  };
  for (int i = 0; i < 5000; ++i)
    aHits[i] = 0;

  OSD_Parallel::ForEach(aVector.begin(), aVector.end(), [&](int theValue) { ++aHits[theValue]; });
  aCheck("vector");
  OSD_Parallel::ForEach(aList.begin(), aList.end(), [&](int theValue) { ++aHits[theValue]; }, false, 5000);
  aCheck("list");
  OSD_Parallel::ForEach(aList.begin(), aList.end(), [&](int theValue) { ++aHits[theValue]; }, true);
  aCheck("list, single thread");

  EXPECT_THROW(OSD_Parallel::ForEach(aList.begin(), aList.end(), [&](int theValue) {
    if (theValue == 4321)
      throw Standard_OutOfRange("item");
  }), Standard_OutOfRange);
}

TEST(OSD_Parallel, NbLogicalProcessorsIsPositive)
{
  EXPECT_GE(OSD_Parallel::NbLogicalProcessors(), 1);
}
