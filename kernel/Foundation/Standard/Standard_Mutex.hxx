#ifndef Standard_Mutex_HeaderFile
#define Standard_Mutex_HeaderFile

#include <Standard_ErrorHandler.hxx>

#include <atomic>
#include <mutex>

//! A recursive mutex: the thread that holds it may lock it again, and must
//! unlock it as many times. Prefer the Sentry, which also releases the lock
//! when an exception leaves its scope.
//!
//! While held, the mutex is registered with the innermost
//! Standard_ErrorHandler of the locking thread, so that a failure leaving
//! that handler's block between a bare Lock() and Unlock() still releases it.
class Standard_Mutex : public Standard_ErrorHandler::Callback
{
public:
  //! Locks a mutex for the lifetime of the sentry; a null mutex is allowed
  //! and makes the sentry do nothing.
  class Sentry
  {
  public:
    explicit Sentry(Standard_Mutex& theMutex) : myMutex(&theMutex) { myMutex->Lock(); }
    explicit Sentry(Standard_Mutex* theMutex) : myMutex(theMutex)
    {
      if (myMutex != nullptr)
        myMutex->Lock();
    }
    ~Sentry()
    {
      if (myMutex != nullptr)
        myMutex->Unlock();
    }

    Sentry(const Sentry&) = delete;
    Sentry& operator=(const Sentry&) = delete;

  private:
    Standard_Mutex* myMutex;
  };

  Standard_Mutex() : myLockCount(0) {}
  Standard_Mutex(const Standard_Mutex&) = delete;
  Standard_Mutex& operator=(const Standard_Mutex&) = delete;
  ~Standard_Mutex() override {}

  void Lock()
  {
    myMutex.lock();
    onLocked();
  }

  //! Locks when the mutex is free or already held by this thread; false otherwise.
  Standard_Boolean TryLock()
  {
    if (!myMutex.try_lock())
      return Standard_False;
    onLocked();
    return Standard_True;
  }

  //! Releases one level. Does nothing when the lock was already released by
  //! the ending of the handler it was registered with.
  void Unlock()
  {
    if (myLockCount <= 0)
      return;
    if (--myLockCount == 0)
      UnregisterCallback();
    myMutex.unlock();
  }

protected:
  //! The handler the lock was registered with is ending: release every level.
  void DestroyCallback() override
  {
    while (myLockCount > 0)
    {
      --myLockCount;
      myMutex.unlock();
    }
  }

private:
  // Only the owning thread changes the count, while it holds the lock.
  void onLocked()
  {
    if (myLockCount++ == 0)
      RegisterCallback();
  }

private:
  std::recursive_mutex myMutex;
  std::atomic<int>     myLockCount;
};

#endif
