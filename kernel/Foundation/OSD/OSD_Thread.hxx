#ifndef OSD_Thread_HeaderFile
#define OSD_Thread_HeaderFile

#include <OSD_ThreadFunction.hxx>

#include <pthread.h>

//! A system thread running an OSD_ThreadFunction.
//! The object is not copyable; destroying it while the thread runs detaches
//! the thread (it goes on to its end).
class OSD_Thread
{
public:
  Standard_EXPORT OSD_Thread();
  Standard_EXPORT explicit OSD_Thread(const OSD_ThreadFunction& theFunction);
  Standard_EXPORT ~OSD_Thread();

  OSD_Thread(const OSD_Thread&) = delete;
  OSD_Thread& operator=(const OSD_Thread&) = delete;

  //! Sets the function for the next Run(); no effect on a running thread.
  void SetFunction(const OSD_ThreadFunction& theFunction) { myFunc = theFunction; }

  //! Sets the priority of the thread (nice-like value, -20..19, for the
  //! normal scheduler only). Taken at Run() when not yet started.
  Standard_EXPORT void SetPriority(const Standard_Integer thePriority);

  //! Starts the function in a new thread with theData. theStackSize (bytes,
  //! 0 for the system default) sets the stack size. Returns false when no
  //! function is set, a thread is already attached, or the system refuses.
  Standard_EXPORT Standard_Boolean Run(const Standard_Address theData = nullptr,
                                       const Standard_Integer theStackSize = 0);

  //! Lets the thread run on its own; Wait() is then impossible.
  Standard_EXPORT void Detach();

  //! Waits for the end of the thread. False when no thread is attached.
  Standard_Boolean Wait()
  {
    Standard_Address aRes = nullptr;
    return Wait(aRes);
  }
  //! Waits for the end of the thread and gives its function's result.
  Standard_EXPORT Standard_Boolean Wait(Standard_Address& theResult);
  //! Waits at most theTimeMs milliseconds. False on time-out (the thread
  //! stays attached) or when no thread is attached.
  Standard_EXPORT Standard_Boolean Wait(const Standard_Integer theTimeMs, Standard_Address& theResult);

  //! Identifier of the attached thread, 0 when none.
  Standard_ThreadId GetId() const { return myThreadId; }

  //! Identifier of the calling thread.
  Standard_EXPORT static Standard_ThreadId Current();

private:
  struct StartData;
  static void* runThread(void* theStartData);

private:
  OSD_ThreadFunction myFunc;
  pthread_t          myThread;
  Standard_ThreadId  myThreadId;
  Standard_Integer   myPriority;
  Standard_Boolean   myIsAttached;
};

#endif
