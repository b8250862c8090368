#include "TaskTestTools.h"

#include <TaskManager.h>

#include <Standard_DomainError.hxx>
#include <Standard_Failure.hxx>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using namespace TaskTestTools;

namespace
{
  //! One finished signal as its receiver saw it.
  struct Finish
  {
    std::string Name;
    TaskStatus Status;
    QThread* Thread;
  };

  //! Receives finished in the test's (GUI) thread, as the item does.
  struct Receiver
  {
    QObject Context;
    std::vector<Finish> Finished;

    void Watch(const BackgroundTaskPtr& theTask)
    {
      QObject::connect(theTask.data(), &BackgroundTask::finished, &Context,
                       [this](BackgroundTaskPtr theDone, TaskStatus theStatus) {
                         Finished.push_back({theDone->Name().ToCString(), theStatus, QThread::currentThread()});
                       });
    }
  };

  BackgroundTaskPtr makeTask(const char* theName, std::function<TaskStatus(FuncTask&)> theBody,
                             const quorvane::handle<ProgressIndicator>& theProgress = new ProgressIndicator(-1))
  {
    return BackgroundTaskPtr(new FuncTask(theName, std::move(theBody), theProgress));
  }

  FuncTask& funcTask(const BackgroundTaskPtr& theTask) { return static_cast<FuncTask&>(*theTask); }

  class TaskManagerTest : public ::testing::Test
  {
  protected:
    void SetUp() override
    {
      AppTestTools::ensureApp();
      myManager.reset(new TaskManager());
      myManager->start();
    }

    std::unique_ptr<TaskManager> myManager;
    Receiver myReceiver;
  };
}

TEST_F(TaskManagerTest, OutcomeOfEachKindOfEnding)
{
  struct Case
  {
    const char* Name;
    std::function<TaskStatus(FuncTask&)> Body;
    bool HasIndicator;
    TaskStatus Status;
    const char* Fail;     //!< the manager's fail message, empty for none
    bool IsAbortWarning;  //!< "<name> has been aborted"
    bool IsToast;         //!< "<name> completed"
    bool IsIndicatorAborted;
  };
  const Case aCases[] = {
    {"completed", [](FuncTask&) { return TaskStatus_Completed; }, true, TaskStatus_Completed, "", false, true, false},
    {"completed without indicator", [](FuncTask&) { return TaskStatus_Completed; }, false, TaskStatus_Completed, "",
     false, true, false},
    {"failed", [](FuncTask&) { return TaskStatus_Failed; }, true, TaskStatus_Failed, "", false, false, false},
    {"completed after an abort",
     [](FuncTask& theTask) {
       theTask.Progress()->AbortProcess();
       return TaskStatus_Completed;
     },
     true, TaskStatus_Aborted, "", true, false, true},
    {"failed after an abort",
     [](FuncTask& theTask) {
       theTask.Progress()->AbortProcess();
       return TaskStatus_Failed;
     },
     true, TaskStatus_Aborted, "", true, false, true},
    {"kernel failure", [](FuncTask&) -> TaskStatus { throw Standard_Failure("broken face"); }, true, TaskStatus_Failed,
     "Exception raised during kernel failure\n[broken face]", false, false, true},
    {"kernel failure without message", [](FuncTask&) -> TaskStatus { throw Standard_DomainError(""); }, true,
     TaskStatus_Failed, "Exception raised during kernel failure without message\n[Standard_DomainError]", false, false,
     true},
    {"standard exception", [](FuncTask&) -> TaskStatus { throw std::runtime_error("disk gone"); }, true,
     TaskStatus_Failed, "Exception raised during standard exception\n[disk gone]", false, false, true},
    {"int thrown", [](FuncTask&) -> TaskStatus { throw 42; }, true, TaskStatus_Failed,
     "Exception raised during int thrown\n[unknown exception]", false, false, true},
    {"exception without indicator", [](FuncTask&) -> TaskStatus { throw std::runtime_error("x"); }, false,
     TaskStatus_Failed, "Exception raised during exception without indicator\n[x]", false, false, false},
  };
  // One manager for every row: the worker lives on after each exception.
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    MessageLog aLog;
    const BackgroundTaskPtr aTask =
      makeTask(aCase.Name, aCase.Body, aCase.HasIndicator ? new ProgressIndicator(-1) : nullptr);
    myReceiver.Finished.clear();
    myReceiver.Watch(aTask);
    myManager->Enqueue(aTask);
    ASSERT_TRUE(waitFor([&] { return !myReceiver.Finished.empty(); }));
    ASSERT_TRUE(waitFor([&] { return myManager->IsEmpty(); }));
    ASSERT_EQ(myReceiver.Finished.size(), 1u);
    EXPECT_EQ(myReceiver.Finished[0].Status, aCase.Status);
    EXPECT_EQ(myReceiver.Finished[0].Thread, QThread::currentThread());
    EXPECT_NE(funcTask(aTask).myWorker.load(), QThread::currentThread());

    const std::vector<std::string> aFails = aLog.Texts(Message_Fail);
    if (aCase.Fail[0] == '\0')
    {
      EXPECT_TRUE(aFails.empty());
    }
    else
    {
      ASSERT_EQ(aFails.size(), 1u);
      EXPECT_EQ(aFails[0], aCase.Fail);
    }
    EXPECT_EQ(aLog.Count(std::string(aCase.Name) + " has been aborted", Message_Warning), aCase.IsAbortWarning ? 1 : 0);
    const std::vector<std::string> aToasts = aLog.Toasts();
    EXPECT_EQ(aToasts, aCase.IsToast ? std::vector<std::string>{std::string(aCase.Name) + " completed"}
                                     : std::vector<std::string>{});
    // The toast is not logged.
    EXPECT_EQ(aLog.Count("completed", Message_Info), 0);
    if (aCase.HasIndicator)
      EXPECT_EQ(bool(aTask->Progress()->UserBreak()), aCase.IsIndicatorAborted);
  }
}

