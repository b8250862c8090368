#include <OSD.hxx>
#include <OSD_Thread.hxx>

#include <gtest/gtest.h>

#include <atomic>

namespace
{
  std::atomic<bool> THE_TO_RELEASE(false);

  Standard_Address doubleValue(Standard_Address theData)
  {
    int* aValue = static_cast<int*>(theData);
    *aValue *= 2;
    return theData;
  }

  Standard_Address waitForRelease(Standard_Address theData)
  {
    while (!THE_TO_RELEASE.load())
      OSD::MilliSecSleep(1);
    return theData;
  }

  Standard_Address reportThreadId(Standard_Address theData)
  {
    *static_cast<Standard_ThreadId*>(theData) = OSD_Thread::Current();
    return nullptr;
  }

  Standard_Address throwing(Standard_Address)
  {
    throw std::runtime_error("escaped");
  }
}

TEST(OSD_Thread, RunAndWaitGiveTheFunctionResult)
{
  int aValue = 21;
  OSD_Thread aThread(doubleValue);
  ASSERT_TRUE(aThread.Run(&aValue));
  EXPECT_NE(aThread.GetId(), Standard_ThreadId(0));
  EXPECT_FALSE(aThread.Run(&aValue)) << "a second Run while attached must be refused";
  Standard_Address aResult = nullptr;
  ASSERT_TRUE(aThread.Wait(aResult));
  EXPECT_EQ(aResult, &aValue);
  EXPECT_EQ(aValue, 42);
  EXPECT_FALSE(aThread.Wait()) << "nothing left to wait for";

  // The object can run again after a join.
  ASSERT_TRUE(aThread.Run(&aValue, 256 * 1024));
  EXPECT_TRUE(aThread.Wait());
  EXPECT_EQ(aValue, 84);
}

TEST(OSD_Thread, TimedWaitTimesOutThenJoins)
{
  THE_TO_RELEASE = false;
  int aData = 0;
  OSD_Thread aThread(waitForRelease);
  ASSERT_TRUE(aThread.Run(&aData));
  Standard_Address aResult = nullptr;
  EXPECT_FALSE(aThread.Wait(10, aResult));
  THE_TO_RELEASE = true;
  EXPECT_TRUE(aThread.Wait(60000, aResult));
  EXPECT_EQ(aResult, &aData);
}

TEST(OSD_Thread, CurrentIdentifiesTheThread)
{
  Standard_ThreadId anOther = 0;
  OSD_Thread aThread(reportThreadId);
  aThread.SetPriority(5);
  ASSERT_TRUE(aThread.Run(&anOther));
  const Standard_ThreadId aRunId = aThread.GetId();
  ASSERT_TRUE(aThread.Wait());
  EXPECT_EQ(anOther, aRunId);
  EXPECT_NE(anOther, OSD_Thread::Current());
}

TEST(OSD_Thread, MisuseIsRefusedNotFatal)
{
  OSD_Thread aNoFunction;
  EXPECT_FALSE(aNoFunction.Run());
  EXPECT_FALSE(aNoFunction.Wait());

  // An exception escaping the function must not end the process.
  OSD_Thread aThrowing(throwing);
  ASSERT_TRUE(aThrowing.Run());
  Standard_Address aResult = &aResult;
  EXPECT_TRUE(aThrowing.Wait(aResult));
  EXPECT_EQ(aResult, nullptr);
}
