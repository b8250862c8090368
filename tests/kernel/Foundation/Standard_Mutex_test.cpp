#include <Standard_Condition.hxx>
#include <Standard_ErrorHandler.hxx>
#include <Standard_Mutex.hxx>
#include <Standard_ProgramError.hxx>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace
{
  // True when another thread can take theMutex right now.
  bool isFreeForOtherThreads(Standard_Mutex& theMutex)
  {
    bool isFree = false;
    std::thread aThread([&]() {
      isFree = theMutex.TryLock();
      if (isFree)
        theMutex.Unlock();
    });
    aThread.join();
    return isFree;
  }
}

TEST(Standard_Mutex, RecursiveLockingAndSentry)
{
  Standard_Mutex aMutex;
  aMutex.Lock();
  EXPECT_TRUE(aMutex.TryLock()); // the owner may lock again
  EXPECT_FALSE(isFreeForOtherThreads(aMutex));
  aMutex.Unlock();
  EXPECT_FALSE(isFreeForOtherThreads(aMutex)); // one level still held
  aMutex.Unlock();
  EXPECT_TRUE(isFreeForOtherThreads(aMutex));

  try
  {
    Standard_Mutex::Sentry aSentry(aMutex);
    Standard_Mutex::Sentry aNested(&aMutex);
    throw Standard_ProgramError("inside");
  }
  catch (const Standard_ProgramError&)
  {
  }
  EXPECT_TRUE(isFreeForOtherThreads(aMutex));

  Standard_Mutex::Sentry aNull(static_cast<Standard_Mutex*>(nullptr)); // allowed, does nothing
}

TEST(Standard_Mutex, CountsStayExactUnderContention)
{
  Standard_Mutex aMutex;
  long aCounter = 0;
  std::vector<std::thread> aThreads;
  for (int aThread = 0; aThread < 4; ++aThread)
  {
    aThreads.emplace_back([&]() {
      for (int anIter = 0; anIter < 20000; ++anIter)
      {
        Standard_Mutex::Sentry aSentry(aMutex);
        ++aCounter;
      }
    });
  }
  for (std::thread& aThread : aThreads)
    aThread.join();
  EXPECT_EQ(aCounter, 80000);
}

TEST(Standard_ErrorHandler, FailureInsideGuardReleasesABareLock)
{
  Standard_Mutex aMutex;
  EXPECT_FALSE(Standard_ErrorHandler::IsInTryBlock());
  try
  {
    QRV_CATCH_SIGNALS
    EXPECT_TRUE(Standard_ErrorHandler::IsInTryBlock());
    aMutex.Lock();
    aMutex.Lock();
    throw Standard_ProgramError("failure while locked");
  }
  catch (const Standard_Failure& theFailure)
  {
    EXPECT_STREQ(theFailure.GetMessageString(), "failure while locked");
  }
  EXPECT_FALSE(Standard_ErrorHandler::IsInTryBlock());
  EXPECT_TRUE(isFreeForOtherThreads(aMutex));
  aMutex.Unlock(); // already released by the handler: harmless
  EXPECT_TRUE(isFreeForOtherThreads(aMutex));
}

TEST(Standard_ErrorHandler, HandlersNestPerThread)
{
  Standard_ErrorHandler anOuter;
  EXPECT_EQ(Standard_ErrorHandler::Current(), &anOuter);
  {
    Standard_ErrorHandler anInner;
    EXPECT_EQ(Standard_ErrorHandler::Current(), &anInner);
    bool isOtherInBlock = true;
    std::thread aThread([&]() { isOtherInBlock = Standard_ErrorHandler::IsInTryBlock(); });
    aThread.join();
    EXPECT_FALSE(isOtherInBlock);
  }
  EXPECT_EQ(Standard_ErrorHandler::Current(), &anOuter);
  anOuter.Unlink();
  EXPECT_EQ(Standard_ErrorHandler::Current(), nullptr);
}

TEST(Standard_Condition, ManualResetEvent)
{
  Standard_Condition anEvent(false);
  EXPECT_FALSE(anEvent.Check());
  EXPECT_FALSE(anEvent.Wait(10));

  std::atomic<int> aWoken(0);
  std::vector<std::thread> aWaiters;
  for (int aThread = 0; aThread < 3; ++aThread)
  {
    aWaiters.emplace_back([&]() {
      anEvent.Wait();
      ++aWoken;
    });
  }
  anEvent.Set(); // one Set wakes every waiter
  for (std::thread& aThread : aWaiters)
    aThread.join();
  EXPECT_EQ(aWoken.load(), 3);

  EXPECT_TRUE(anEvent.Check()); // stays set
  EXPECT_TRUE(anEvent.Wait(0));
  EXPECT_TRUE(anEvent.CheckReset());
  EXPECT_FALSE(anEvent.Check());

  Standard_Condition aSetAtStart(true);
  EXPECT_TRUE(aSetAtStart.Wait(0));
  aSetAtStart.Reset();
  EXPECT_FALSE(aSetAtStart.Wait(1));
}
