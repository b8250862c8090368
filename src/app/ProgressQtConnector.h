#ifndef ProgressQtConnector_HeaderFile
#define ProgressQtConnector_HeaderFile

#include <QMutex>
#include <QObject>

//! The Qt side of a progress indicator: the user's abort flag (guarded by
//! its own mutex, read from any thread) and the percentage signal, which
//! reaches receivers of another thread through a queued connection.
class ProgressQtConnector : public QObject
{
  Q_OBJECT
public:
  ProgressQtConnector() : myToAbort(false) {}

  //! Sets the abort flag (never cleared again).
  void Abort()
  {
    QMutexLocker aLock(&myMutex);
    myToAbort = true;
  }

  bool IsAborted() const
  {
    QMutexLocker aLock(&myMutex);
    return myToAbort;
  }

  //! Emits updated(thePercent).
  void updateProgress(int thePercent) { Q_EMIT updated(thePercent); }

signals:
  //! The whole percentage, 0 to 100.
  void updated(int thePercent);

private:
  bool myToAbort;
  mutable QMutex myMutex;
};

#endif
