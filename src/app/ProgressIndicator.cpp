#include "ProgressIndicator.h"

#include <Message.hxx>
#include <Message_Messenger.hxx>

#include <algorithm>
#include <climits>
#include <cmath>

namespace
{
  //! Heap usage below the limit less this margin lets the work go on.
  const int THE_MEMORY_MARGIN_MIB = 50;

  //! Memory is queried at most this often.
  const qint64 THE_MEMORY_CHECK_PERIOD_MS = 1000;
}

ProgressIndicator::ProgressIndicator(int theMemoryLimit)
: myLastPercent(-1),
  myNextCheck(0),
  myMemoryLimit(theMemoryLimit),
  myIsLowMemory(false)
{
  myTimer.start();
}

Standard_Boolean ProgressIndicator::Show(const Standard_Boolean theToForce)
{
  // Parallel readers advance the position from several threads: only the
  // thread that changes the stored percentage emits it.
  const int aPercent = int(std::trunc(GetPosition() * 100.0));
  if (theToForce)
  {
    myLastPercent = aPercent;
  }
  else
  {
    int aLast = myLastPercent.load();
    do
    {
      if (aLast == aPercent)
        return Standard_False;
    } while (!myLastPercent.compare_exchange_weak(aLast, aPercent));
  }
  myConnector.updateProgress(aPercent);
  return Standard_True;
}

Standard_Boolean ProgressIndicator::UserBreak()
{
  const bool isAborted = myConnector.IsAborted();
  checkMemory();
  return isAborted;
}

void ProgressIndicator::checkMemory()
{
  if (myMemoryLimit < 1 || myIsLowMemory)
    return;

  // The worker and the display sentry may ask at once: one of them claims
  // the period, the other returns, so the figures are read by one thread.
  const qint64 anElapsed = myTimer.elapsed();
  qint64 aNextCheck = myNextCheck.load();
  if (anElapsed < aNextCheck
      || !myNextCheck.compare_exchange_strong(aNextCheck, anElapsed + THE_MEMORY_CHECK_PERIOD_MS))
    return;

  QMutexLocker aLock(&myMemMutex);
  myMemInfo.Update();
  const Standard_Size aHeap = myMemInfo.ValueMiB(OSD_MemInfo::MemHeapUsage);
  if (aHeap == Standard_Size(-1))
    return;
  const int aHeapMiB = int(std::min(aHeap, Standard_Size(INT_MAX)));
  const int aThreshold = std::max(myMemoryLimit - THE_MEMORY_MARGIN_MIB, 0);
  if (aHeapMiB < aThreshold || myIsLowMemory.exchange(true))
    return;

  myConnector.Abort();
  const TCollection_AsciiString aText = TCollection_AsciiString("The system is running low on memory...\n")
                                      + "The operation has been aborted!\n" + "[" + aHeapMiB + " / " + aThreshold
                                      + " (" + myMemoryLimit + ")]\n" + myMemInfo.ToString();
  Message::DefaultMessenger()->Send(aText, Message_Fail);
}
