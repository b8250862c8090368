#include <OSD_Parallel.hxx>
#include <OSD_ThreadPool.hxx>
#include <Standard_ProgramError.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace
{
  struct PoolCase
  {
    const char* Name;
    int NbThreads;     // pool size
    int MaxLaunch;     // launcher limit (-1: pool default)
    int Begin;
    int End;
  };

  void PrintTo(const PoolCase& theCase, std::ostream* theStream) { *theStream << theCase.Name; }

  const PoolCase THE_POOL_CASES[] = {
    { "single_thread",        1, -1,    0,  1000 },
    { "two_threads",          2, -1,    0,  1000 },
    { "three_threads_offset", 3, -1,  -50,   951 },
    { "eight_threads",        8, -1,    0, 10007 },
    { "limited_launcher",     8,  3,    5,   500 },
    { "fewer_items",          8, -1,    0,     3 },
    { "single_item",          4, -1,   42,    43 },
  };

  class OSD_ThreadPoolCases : public ::testing::TestWithParam<PoolCase> {};

  //! The cases with at least one item per thread of the launcher, so that
  //! some item is sure to run on a worker.
  class OSD_ThreadPoolBusyCases : public OSD_ThreadPoolCases {};

  std::vector<PoolCase> busyCases()
  {
    std::vector<PoolCase> aCases;
    for (const PoolCase& aCase : THE_POOL_CASES)
    {
      const int aNbThreads = aCase.MaxLaunch > 0 ? std::min(aCase.MaxLaunch, aCase.NbThreads) : aCase.NbThreads;
      if (aCase.End - aCase.Begin >= aNbThreads)
        aCases.push_back(aCase);
    }
    return aCases;
  }

  std::string poolName(const ::testing::TestParamInfo<PoolCase>& theInfo) { return theInfo.param.Name; }

  // Makes the first NbThreads items wait for one another, so that each
  // thread of the launcher is known to hold exactly one of them.
  class StartBarrier
  {
  public:
    explicit StartBarrier(int theNbThreads) : myNbThreads(theNbThreads), myArrived(0) {}
    bool Arrive()
    {
      ++myArrived;
      const auto aDeadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
      while (myArrived.load() < myNbThreads)
      {
        if (std::chrono::steady_clock::now() > aDeadline)
          return false;
        std::this_thread::yield();
      }
      return true;
    }
  private:
    const int myNbThreads;
    std::atomic<int> myArrived;
  };
}

TEST_P(OSD_ThreadPoolCases, EveryIndexExactlyOnceWithValidThreadIndex)
{
  const PoolCase& aCase = GetParam();
  OSD_ThreadPool aPool(aCase.NbThreads);
  ASSERT_EQ(aPool.NbThreads(), aCase.NbThreads);
  EXPECT_EQ(aPool.HasThreads(), aCase.NbThreads > 1);

  OSD_ThreadPool::Launcher aLauncher(aPool, aCase.MaxLaunch);
  const int anExpectedThreads = aCase.MaxLaunch > 0 ? std::min(aCase.MaxLaunch, aCase.NbThreads) : aCase.NbThreads;
  EXPECT_EQ(aLauncher.NbThreads(), anExpectedThreads);
  EXPECT_EQ(aLauncher.LowerThreadIndex(), 0);
  EXPECT_EQ(aLauncher.UpperThreadIndex(), anExpectedThreads - 1);
  EXPECT_TRUE(aCase.NbThreads == 1 || aPool.IsInUse());

  const int aNb = aCase.End - aCase.Begin;
  std::unique_ptr<std::atomic<int>[]> aHits(new std::atomic<int>[aNb]);
  for (int i = 0; i < aNb; ++i)
    aHits[i] = 0;
  std::atomic<int> aBadThreadIndex(0);
  aLauncher.Perform(aCase.Begin, aCase.End, [&](int theThreadIndex, int theIndex) {
    if (theThreadIndex < aLauncher.LowerThreadIndex() || theThreadIndex > aLauncher.UpperThreadIndex())
      ++aBadThreadIndex;
    ++aHits[theIndex - aCase.Begin];
  });
  EXPECT_EQ(aBadThreadIndex.load(), 0);
  for (int i = 0; i < aNb; ++i)
    ASSERT_EQ(aHits[i].load(), 1) << "index " << aCase.Begin + i;

  aLauncher.Release();
  EXPECT_FALSE(aPool.IsInUse());
}

