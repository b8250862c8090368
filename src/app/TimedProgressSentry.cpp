#include "TimedProgressSentry.h"

#include <Message_ProgressSentry.hxx>

#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <climits>

int TimedProgressSentry::NbSteps(double theSeconds)
{
  // Checked before converting: a duration beyond int would not convert.
  if (!(theSeconds < double(INT_MAX)))
    return theSeconds != theSeconds ? 10 : INT_MAX;
  return std::max(int(theSeconds), 10);
}

void TimedProgressSentry::run()
{
  if (myProgress.IsNull())
    return;

  {
    Message_ProgressSentry aScope(myProgress, "Displaying", 0.0, double(NbSteps(mySeconds)), 1.0, true);
    aScope.Show(true);
    QElapsedTimer aTimer;
    aTimer.start();
    qint64 aNbDone = 0;
    while (!myToStop)
    {
      if (aScope.UserBreak())
        break;
      for (const qint64 aNbElapsed = aTimer.elapsed() / 1000; aNbDone < aNbElapsed; ++aNbDone)
        aScope.Next();
      QThread::msleep(100);
    }
    aScope.Stop();
  }
  myProgress.Nullify();
}
