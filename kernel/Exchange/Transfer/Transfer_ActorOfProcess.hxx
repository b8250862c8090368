#ifndef Transfer_ActorOfProcess_HeaderFile
#define Transfer_ActorOfProcess_HeaderFile

#include <Transfer_SimpleBinderOfTransient.hxx>

//! Common part of the actors of a transfer process: the process asks its
//! actors in turn whether they recognise a start and lets the first that
//! gives a binder make the result. Actors form a chain (Next); an actor
//! marked last stays at the end of the chain when others are added.
//!
//! TheStart is the kind of start, TheProcess the process class and
//! TheActor the concrete actor base (the type of the chain).
template <class TheStart, class TheProcess, class TheActor>
class Transfer_ActorOfProcess : public Standard_Transient
{
public:
  //! True when this actor can transfer theStart; true by default.
  virtual Standard_Boolean Recognize(const TheStart& theStart)
  {
    (void)theStart;
    return Standard_True;
  }

  //! Transfers theStart within theProcess; a null binder means no result.
  //! Nothing by default.
  virtual quorvane::handle<Transfer_Binder> Transferring(const TheStart& theStart,
                                                         const quorvane::handle<TheProcess>& theProcess)
  {
    (void)theStart;
    (void)theProcess;
    return NullResult();
  }

  //! A binder holding theResult, or the null result for a null object.
  quorvane::handle<Transfer_Binder> TransientResult(const quorvane::handle<Standard_Transient>& theResult) const
  {
    if (theResult.IsNull())
      return NullResult();
    quorvane::handle<Transfer_SimpleBinderOfTransient> aBinder = new Transfer_SimpleBinderOfTransient();
    aBinder->SetResult(theResult);
    return aBinder;
  }

  //! The binder that stands for "no result": a null handle.
  quorvane::handle<Transfer_Binder> NullResult() const { return quorvane::handle<Transfer_Binder>(); }

  void SetLast(const Standard_Boolean theMode = Standard_True) { myIsLast = theMode; }
  Standard_Boolean IsLast() const { return myIsLast; }

  //! Adds theNext to the chain: after this actor's followers, or just
  //! before the first follower marked last. An actor already in the chain
  //! is not added again.
  void SetNext(const quorvane::handle<TheActor>& theNext)
  {
    if (theNext.IsNull() || theNext.get() == this)
      return;
    for (const TheActor* anActor = myNext.get(); anActor != nullptr; anActor = anActor->Next().get())
    {
      if (anActor == theNext.get())
        return;
    }
    if (myNext.IsNull())
      myNext = theNext;
    else if (myNext->IsLast())
    {
      theNext->SetNext(myNext);
      myNext = theNext;
    }
    else
      myNext->SetNext(theNext);
  }
  const quorvane::handle<TheActor>& Next() const { return myNext; }

protected:
  Transfer_ActorOfProcess() : myIsLast(Standard_False) {}

private:
  quorvane::handle<TheActor> myNext;
  Standard_Boolean myIsLast;
};

#endif