TEST_P(OSD_ThreadPoolBusyCases, WorkerExceptionReachesCallerAndPoolStaysUsable)
{
  const PoolCase& aCase = GetParam();
  OSD_ThreadPool aPool(aCase.NbThreads);
  {
    OSD_ThreadPool::Launcher aLauncher(aPool, aCase.MaxLaunch);
    const int aNbThreads = aLauncher.NbThreads();
    ASSERT_GE(aCase.End - aCase.Begin, aNbThreads);
    StartBarrier aBarrier(aNbThreads);
    std::atomic<int> aNbAfterFailure(0);
    bool isCaught = false;
    try
    {
      aLauncher.Perform(aCase.Begin, aCase.End, [&](int theThreadIndex, int theIndex) {
        if (theIndex < aCase.Begin + aNbThreads)
        {
          if (!aBarrier.Arrive())
            return;
          // The highest index is a worker whenever the launcher has one.
          if (theThreadIndex == aLauncher.UpperThreadIndex())
            throw Standard_ProgramError("worker failure");
        }
        else
        {
          // Slow enough that the remaining items cannot all be used up
          // while the failure unwinds.
          std::this_thread::sleep_for(std::chrono::microseconds(200));
          ++aNbAfterFailure;
        }
      });
    }
    catch (const Standard_ProgramError& theError)
    {
      isCaught = true;
      EXPECT_STREQ(theError.GetMessageString(), "worker failure");
    }
    EXPECT_TRUE(isCaught);
    // The failure stops the hand-out of indices well before the end.
    EXPECT_LT(aNbAfterFailure.load(), aCase.End - aCase.Begin - aNbThreads + 1);
  }
  EXPECT_FALSE(aPool.IsInUse());

  // The same pool still runs a full job afterwards.
  OSD_ThreadPool::Launcher aLauncher(aPool, aCase.MaxLaunch);
  std::atomic<long long> aSum(0);
  aLauncher.Perform(0, 100, [&](int, int theIndex) { aSum += theIndex; });
  EXPECT_EQ(aSum.load(), 4950);
}

INSTANTIATE_TEST_SUITE_P(Pools, OSD_ThreadPoolCases, ::testing::ValuesIn(THE_POOL_CASES), poolName);
INSTANTIATE_TEST_SUITE_P(Pools, OSD_ThreadPoolBusyCases, ::testing::ValuesIn(busyCases()), poolName);

TEST(OSD_ThreadPool, NestedLaunchFromWorkerRunsInlineWithoutDeadlock)
{
  OSD_ThreadPool aPool(4);
  OSD_ThreadPool::Launcher anOuter(aPool);
  ASSERT_EQ(anOuter.NbThreads(), 4);
  std::atomic<int> aTotal(0);
  std::atomic<int> aNbInnerWithThreadsOnWorker(0);
  anOuter.Perform(0, 16, [&](int theThreadIndex, int) {
    OSD_ThreadPool::Launcher anInner(aPool);
    if (theThreadIndex != 0 && anInner.HasThreads())
      ++aNbInnerWithThreadsOnWorker;
    anInner.Perform(0, 100, [&](int, int) { ++aTotal; });
  });
  EXPECT_EQ(aTotal.load(), 1600);
  EXPECT_EQ(aNbInnerWithThreadsOnWorker.load(), 0);
}

TEST(OSD_ThreadPool, ConcurrentLaunchersShareWorkersWithoutBlocking)
{
  OSD_ThreadPool aPool(3);
  OSD_ThreadPool::Launcher aFirst(aPool);
  EXPECT_EQ(aFirst.NbThreads(), 3);
  // Every worker is held by the first launcher: the second gets only its caller.
  OSD_ThreadPool::Launcher aSecond(aPool);
  EXPECT_EQ(aSecond.NbThreads(), 1);
  int aCount = 0;
  aSecond.Perform(0, 10, [&](int theThreadIndex, int) { EXPECT_EQ(theThreadIndex, 0); ++aCount; });
  EXPECT_EQ(aCount, 10);
  EXPECT_THROW(aPool.Init(2), Standard_ProgramError);
  aFirst.Release();
  OSD_ThreadPool::Launcher aThird(aPool);
  EXPECT_EQ(aThird.NbThreads(), 3);
}

TEST(OSD_ThreadPool, InitResizesAndDefaultLaunchIsBounded)
{
  OSD_ThreadPool aPool(2);
  aPool.Init(5);
  EXPECT_EQ(aPool.NbThreads(), 5);
  aPool.SetNbDefaultThreadsToLaunch(3);
  EXPECT_EQ(aPool.NbDefaultThreadsToLaunch(), 3);
  EXPECT_EQ(OSD_ThreadPool::Launcher(aPool).NbThreads(), 3);
  aPool.SetNbDefaultThreadsToLaunch(100);
  EXPECT_EQ(aPool.NbDefaultThreadsToLaunch(), 5);

  const quorvane::handle<OSD_ThreadPool>& aDefault = OSD_ThreadPool::DefaultPool();
  ASSERT_FALSE(aDefault.IsNull());
  EXPECT_EQ(aDefault.get(), OSD_ThreadPool::DefaultPool(2).get());
  EXPECT_EQ(aDefault->NbThreads(), OSD_Parallel::NbLogicalProcessors());
}

TEST(OSD_ThreadPool, ExplicitJobOverSharedRange)
{
  OSD_ThreadPool aPool(4);
  OSD_ThreadPool::Launcher aLauncher(aPool, 3);
  std::vector<std::atomic<int>> aHits(500);
  std::vector<std::atomic<int>> aPerThread(size_t(aLauncher.NbThreads()));
  const auto aFunctor = [&](int theThreadIndex, int theIndex) {
    ++aHits[size_t(theIndex)];
    ++aPerThread[size_t(theThreadIndex)];
  };
  OSD_ThreadPool::JobRange aRange(0, 500);
  OSD_ThreadPool::Job<decltype(aFunctor)> aJob(aFunctor, aRange);
  aLauncher.Perform(aJob);
  int aTotal = 0;
  for (const std::atomic<int>& aCount : aPerThread)
    aTotal += aCount.load();
  EXPECT_EQ(aTotal, 500);
  for (size_t i = 0; i < aHits.size(); ++i)
    ASSERT_EQ(aHits[i].load(), 1) << "index " << i;
  EXPECT_GE(aRange.It(), aRange.End()) << "the range is used up";
}
