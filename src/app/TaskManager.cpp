#include "TaskManager.h"

#include <Standard_NotImplemented.hxx>

TaskManager::TaskManager()
: myMutex(QMutex::Recursive),
  myToStop(false)
{
}

TaskManager::~TaskManager()
{
  // Never started by anything yet; the worker loop comes with run().
  if (isRunning())
  {
    myToStop = true;
    myCondition.wakeAll();
    quit();
    wait();
  }
}

void TaskManager::Enqueue(const BackgroundTaskPtr& theTask)
{
  throw Standard_NotImplemented("TaskManager::Enqueue");
}

bool TaskManager::IsEmpty() const
{
  throw Standard_NotImplemented("TaskManager::IsEmpty");
}

void TaskManager::Reset()
{
  throw Standard_NotImplemented("TaskManager::Reset");
}

void TaskManager::run()
{
  throw Standard_NotImplemented("TaskManager::run");
}
