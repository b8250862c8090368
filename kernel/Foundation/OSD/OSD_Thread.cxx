#include <OSD_Thread.hxx>

#include <cerrno>
#include <ctime>
#include <exception>
#include <iostream>
#include <new>

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

struct OSD_Thread::StartData
{
  OSD_ThreadFunction Function;
  Standard_Address   Data;
  Standard_Integer   Priority;
  Standard_Boolean   ToSetPriority;
};

namespace
{
  void applyPriority(const Standard_Integer thePriority)
  {
    // With the normal scheduler the per-thread nice value is the only priority.
    const int aNice = thePriority < -20 ? -20 : (thePriority > 19 ? 19 : thePriority);
    ::setpriority(PRIO_PROCESS, (id_t)::syscall(SYS_gettid), aNice);
  }
}

OSD_Thread::OSD_Thread()
: myFunc(nullptr),
  myThread(),
  myThreadId(0),
  myPriority(0),
  myIsAttached(Standard_False)
{
}

OSD_Thread::OSD_Thread(const OSD_ThreadFunction& theFunction)
: OSD_Thread()
{
  myFunc = theFunction;
}

OSD_Thread::~OSD_Thread()
{
  Detach();
}

void* OSD_Thread::runThread(void* theStartData)
{
  StartData aStart = *static_cast<StartData*>(theStartData);
  delete static_cast<StartData*>(theStartData);
  if (aStart.ToSetPriority)
    applyPriority(aStart.Priority);
  // An exception must not leave a thread function (that would end the
  // process); report it and give a null result.
  try
  {
    return aStart.Function(aStart.Data);
  }
  catch (const std::exception& theError)
  {
    std::cerr << "OSD_Thread: the thread function ended with an exception: " << theError.what() << std::endl;
  }
  catch (...)
  {
    std::cerr << "OSD_Thread: the thread function ended with an unknown exception" << std::endl;
  }
  return nullptr;
}

void OSD_Thread::SetPriority(const Standard_Integer thePriority)
{
  myPriority = thePriority;
  if (!myIsAttached)
    return;
  // A running thread's nice value is set through its kernel thread id, which
  // only the thread itself knows; a change after Run() applies to the caller
  // when it is that thread, else it waits for the next Run().
  if (pthread_equal(pthread_self(), myThread))
    applyPriority(thePriority);
}

Standard_Boolean OSD_Thread::Run(const Standard_Address theData, const Standard_Integer theStackSize)
{
  if (myFunc == nullptr || myIsAttached)
    return Standard_False;

  StartData* aStart = new (std::nothrow) StartData{ myFunc, theData, myPriority, myPriority != 0 };
  if (aStart == nullptr)
    return Standard_False;

  pthread_attr_t anAttr;
  ::pthread_attr_init(&anAttr);
  if (theStackSize > 0)
  {
    size_t aSize = size_t(theStackSize);
    if (aSize < size_t(PTHREAD_STACK_MIN))
      aSize = size_t(PTHREAD_STACK_MIN);
    ::pthread_attr_setstacksize(&anAttr, aSize);
  }
  const int aRes = ::pthread_create(&myThread, &anAttr, &OSD_Thread::runThread, aStart);
  ::pthread_attr_destroy(&anAttr);
  if (aRes != 0)
  {
    delete aStart;
    return Standard_False;
  }
  myIsAttached = Standard_True;
  myThreadId = Standard_ThreadId(myThread);
  return Standard_True;
}

void OSD_Thread::Detach()
{
  if (!myIsAttached)
    return;
  ::pthread_detach(myThread);
  myIsAttached = Standard_False;
  myThreadId = 0;
}

Standard_Boolean OSD_Thread::Wait(Standard_Address& theResult)
{
  theResult = nullptr;
  if (!myIsAttached)
    return Standard_False;
  if (::pthread_join(myThread, &theResult) != 0)
    return Standard_False;
  myIsAttached = Standard_False;
  myThreadId = 0;
  return Standard_True;
}

Standard_Boolean OSD_Thread::Wait(const Standard_Integer theTimeMs, Standard_Address& theResult)
{
  theResult = nullptr;
  if (!myIsAttached)
    return Standard_False;
  struct timespec aDeadline;
  ::clock_gettime(CLOCK_REALTIME, &aDeadline);
  const long long aMs = theTimeMs > 0 ? theTimeMs : 0;
  aDeadline.tv_sec += time_t(aMs / 1000);
  aDeadline.tv_nsec += long(aMs % 1000) * 1000000L;
  if (aDeadline.tv_nsec >= 1000000000L)
  {
    aDeadline.tv_nsec -= 1000000000L;
    ++aDeadline.tv_sec;
  }
  if (::pthread_timedjoin_np(myThread, &theResult, &aDeadline) != 0)
    return Standard_False;
  myIsAttached = Standard_False;
  myThreadId = 0;
  return Standard_True;
}

Standard_ThreadId OSD_Thread::Current()
{
  return Standard_ThreadId(pthread_self());
}
