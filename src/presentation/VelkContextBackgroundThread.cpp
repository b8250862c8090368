#include "VelkContextBackgroundThread.h"

#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <OSD.hxx>
#include <Standard_Failure.hxx>
#include <TCollection_AsciiString.hxx>

#include <chrono>

namespace
{
  thread_local bool THE_IS_BUILDER_THREAD = false;
}

bool VelkContextBackgroundThread::IsBuilderThread()
{
  return THE_IS_BUILDER_THREAD;
}

void VelkContextBackgroundThread::SetBuilderThread(bool theIsBuilder)
{
  THE_IS_BUILDER_THREAD = theIsBuilder;
}

VelkContextBackgroundThread::VelkContextBackgroundThread()
: myThread([this]() { run(); })
{
}

VelkContextBackgroundThread::~VelkContextBackgroundThread()
{
  {
    Standard_Mutex::Sentry aLock(myMutex);
    myQueue.clear();
    myToStop = true;
  }
  myWakeEvent.Set();
  myThread.join();
}

void VelkContextBackgroundThread::AddTask(const quorvane::handle<Select3D_SensitiveEntity>& theSet)
{
  {
    Standard_Mutex::Sentry aLock(myMutex);
    myQueue.push_back(theSet);
  }
  myWakeEvent.Set();
}

void VelkContextBackgroundThread::Clear(bool theToWait)
{
  {
    Standard_Mutex::Sentry aLock(myMutex);
    myQueue.clear();
    if (theToWait)
      myIdleEvent.Reset(); // an idle state seen before a running build must not count
  }
  if (theToWait)
  {
    // the worker reports idle only after looking at the queue again
    myWakeEvent.Set();
    myIdleEvent.Wait();
    myIdleEvent.Reset();
  }
}

void VelkContextBackgroundThread::Withdraw(const std::function<bool(const Select3D_SensitiveEntity&)>& theToWithdraw)
{
  {
    Standard_Mutex::Sentry aLock(myMutex);
    for (auto anIter = myQueue.begin(); anIter != myQueue.end();)
      anIter = theToWithdraw(**anIter) ? myQueue.erase(anIter) : anIter + 1;
  }
  // a tree build takes milliseconds to a few seconds: polling costs nothing beside it
  for (;;)
  {
    {
      Standard_Mutex::Sentry aLock(myMutex);
      if (myRunning.IsNull() || !theToWithdraw(*myRunning))
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

void VelkContextBackgroundThread::run()
{
  OSD::SetSignal(OSD_SignalMode_Set, Standard_False);
  SetBuilderThread(true);
  myWakeEvent.Wait();
  myWakeEvent.Reset();
  for (;;)
  {
    quorvane::handle<Select3D_SensitiveEntity> aSet;
    bool toStop = false, isEmpty = false;
    {
      Standard_Mutex::Sentry aLock(myMutex);
      toStop = myToStop;
      isEmpty = myQueue.empty();
      if (!toStop && !isEmpty)
      {
        aSet = myQueue.front();
        myQueue.pop_front();
        myRunning = aSet;
      }
    }
    if (toStop)
      return;
    if (isEmpty)
    {
      myIdleEvent.Set();
      myWakeEvent.Wait();
      myWakeEvent.Reset();
      Standard_Mutex::Sentry aLock(myMutex);
      if (myToStop)
        return;
      continue;
    }
    try
    {
      aSet->BVH();
    }
    catch (const Standard_Failure& theFailure)
    {
      Message::DefaultMessenger()->Send(TCollection_AsciiString("Error while computing BVH: ") + theFailure.GetMessageString(),
                                        Message_Fail);
    }
    catch (...)
    {
      Message::DefaultMessenger()->Send("Error while computing BVH", Message_Fail);
    }
    {
      Standard_Mutex::Sentry aLock(myMutex);
      myRunning.Nullify();
    }
    aSet.Nullify();
  }
}
