#ifndef Standard_ErrorHandler_HeaderFile
#define Standard_ErrorHandler_HeaderFile

#include <Standard_Failure.hxx>
#include <Standard_Handle.hxx>

//! Marks a block guarded against kernel failures, in the kernel's usual form:
//!
//!   try
//!   {
//!     QRV_CATCH_SIGNALS
//!     ... work ...
//!   }
//!   catch (const Standard_Failure& theFailure) { ... }
//!
//! Only C++ exceptions are caught, by the surrounding try block. A fault
//! signal (access violation, floating-point trap) is never turned into an
//! exception: memory may be corrupt at that point and unwinding out of a
//! signal handler is undefined, so the process-wide handler installed by
//! OSD::SetSignal reports the fault and ends the process instead.
//!
//! The handlers of a thread form a stack; IsInTryBlock() tells whether the
//! calling thread is inside one. Callbacks (such as held locks) may register
//! with the innermost handler for the time they are active.
class Standard_ErrorHandler
{
public:
  //! An object that registers with the current handler while it holds a
  //! resource. Releasing the resource on an exception is the object's own
  //! destructor's job; registration only records the nesting.
  class Callback
  {
  public:
    //! Links this callback to the innermost handler of the thread (if any).
    void RegisterCallback();
    //! Unlinks this callback; harmless when it is not registered.
    void UnregisterCallback();

  protected:
    Callback() : myHandler(nullptr), myPrev(nullptr), myNext(nullptr) {}
    Callback(const Callback&) = delete;
    Callback& operator=(const Callback&) = delete;
    virtual ~Callback() { UnregisterCallback(); }
    //! Called when the handler the callback is registered with ends.
    virtual void DestroyCallback() {}

  private:
    friend class Standard_ErrorHandler;
    Standard_ErrorHandler* myHandler;
    Callback*              myPrev;
    Callback*              myNext;
  };

  Standard_ErrorHandler();
  ~Standard_ErrorHandler();

  Standard_ErrorHandler(const Standard_ErrorHandler&) = delete;
  Standard_ErrorHandler& operator=(const Standard_ErrorHandler&) = delete;

  //! Leaves the handler stack early (the destructor does it otherwise).
  void Unlink();

  //! True when the calling thread is inside at least one handler's block.
  static Standard_Boolean IsInTryBlock();
  //! The innermost handler of the calling thread, null if none.
  static Standard_ErrorHandler* Current();

private:
  Standard_ErrorHandler* myPrevious;
  Callback*              myCallbacks;
  bool                   myIsLinked;
};

//! Opens a guarded scope inside a try block (see Standard_ErrorHandler).
#define QRV_CATCH_SIGNALS Standard_ErrorHandler aQrvErrorHandler_;

#endif
