#ifndef Standard_Condition_HeaderFile
#define Standard_Condition_HeaderFile

#include <Standard_TypeDef.hxx>

#include <condition_variable>
#include <mutex>

//! An event that stays signalled once set until it is reset (manual reset):
//! every waiter returns while it is set.
class Standard_Condition
{
public:
  explicit Standard_Condition(const Standard_Boolean theIsSet = Standard_False) : myIsSet(theIsSet) {}
  Standard_Condition(const Standard_Condition&) = delete;
  Standard_Condition& operator=(const Standard_Condition&) = delete;

  //! Signals the event and wakes every waiter.
  void Set()
  {
    {
      std::lock_guard<std::mutex> aLock(myMutex);
      myIsSet = true;
    }
    myCondition.notify_all();
  }

  //! Returns the event to the unsignalled state.
  void Reset()
  {
    std::lock_guard<std::mutex> aLock(myMutex);
    myIsSet = false;
  }

  //! Waits until the event is signalled.
  void Wait()
  {
    std::unique_lock<std::mutex> aLock(myMutex);
    myCondition.wait(aLock, [this]() { return myIsSet; });
  }

  //! Waits at most theTimeMilliseconds; true when the event was signalled.
  Standard_Boolean Wait(const Standard_Integer theTimeMilliseconds)
  {
    std::unique_lock<std::mutex> aLock(myMutex);
    return myCondition.wait_for(aLock,
                                std::chrono::milliseconds(theTimeMilliseconds > 0 ? theTimeMilliseconds : 0),
                                [this]() { return myIsSet; });
  }

  //! The current state, without waiting.
  Standard_Boolean Check()
  {
    std::lock_guard<std::mutex> aLock(myMutex);
    return myIsSet;
  }

  //! The current state, then resets the event.
  Standard_Boolean CheckReset()
  {
    std::lock_guard<std::mutex> aLock(myMutex);
    const bool wasSet = myIsSet;
    myIsSet = false;
    return wasSet;
  }

private:
  std::mutex              myMutex;
  std::condition_variable myCondition;
  bool                    myIsSet;
};

#endif
