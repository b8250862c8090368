#include <OSD.hxx>
#include <OSD_Timer.hxx>

#include <gtest/gtest.h>

#include <sstream>

TEST(OSD_Timer, StoppedTimerHoldsItsValueAndPeriodsAddUp)
{
  OSD_Timer aTimer;
  EXPECT_FALSE(aTimer.IsStarted());
  EXPECT_EQ(aTimer.ElapsedTime(), 0.0);

  aTimer.Start();
  OSD::MilliSecSleep(20);
  aTimer.Stop();
  const double aFirst = aTimer.ElapsedTime();
  EXPECT_GE(aFirst, 0.015);

  OSD::MilliSecSleep(20);
  EXPECT_EQ(aTimer.ElapsedTime(), aFirst) << "a stopped timer must not advance";

  aTimer.Start();
  aTimer.Start(); // a second Start must not restart the period
  OSD::MilliSecSleep(20);
  EXPECT_GE(aTimer.ElapsedTime(), aFirst + 0.015) << "the running period counts while running";
  aTimer.Stop();
  EXPECT_GE(aTimer.ElapsedTime(), aFirst + 0.015);

  aTimer.Reset(100.0);
  EXPECT_FALSE(aTimer.IsStarted());
  EXPECT_EQ(aTimer.ElapsedTime(), 100.0);

  aTimer.Restart();
  EXPECT_TRUE(aTimer.IsStarted());
  EXPECT_LT(aTimer.ElapsedTime(), 100.0);
}

TEST(OSD_Timer, ShowSplitsHoursMinutesSeconds)
{
  OSD_Timer aTimer;
  aTimer.Reset(2 * 3600.0 + 3 * 60.0 + 4.5);
  double aSeconds = 0.0, aCpu = -1.0;
  int aMinutes = 0, aHours = 0;
  aTimer.Show(aSeconds, aMinutes, aHours, aCpu);
  EXPECT_EQ(aHours, 2);
  EXPECT_EQ(aMinutes, 3);
  EXPECT_NEAR(aSeconds, 4.5, 1e-9);
  EXPECT_GE(aCpu, 0.0);

  std::ostringstream aText;
  aTimer.Show(aText);
  EXPECT_NE(aText.str().find("2 Hours 3 Minutes 4.5 Seconds"), std::string::npos) << aText.str();
}

TEST(OSD_Chronometer, CountsCpuTimeOfBusyWork)
{
  for (const bool isThreadOnly : { false, true })
  {
    OSD_Chronometer aChrono(isThreadOnly);
    aChrono.Start();
    volatile double aSink = 0.0;
    double aUser = 0.0, aSystem = 0.0;
    // Spin until the clock has moved: the resolution of CPU time varies.
    while (aChrono.UserTimeCPU() + aChrono.SystemTimeCPU() <= 0.0)
      for (int i = 0; i < 100000; ++i)
        aSink = aSink + i * 0.5;
    aChrono.Stop();
    aChrono.Show(aUser, aSystem);
    EXPECT_GT(aUser + aSystem, 0.0) << "thread only: " << isThreadOnly;
    const double aStopped = aChrono.UserTimeCPU();
    for (int i = 0; i < 1000000; ++i)
      aSink = aSink + i * 0.5;
    EXPECT_EQ(aChrono.UserTimeCPU(), aStopped);
    aChrono.Reset();
    EXPECT_EQ(aChrono.UserTimeCPU(), 0.0);
  }
}
