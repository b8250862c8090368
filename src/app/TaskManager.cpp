#include "TaskManager.h"

#include <MsgPrinter.h>

#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <OSD.hxx>
#include <Standard_ErrorHandler.hxx>
#include <Standard_Failure.hxx>

#include <exception>

namespace
{
  //! The bracketed reason of a failure: its message, else its type's name.
  TCollection_AsciiString failureReason(const Standard_Failure& theFailure)
  {
    const char* aMessage = theFailure.GetMessageString();
    if (aMessage != nullptr && aMessage[0] != '\0')
      return TCollection_AsciiString(aMessage);
    return TCollection_AsciiString(theFailure.DynamicType()->Name());
  }

  //! Runs theWork; true, with the reason in theFailure, when it raised.
  template <class Work>
  bool isFailed(const Work& theWork, TCollection_AsciiString& theFailure)
  {
    try
    {
      QRV_CATCH_SIGNALS
      theWork();
      return false;
    }
    catch (const Standard_Failure& theError)
    {
      theFailure = failureReason(theError);
    }
    catch (const std::exception& theError)
    {
      theFailure = theError.what();
    }
    catch (...)
    {
      theFailure = "unknown exception";
    }
    return true;
  }
}

TaskManager::TaskManager()
: myMutex(QMutex::Recursive),
  myHasWork(false),
  myToStop(false)
{
}

TaskManager::~TaskManager()
{
  myToStop = true;
  Reset();
  wakeWorker();
  quit();
  wait();
}

void TaskManager::Enqueue(const BackgroundTaskPtr& theTask)
{
  if (theTask.isNull())
    return;
  {
    QMutexLocker aLock(&myMutex);
    myQueue.append(theTask);
  }
  wakeWorker();
}

void TaskManager::wakeWorker()
{
  // The queue's lock is never taken while this one is held by the worker,
  // so Enqueue may be called with the queue's lock held (from a slot of Reset).
  QMutexLocker aLock(&myWakeMutex);
  myHasWork = true;
  myCondition.wakeAll();
}

bool TaskManager::IsEmpty() const
{
  QMutexLocker aLock(&myMutex);
  return myQueue.isEmpty() && myCurrentTask.isNull();
}

void TaskManager::Reset()
{
  QMutexLocker aLock(&myMutex);
  if (!myCurrentTask.isNull() && !myCurrentTask->Progress().IsNull())
    myCurrentTask->Progress()->AbortProcess();
  while (!myQueue.isEmpty())
  {
    const BackgroundTaskPtr aTask = myQueue.takeFirst();
    Q_EMIT aTask->finished(aTask, TaskStatus_Aborted);
  }
}

BackgroundTaskPtr TaskManager::takeNextTask()
{
  QMutexLocker aLock(&myMutex);
  while (!myQueue.isEmpty())
  {
    myCurrentTask = myQueue.takeFirst();
    if (!myCurrentTask.isNull())
      return myCurrentTask;
  }
  return BackgroundTaskPtr();
}

void TaskManager::run()
{
  OSD::SetSignal(OSD_SignalMode_Set, false);
  while (!myToStop)
  {
    {
      // The wake-up is remembered in myHasWork: a task queued while the
      // worker was busy runs without another wake-up.
      QMutexLocker aLock(&myWakeMutex);
      while (!myHasWork && !myToStop)
        myCondition.wait(&myWakeMutex);
      myHasWork = false;
    }
    for (BackgroundTaskPtr aTask = takeNextTask(); !aTask.isNull() && !myToStop; aTask = takeNextTask())
    {
      const TaskStatus aStatus = PerformTask(*aTask);
      if (myToStop)
        return;
      Q_EMIT aTask->finished(aTask, aStatus);
      // the report is out: a failure letting go is told, and the worker goes on
      TCollection_AsciiString aFailure;
      if (isFailed([&]() { aTask->ReleaseAfterReport(); }, aFailure))
        Message::DefaultMessenger()->Send(TCollection_AsciiString("Exception raised after ") + aTask->Name() + "\n["
                                            + aFailure + "]",
                                          Message_Fail);
      QMutexLocker aLock(&myMutex);
      myCurrentTask.reset();
    }
  }
}

TaskStatus TaskManager::PerformTask(BackgroundTask& theTask)
{
  const quorvane::handle<ProgressIndicator>& aProgress = theTask.Progress();
  TaskStatus aStatus = TaskStatus_Failed;
  TCollection_AsciiString aFailure;
  const bool hasFailed = isFailed([&]() { aStatus = theTask.Perform(); }, aFailure);

  if (hasFailed)
  {
    Message::DefaultMessenger()->Send(TCollection_AsciiString("Exception raised during ") + theTask.Name() + "\n["
                                        + aFailure + "]",
                                      Message_Fail);
    if (!aProgress.IsNull())
      aProgress->AbortProcess();
    return TaskStatus_Failed;
  }
  if (!aProgress.IsNull() && aProgress->UserBreak())
  {
    Message::DefaultMessenger()->Send(theTask.Name() + " has been aborted", Message_Warning);
    return TaskStatus_Aborted;
  }
  if (aStatus == TaskStatus_Completed)
    MsgPrinter::SendToast(theTask.Name() + " completed", false);
  return aStatus;
}