TEST(TaskManagerPerformTask, RunsOnTheCallingThreadWithTheWorkersOutcome)
{
  AppTestTools::ensureApp();
  const struct
  {
    const char* Name;
    std::function<TaskStatus(FuncTask&)> Body;
    TaskStatus Status;
    const char* Fail;
    bool IsToast;
  } aCases[] = {
    {"done here", [](FuncTask&) { return TaskStatus_Completed; }, TaskStatus_Completed, "", true},
    {"aborted here",
     [](FuncTask& theTask) {
       theTask.Progress()->AbortProcess();
       return TaskStatus_Completed;
     },
     TaskStatus_Aborted, "", false},
    {"failure here", [](FuncTask&) -> TaskStatus { throw Standard_Failure("broken face"); }, TaskStatus_Failed,
     "Exception raised during failure here\n[broken face]", false},
    {"exception here", [](FuncTask&) -> TaskStatus { throw std::runtime_error("disk gone"); }, TaskStatus_Failed,
     "Exception raised during exception here\n[disk gone]", false},
  };
  for (const auto& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    MessageLog aLog;
    const BackgroundTaskPtr aTask = makeTask(aCase.Name, aCase.Body);
    EXPECT_EQ(TaskManager::PerformTask(*aTask), aCase.Status);
    EXPECT_EQ(funcTask(aTask).myWorker.load(), QThread::currentThread());
    const std::vector<std::string> aFails = aLog.Texts(Message_Fail);
    EXPECT_EQ(aFails, aCase.Fail[0] == '\0' ? std::vector<std::string>{} : std::vector<std::string>{aCase.Fail});
    EXPECT_EQ(aLog.Toasts().size(), aCase.IsToast ? 1u : 0u);
  }
}

