#ifndef TimedProgressSentry_HeaderFile
#define TimedProgressSentry_HeaderFile

#include <Message_ProgressIndicator.hxx>

#include <QObject>

#include <atomic>

//! Advances a progress scope by elapsed time, on a thread of its own,
//! while work that reports no progress runs (meshing and presentation of
//! an import). Moved to a new QThread and run once through a queued call;
//! the owner stops it with Stop, then quits and waits for the thread.
class TimedProgressSentry : public QObject
{
  Q_OBJECT
public:
  //! theSeconds: the expected duration (the scope has that many steps, at least 10).
  TimedProgressSentry(const quorvane::handle<Message_ProgressIndicator>& theProgress, double theSeconds)
  : myProgress(theProgress), mySeconds(theSeconds), myToStop(false)
  {
  }

  //! Asks run to end at its next poll (100 ms at most).
  void Stop() { myToStop = true; }

  //! The number of steps of the scope: theSeconds truncated, at least 10,
  //! at most 2147483647.
  static int NbSteps(double theSeconds);

public slots:
  //! Opens the infinite scope "Displaying" of NbSteps steps (indicator shown
  //! with force), advances it one step per elapsed second until stopped or
  //! until the indicator breaks, polling every 100 ms, then closes it and
  //! releases the indicator. Nothing without an indicator.
  void run();

private:
  quorvane::handle<Message_ProgressIndicator> myProgress;
  double mySeconds;
  std::atomic<bool> myToStop;
};

#endif
