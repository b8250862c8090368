#include "TaskTestTools.h"

#include <ProgressIndicator.h>
#include <TimedProgressSentry.h>

#include <Message_ProgressSentry.hxx>

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

using namespace TaskTestTools;

TEST(TimedProgressSentryTest, StepsOfTheScope)
{
  struct Case
  {
    double Seconds;
    int NbSteps;
  };
  const Case aCases[] = {{0.0, 10},      {3.7, 10},     {9.99, 10},        {10.0, 10},
                         {25.2, 25},     {-5.0, 10},    {1.0e12, INT_MAX}, {std::numeric_limits<double>::infinity(), INT_MAX},
                         {std::nan(""), 10}};
  for (const Case& aCase : aCases)
    EXPECT_EQ(TimedProgressSentry::NbSteps(aCase.Seconds), aCase.NbSteps) << aCase.Seconds;
}

namespace
{
  //! A sentry running on a thread of its own, as the import task runs it.
  struct RunningSentry
  {
    QThread Thread;
    TimedProgressSentry* Sentry;

    RunningSentry(const quorvane::handle<Message_ProgressIndicator>& theProgress, double theSeconds)
    : Sentry(new TimedProgressSentry(theProgress, theSeconds))
    {
      Sentry->moveToThread(&Thread);
      Thread.start();
      QMetaObject::invokeMethod(Sentry, "run", Qt::QueuedConnection);
    }

    ~RunningSentry()
    {
      Sentry->Stop();
      Thread.quit();
      Thread.wait();
      delete Sentry;
    }
  };
}

TEST(TimedProgressSentryTest, AdvancesOneStepASecondUntilStopped)
{
  AppTestTools::ensureApp();
  const quorvane::handle<ProgressIndicator> anIndicator = new ProgressIndicator(-1);
  {
    // 0.2 s expected: the scope still has 10 steps, one a second.
    RunningSentry aSentry(anIndicator, 0.2);
    QThread::msleep(2300);
    EXPECT_NEAR(anIndicator->GetPosition(), 0.2, 0.051);
  }
  // Stopped: the scope closed, its part counts as done.
  EXPECT_DOUBLE_EQ(anIndicator->GetPosition(), 1.0);
  EXPECT_EQ(anIndicator->GetRefCount(), 1);
}

TEST(TimedProgressSentryTest, UserAbortEndsTheSentryWithinItsPoll)
{
  AppTestTools::ensureApp();
  const quorvane::handle<ProgressIndicator> anIndicator = new ProgressIndicator(-1);
  RunningSentry aSentry(anIndicator, 100.0);
  ASSERT_TRUE(waitFor([&] { return anIndicator->GetRefCount() > 2; }));
  QThread::msleep(150);
  anIndicator->AbortProcess();
  QElapsedTimer aTimer;
  aTimer.start();
  // run() releases its handles when it ends, before Stop was asked.
  ASSERT_TRUE(waitFor([&] { return anIndicator->GetRefCount() == 1; }));
  EXPECT_LT(aTimer.elapsed(), 300);
}

TEST(TimedProgressSentryTest, NothingWithoutIndicator)
{
  TimedProgressSentry aSentry(quorvane::handle<Message_ProgressIndicator>(), 5.0);
  QElapsedTimer aTimer;
  aTimer.start();
  aSentry.run();
  EXPECT_LT(aTimer.elapsed(), 100);
}