TEST_F(TaskManagerTest, NullTaskIsIgnored)
{
  myManager->Enqueue(BackgroundTaskPtr());
  EXPECT_TRUE(myManager->IsEmpty());
  // The worker still takes the next real task.
  const BackgroundTaskPtr aTask = makeTask("after null", [](FuncTask&) { return TaskStatus_Completed; });
  myReceiver.Watch(aTask);
  myManager->Enqueue(aTask);
  ASSERT_TRUE(waitFor([&] { return myReceiver.Finished.size() == 1; }));
  EXPECT_EQ(myReceiver.Finished[0].Status, TaskStatus_Completed);
}

TEST_F(TaskManagerTest, BusyFromEnqueueUntilAfterFinished)
{
  Latch aRelease;
  std::atomic<int> aBusyInFinished{-1};
  const BackgroundTaskPtr aTask = makeTask("held", [&](FuncTask&) {
    aRelease.Wait();
    return TaskStatus_Completed;
  });
  QObject::connect(aTask.data(), &BackgroundTask::finished, aTask.data(),
                   [&](BackgroundTaskPtr, TaskStatus) { aBusyInFinished = myManager->IsEmpty() ? 0 : 1; },
                   Qt::DirectConnection);
  myReceiver.Watch(aTask);
  myManager->Enqueue(aTask);
  EXPECT_FALSE(myManager->IsEmpty());
  ASSERT_TRUE(waitFor([&] { return funcTask(aTask).myNbRuns == 1; }));
  EXPECT_FALSE(myManager->IsEmpty());
  aRelease.Open();
  ASSERT_TRUE(waitFor([&] { return myReceiver.Finished.size() == 1; }));
  EXPECT_EQ(aBusyInFinished.load(), 1);
  EXPECT_TRUE(waitFor([&] { return myManager->IsEmpty(); }));
}

// What a task still holds is let go on the worker after its report went
// out: the receiver hears of the end while the release is still running.
TEST_F(TaskManagerTest, ReleaseRunsOnTheWorkerAfterTheReport)
{
  Latch aReported;
  std::atomic<int> aSawReport{-1};
  std::atomic<QThread*> aReleaseThread{nullptr};
  const BackgroundTaskPtr aTask = makeTask("holding", [](FuncTask&) { return TaskStatus_Aborted; });
  funcTask(aTask).myRelease = [&]() {
    aReleaseThread = QThread::currentThread();
    aSawReport = aReported.Wait() ? 1 : 0;
  };
  QObject::connect(aTask.data(), &BackgroundTask::finished, &myReceiver.Context,
                   [&](BackgroundTaskPtr, TaskStatus) { aReported.Open(); });
  myManager->Enqueue(aTask);
  ASSERT_TRUE(waitFor([&] { return aSawReport.load() != -1; }));
  EXPECT_EQ(aSawReport.load(), 1) << "the release ran before the report reached its receiver";
  EXPECT_EQ(aReleaseThread.load(), funcTask(aTask).myWorker.load());
  EXPECT_TRUE(waitFor([&] { return myManager->IsEmpty(); }));
}

// A release that raises is told as a failure, and the next task still runs.
TEST_F(TaskManagerTest, ReleaseThatRaisesIsToldAndTheWorkerGoesOn)
{
  const BackgroundTaskPtr aFirst = makeTask("raising", [](FuncTask&) { return TaskStatus_Completed; });
  funcTask(aFirst).myRelease = []() { throw std::runtime_error("cannot close"); };
  const BackgroundTaskPtr aSecond = makeTask("next", [](FuncTask&) { return TaskStatus_Completed; });
  myReceiver.Watch(aFirst);
  myReceiver.Watch(aSecond);
  MessageLog aLog;
  myManager->Enqueue(aFirst);
  myManager->Enqueue(aSecond);
  ASSERT_TRUE(waitFor([&] { return myReceiver.Finished.size() == 2; }));
  EXPECT_TRUE(waitFor([&] { return myManager->IsEmpty(); }));
  EXPECT_EQ(myReceiver.Finished[0].Status, TaskStatus_Completed);
  EXPECT_EQ(myReceiver.Finished[1].Status, TaskStatus_Completed);
  EXPECT_EQ(aLog.Count("Exception raised after raising\n[cannot close]", Message_Fail), 1);
}

