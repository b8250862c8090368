#ifndef TaskManager_HeaderFile
#define TaskManager_HeaderFile

#include <BackgroundTask.h>

#include <QList>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <atomic>

//! One worker thread running background tasks one at a time from a queue.
//! The worker looks at the queue before it waits, so a task enqueued while
//! it works is never left behind. A task ends in finished (emitted on the
//! worker thread) with its status; one dropped by Reset gets finished(2)
//! on the caller's thread and never runs.
class TaskManager : public QThread
{
  Q_OBJECT
public:
  //! Idle; the owner starts the thread (QThread::start).
  TaskManager();

  //! Sets the stop flag, resets (aborting the running task through its
  //! indicator and dropping the queue), wakes the worker and waits for it:
  //! a running Perform finishes, its finished is not emitted.
  ~TaskManager() override;

  //! Appends theTask and wakes the worker; a null pointer is ignored.
  void Enqueue(const BackgroundTaskPtr& theTask);

  //! True when nothing is queued and nothing runs (a task counts as running
  //! until after its finished was emitted).
  bool IsEmpty() const;

  //! Aborts the running task through its progress indicator (without
  //! waiting) and emits finished(task, TaskStatus_Aborted) for every queued
  //! task in queue order, on the calling thread, with the lock held.
  void Reset();

protected:
  //! The worker loop: kernel signals turned into failures; per task,
  //! Perform; a user break afterwards gives "<name> has been aborted"
  //! (warning) and status 2 whatever Perform returned; status 3 gives the
  //! toast "<name> completed"; a Standard_Failure gives "Exception raised
  //! during <name>\n[<message, or its type name when empty>]" (fail), and
  //! any other exception "Exception raised during <name>\n[<what(), or
  //! "unknown exception">]" (fail), both status 4 with the indicator aborted.
  void run() override;

public:
  //! One task as the worker runs it, on the calling thread: Perform with its
  //! outcome reported as run() says; the status finished carries.
  static TaskStatus PerformTask(BackgroundTask& theTask);

private:
  void wakeWorker();

  //! The first task of the queue, made current; null (and nothing current
  //! changed) when the queue holds none.
  BackgroundTaskPtr takeNextTask();

private:
  QList<BackgroundTaskPtr> myQueue;
  BackgroundTaskPtr myCurrentTask;
  mutable QMutex myMutex; //!< recursive: guards myQueue and myCurrentTask
  QMutex myWakeMutex;        //!< guards myHasWork; the worker waits with it
  QWaitCondition myCondition;
  bool myHasWork;            //!< something was enqueued since the worker last looked
  std::atomic<bool> myToStop;
};

#endif