TEST_F(TaskManagerTest, TaskQueuedWhileTheWorkerIsBusyRunsWithoutAnotherWakeUp)
{
  Latch aRelease;
  const BackgroundTaskPtr aSecond = makeTask("second", [](FuncTask&) { return TaskStatus_Completed; });
  const BackgroundTaskPtr aFirst = makeTask("first", [&](FuncTask&) {
    aRelease.Wait();
    return TaskStatus_Completed;
  });
  myReceiver.Watch(aFirst);
  myReceiver.Watch(aSecond);
  myManager->Enqueue(aFirst);
  ASSERT_TRUE(waitFor([&] { return funcTask(aFirst).myNbRuns == 1; }));
  myManager->Enqueue(aSecond);
  aRelease.Open();
  ASSERT_TRUE(waitFor([&] { return myReceiver.Finished.size() == 2; }));
  EXPECT_EQ(myReceiver.Finished[0].Name, "first");
  EXPECT_EQ(myReceiver.Finished[1].Name, "second");
  EXPECT_EQ(funcTask(aSecond).myNbRuns.load(), 1);
  EXPECT_TRUE(waitFor([&] { return myManager->IsEmpty(); }));
}

TEST_F(TaskManagerTest, ResetAbortsTheRunningTaskAndDropsTheQueueInOrder)
{
  MessageLog aLog;
  // Idle and empty: nothing happens.
  myManager->Reset();
  EXPECT_TRUE(myManager->IsEmpty());

  const BackgroundTaskPtr aRunning = makeTask("running", [](FuncTask& theTask) {
    QElapsedTimer aTimer;
    aTimer.start();
    while (!theTask.Progress()->UserBreak() && aTimer.elapsed() < 10000)
      QThread::msleep(2);
    return TaskStatus_Completed;
  });
  const BackgroundTaskPtr aQueued1 = makeTask("queued 1", [](FuncTask&) { return TaskStatus_Completed; });
  const BackgroundTaskPtr aQueued2 = makeTask("queued 2", [](FuncTask&) { return TaskStatus_Completed; });
  std::vector<Finish> aDirect;
  for (const BackgroundTaskPtr& aTask : {aRunning, aQueued1, aQueued2})
  {
    myReceiver.Watch(aTask);
    QObject::connect(
      aTask.data(), &BackgroundTask::finished, aTask.data(),
      [&](BackgroundTaskPtr theDone, TaskStatus theStatus) {
        if (QThread::currentThread() == QCoreApplication::instance()->thread())
          aDirect.push_back({theDone->Name().ToCString(), theStatus, QThread::currentThread()});
      },
      Qt::DirectConnection);
  }
  myManager->Enqueue(aRunning);
  ASSERT_TRUE(waitFor([&] { return funcTask(aRunning).myNbRuns == 1; }));
  myManager->Enqueue(aQueued1);
  myManager->Enqueue(aQueued2);

  myManager->Reset();
  // The dropped tasks were finished on this thread, inside Reset, in queue order.
  ASSERT_EQ(aDirect.size(), 2u);
  EXPECT_EQ(aDirect[0].Name, "queued 1");
  EXPECT_EQ(aDirect[1].Name, "queued 2");
  EXPECT_EQ(aDirect[0].Status, TaskStatus_Aborted);
  EXPECT_EQ(aDirect[1].Status, TaskStatus_Aborted);

  ASSERT_TRUE(waitFor([&] { return myReceiver.Finished.size() == 3; }));
  EXPECT_EQ(myReceiver.Finished[2].Name, "running");
  EXPECT_EQ(myReceiver.Finished[2].Status, TaskStatus_Aborted);
  EXPECT_EQ(aLog.Count("running has been aborted", Message_Warning), 1);
  EXPECT_EQ(funcTask(aQueued1).myNbRuns.load(), 0);
  EXPECT_EQ(funcTask(aQueued2).myNbRuns.load(), 0);
  EXPECT_TRUE(waitFor([&] { return myManager->IsEmpty(); }));
}

TEST_F(TaskManagerTest, TaskWithoutIndicatorCannotBeAborted)
{
  Latch aRelease;
  const BackgroundTaskPtr aTask = makeTask(
    "stubborn",
    [&](FuncTask&) {
      aRelease.Wait();
      return TaskStatus_Completed;
    },
    nullptr);
  myReceiver.Watch(aTask);
  myManager->Enqueue(aTask);
  ASSERT_TRUE(waitFor([&] { return funcTask(aTask).myNbRuns == 1; }));
  myManager->Reset();
  aRelease.Open();
  ASSERT_TRUE(waitFor([&] { return myReceiver.Finished.size() == 1; }));
  EXPECT_EQ(myReceiver.Finished[0].Status, TaskStatus_Completed);
}

TEST_F(TaskManagerTest, DestructionWaitsForTheRunningTaskWithoutFinishingIt)
{
  std::atomic<bool> hasReturned{false};
  std::atomic<int> aNbFinished{0};
  const BackgroundTaskPtr aTask = makeTask("cut short", [&](FuncTask& theTask) {
    QElapsedTimer aTimer;
    aTimer.start();
    while (!theTask.Progress()->UserBreak() && aTimer.elapsed() < 10000)
      QThread::msleep(2);
    QThread::msleep(50);
    hasReturned = true;
    return TaskStatus_Completed;
  });
  QObject::connect(aTask.data(), &BackgroundTask::finished, aTask.data(),
                   [&](BackgroundTaskPtr, TaskStatus) { ++aNbFinished; }, Qt::DirectConnection);
  const BackgroundTaskPtr aQueued = makeTask("never run", [](FuncTask&) { return TaskStatus_Completed; });
  std::vector<TaskStatus> aQueuedStatus;
  QObject::connect(aQueued.data(), &BackgroundTask::finished, aQueued.data(),
                   [&](BackgroundTaskPtr, TaskStatus theStatus) { aQueuedStatus.push_back(theStatus); },
                   Qt::DirectConnection);
  myManager->Enqueue(aTask);
  ASSERT_TRUE(waitFor([&] { return funcTask(aTask).myNbRuns == 1; }));
  myManager->Enqueue(aQueued);

  QElapsedTimer aTimer;
  aTimer.start();
  myManager.reset();
  EXPECT_TRUE(hasReturned);
  EXPECT_LT(aTimer.elapsed(), 5000);
  EXPECT_EQ(aNbFinished.load(), 0);
  EXPECT_EQ(aQueuedStatus, std::vector<TaskStatus>{TaskStatus_Aborted});
  EXPECT_EQ(funcTask(aQueued).myNbRuns.load(), 0);
}

TEST(TaskManagerIdleTest, DestroyedWithoutEverStarting)
{
  std::vector<TaskStatus> aStatus;
  {
    TaskManager aManager;
    const BackgroundTaskPtr aTask(new FuncTask("queued", [](FuncTask&) { return TaskStatus_Completed; }));
    QObject::connect(aTask.data(), &BackgroundTask::finished, aTask.data(),
                     [&](BackgroundTaskPtr, TaskStatus theStatus) { aStatus.push_back(theStatus); },
                     Qt::DirectConnection);
    aManager.Enqueue(aTask);
    EXPECT_FALSE(aManager.IsEmpty());
  }
  EXPECT_EQ(aStatus, std::vector<TaskStatus>{TaskStatus_Aborted});
}

TEST(BackgroundTaskTest, MetaTypesAreKnownBeforeAnyConnection)
{
  // Queued connections look the types up by these names.
  EXPECT_NE(QMetaType::type("BackgroundTaskPtr"), int(QMetaType::UnknownType));
  EXPECT_NE(QMetaType::type("TaskStatus"), int(QMetaType::UnknownType));
  const BackgroundTaskPtr aTask(new FuncTask("any", [](FuncTask&) { return TaskStatus_Completed; }));
  EXPECT_EQ(QVariant::fromValue(aTask).value<QObject*>(), aTask.data());
}
