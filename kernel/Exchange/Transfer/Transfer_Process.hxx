#ifndef Transfer_Process_HeaderFile
#define Transfer_Process_HeaderFile

#include <Interface_CheckIterator.hxx>
#include <Message.hxx>
#include <Message_Msg.hxx>
#include <Message_ProgressIndicator.hxx>
#include <NCollection_IndexedDataMap.hxx>
#include <NCollection_IndexedMap.hxx>
#include <Standard_OutOfRange.hxx>
#include <Transfer_SimpleBinderOfTransient.hxx>
#include <Transfer_TransferFailure.hxx>
#include <Transfer_TransientListBinder.hxx>
#include <Transfer_VoidBinder.hxx>

//! A transfer process: the map from each start (an entity to translate)
//! to the binder of its result, the chain of actors that make results,
//! the roots (starts transferred at the top level), and the checks.
//!
//! Transferring a start asks the actors, in chain order, to recognise and
//! transfer it; the binder obtained is bound to the start. A start asked
//! for again gets the same binder (marked as used). While a start is being
//! transferred it is bound to a void binder in the state "running", so a
//! transfer that comes back to it (a loop) gets that binder, without
//! result, instead of recursing for ever.
//!
//! With the error handle on (the default), a Standard_Failure raised by an
//! actor is caught: the start gets a binder with the fail "Transfer stopped
//! by exception raising" and the state error, and the transfer goes on.
//!
//! TheStart: the kind of start; TheHasher: how starts are compared;
//! TheActor: the actor chain's class; TheIterator: the result iterator;
//! TheProcess: the concrete process class (handed to the actors).
template <class TheStart, class TheHasher, class TheActor, class TheIterator, class TheProcess>
class Transfer_Process : public Standard_Transient
{
public:
  typedef NCollection_IndexedDataMap<TheStart, quorvane::handle<Transfer_Binder>, TheHasher> MapType;

  //! Forgets every result, root and actor state; the actors stay.
  void Clear()
  {
    myMap.Clear();
    myRoots.Clear();
    myLevel = 0;
  }

  //! Drops the starts bound to binders without result and without
  //! message (left by aborted transfers); roots are kept.
  void Clean()
  {
    for (Standard_Integer i = myMap.Extent(); i >= 1; --i)
    {
      const quorvane::handle<Transfer_Binder>& aBinder = myMap.FindFromIndex(i);
      if (aBinder.IsNull()
          || (!aBinder->HasResult() && aBinder->NextResult().IsNull() && aBinder->Check()->NbFails() == 0
              && aBinder->Check()->NbWarnings() == 0 && !myRoots.Contains(i)))
        removeEntry(i);
    }
  }

  //! Prepares room for theNb starts.
  void Resize(const Standard_Integer theNb)
  {
    if (theNb > myMap.NbBuckets())
      myMap.ReSize(theNb);
  }

  //! Adds theActor to the chain (see Transfer_ActorOfProcess::SetNext); a
  //! null actor empties the chain.
  void SetActor(const quorvane::handle<TheActor>& theActor)
  {
    if (myActor == theActor)
      return;
    if (myActor.IsNull() || theActor.IsNull())
      myActor = theActor;
    else if (myActor->IsLast())
    {
      theActor->SetNext(myActor);
      myActor = theActor;
    }
    else
      myActor->SetNext(theActor);
  }
  quorvane::handle<TheActor> Actor() const { return myActor; }

  //! The binder bound to theStart, or null.
  quorvane::handle<Transfer_Binder> Find(const TheStart& theStart) const
  {
    const quorvane::handle<Transfer_Binder>* aBinder = myMap.Seek(theStart);
    return aBinder != nullptr ? *aBinder : quorvane::handle<Transfer_Binder>();
  }
  //! True when theStart is bound to a binder with a result.
  Standard_Boolean IsBound(const TheStart& theStart) const
  {
    const quorvane::handle<Transfer_Binder> aBinder = Find(theStart);
    return !aBinder.IsNull() && aBinder->HasResult();
  }
  //! True when the result of theStart was handed out again.
  Standard_Boolean IsAlreadyUsed(const TheStart& theStart) const
  {
    const quorvane::handle<Transfer_Binder> aBinder = Find(theStart);
    return !aBinder.IsNull() && aBinder->Status() == Transfer_StatusUsed;
  }

  //! Binds theBinder to theStart. A former binder without result gives
  //! way (its messages are kept); a former result is replaced (messages
  //! kept), unless it was already used: then Transfer_TransferFailure.
  void Bind(const TheStart& theStart, const quorvane::handle<Transfer_Binder>& theBinder)
  {
    bind(theStart, theBinder, Standard_False);
  }
  //! Binds theBinder to theStart, replacing a former binder even if used.
  void Rebind(const TheStart& theStart, const quorvane::handle<Transfer_Binder>& theBinder)
  {
    bind(theStart, theBinder, Standard_True);
  }
  //! Removes theStart from the process (the index of the last start may
  //! change); false when it was not bound.
  Standard_Boolean Unbind(const TheStart& theStart)
  {
    const Standard_Integer anIndex = myMap.FindIndex(theStart);
    if (anIndex == 0)
      return Standard_False;
    removeEntry(anIndex);
    return Standard_True;
  }
  //! The binder of theStart, made (void) when there is none.
  quorvane::handle<Transfer_Binder> FindElseBind(const TheStart& theStart)
  {
    quorvane::handle<Transfer_Binder> aBinder = Find(theStart);
    if (aBinder.IsNull())
    {
      aBinder = new Transfer_VoidBinder();
      myMap.Add(theStart, aBinder);
    }
    return aBinder;
  }

  void SetMessenger(const quorvane::handle<Message_Messenger>& theMessenger) { myMessenger = theMessenger; }
  //! The messenger of traces: the default one unless set.
  quorvane::handle<Message_Messenger> Messenger() const
  {
    return myMessenger.IsNull() ? Message::DefaultMessenger() : myMessenger;
  }
  //! 0: no trace; 1: errors; 2: every transfer; more: details.
  void SetTraceLevel(const Standard_Integer theLevel) { myTraceLevel = theLevel; }
  Standard_Integer TraceLevel() const { return myTraceLevel; }

  //! Messages about theStart, recorded in its binder (made void if needed).
  void SendFail(const TheStart& theStart, const Message_Msg& theMsg) { FindElseBind(theStart)->CCheck()->AddFail(theMsg); }
  void SendWarning(const TheStart& theStart, const Message_Msg& theMsg) { FindElseBind(theStart)->CCheck()->AddWarning(theMsg); }
  void SendMsg(const TheStart& theStart, const Message_Msg& theMsg) { FindElseBind(theStart)->CCheck()->SendMsg(theMsg); }
  void AddFail(const TheStart& theStart, const Standard_CString theMessage, const Standard_CString theOriginal = "")
  {
    FindElseBind(theStart)->AddFail(theMessage, theOriginal);
  }
  void AddFail(const TheStart& theStart, const Message_Msg& theMsg) { SendFail(theStart, theMsg); }
  //! A fail that also marks the transfer of theStart as ended in error.
  void AddError(const TheStart& theStart, const Standard_CString theMessage, const Standard_CString theOriginal = "")
  {
    const quorvane::handle<Transfer_Binder> aBinder = FindElseBind(theStart);
    aBinder->AddFail(theMessage, theOriginal);
    aBinder->SetStatusExec(Transfer_StatusError);
  }
  void AddWarning(const TheStart& theStart, const Standard_CString theMessage, const Standard_CString theOriginal = "")
  {
    FindElseBind(theStart)->AddWarning(theMessage, theOriginal);
  }
  void AddWarning(const TheStart& theStart, const Message_Msg& theMsg) { SendWarning(theStart, theMsg); }
  //! Turns the fails of theStart into warnings prefixed by thePrefix.
  void Mend(const TheStart& theStart, const Standard_CString thePrefix = "")
  {
    const quorvane::handle<Transfer_Binder> aBinder = Find(theStart);
    if (!aBinder.IsNull())
      aBinder->CCheck()->Mend(thePrefix);
  }
  //! The check of theStart (an empty one when it is not bound).
  quorvane::handle<Interface_Check> Check(const TheStart& theStart) const
  {
    const quorvane::handle<Transfer_Binder> aBinder = Find(theStart);
    return aBinder.IsNull() ? new Interface_Check() : aBinder->Check();
  }

  //! Binds theResult to theStart in a simple binder.
  void BindTransient(const TheStart& theStart, const quorvane::handle<Standard_Transient>& theResult)
  {
    if (theResult.IsNull())
      return;
    quorvane::handle<Transfer_SimpleBinderOfTransient> aBinder = new Transfer_SimpleBinderOfTransient();
    aBinder->SetResult(theResult);
    Bind(theStart, aBinder);
  }
  //! The transient result of theStart; a null handle when it has none.
  const quorvane::handle<Standard_Transient>& FindTransient(const TheStart& theStart) const
  {
    static const quorvane::handle<Standard_Transient> THE_NULL;
    const quorvane::handle<Transfer_Binder>* aBinder = myMap.Seek(theStart);
    const Transfer_SimpleBinderOfTransient* aSimple =
      aBinder != nullptr ? dynamic_cast<const Transfer_SimpleBinderOfTransient*>(aBinder->get()) : nullptr;
    return (aSimple != nullptr && aSimple->HasResult()) ? aSimple->Result() : THE_NULL;
  }
  //! Prepares theStart for several results: binds an empty list binder.
  void BindMultiple(const TheStart& theStart);
  //! Adds theResult to the list of results of theStart.
  void AddMultiple(const TheStart& theStart, const quorvane::handle<Standard_Transient>& theResult);
  //! The first transient result of theStart of theType (or derived).
  Standard_Boolean FindTypedTransient(const TheStart& theStart, const quorvane::handle<Standard_Type>& theType,
                                      quorvane::handle<Standard_Transient>& theResult) const
  {
    return GetTypedTransient(Find(theStart), theType, theResult);
  }
  //! The first transient result of theType in the chain of theBinder.
  Standard_Boolean GetTypedTransient(const quorvane::handle<Transfer_Binder>& theBinder,
                                     const quorvane::handle<Standard_Type>& theType,
                                     quorvane::handle<Standard_Transient>& theResult) const
  {
    return Transfer_SimpleBinderOfTransient::GetTypedResult(theBinder, theType, theResult);
  }

  Standard_Integer NbMapped() const { return myMap.Extent(); }
  //! Start theNum (1..NbMapped); Standard_OutOfRange outside.
  const TheStart& Mapped(const Standard_Integer theNum) const
  {
    if (theNum < 1 || theNum > myMap.Extent())
      throw Standard_OutOfRange("Transfer_Process::Mapped");
    return myMap.FindKey(theNum);
  }
  //! The index of theStart (0 when not mapped).
  Standard_Integer MapIndex(const TheStart& theStart) const { return myMap.FindIndex(theStart); }
  //! The binder of start theNum; Standard_OutOfRange outside.
  quorvane::handle<Transfer_Binder> MapItem(const Standard_Integer theNum) const
  {
    if (theNum < 1 || theNum > myMap.Extent())
      throw Standard_OutOfRange("Transfer_Process::MapItem");
    return myMap.FindFromIndex(theNum);
  }

  //! Declares theStart (which must be mapped) a root.
  void SetRoot(const TheStart& theStart)
  {
    const Standard_Integer anIndex = MapIndex(theStart);
    if (anIndex > 0)
      myRoots.Add(anIndex);
  }
  //! Whether starts transferred at the top level become roots by themselves.
  void SetRootManagement(const Standard_Boolean theToManage) { myRootManagement = theToManage; }
  Standard_Integer NbRoots() const { return myRoots.Extent(); }
  const TheStart& Root(const Standard_Integer theNum) const
  {
    if (theNum < 1 || theNum > myRoots.Extent())
      throw Standard_OutOfRange("Transfer_Process::Root");
    return myMap.FindKey(myRoots.FindKey(theNum));
  }
  quorvane::handle<Transfer_Binder> RootItem(const Standard_Integer theNum) const
  {
    if (theNum < 1 || theNum > myRoots.Extent())
      throw Standard_OutOfRange("Transfer_Process::RootItem");
    return myMap.FindFromIndex(myRoots.FindKey(theNum));
  }
  //! The rank of theStart among the roots (0 when it is not one).
  Standard_Integer RootIndex(const TheStart& theStart) const
  {
    const Standard_Integer anIndex = MapIndex(theStart);
    return anIndex == 0 ? 0 : myRoots.FindIndex(anIndex);
  }

  //! Depth of the transfer under way (0 outside any transfer).
  Standard_Integer NestingLevel() const { return myLevel; }
  void ResetNestingLevel() { myLevel = 0; }

  //! True when an actor of the chain recognises theStart.
  Standard_Boolean Recognize(const TheStart& theStart) const
  {
    for (quorvane::handle<TheActor> anActor = myActor; !anActor.IsNull(); anActor = anActor->Next())
    {
      if (anActor->Recognize(theStart))
        return Standard_True;
    }
    return Standard_False;
  }

  //! Transfers theStart (or gives its former binder) and returns the
  //! binder bound to it; null when no actor makes a result, or when the
  //! user asked to stop.
  quorvane::handle<Transfer_Binder> Transferring(const TheStart& theStart);
  //! Transferring, then whether a binder was obtained.
  Standard_Boolean Transfer(const TheStart& theStart) { return !Transferring(theStart).IsNull(); }

  void SetErrorHandle(const Standard_Boolean theToHandle) { myErrorHandle = theToHandle; }
  Standard_Boolean ErrorHandle() const { return myErrorHandle; }

  //! The progress indicator that actors and translators report to.
  void SetProgress(const quorvane::handle<Message_ProgressIndicator>& theProgress) { myProgress = theProgress; }
  const quorvane::handle<Message_ProgressIndicator>& GetProgress() const { return myProgress; }

  //! Sends a trace line about theStart and theBinder (what it became).
  void StartTrace(const quorvane::handle<Transfer_Binder>& theBinder, const TheStart& theStart,
                  const Standard_Integer theLevel, const Standard_Integer theMode) const
  {
    const quorvane::handle<Message_Messenger> aMsgr = Messenger();
    TCollection_AsciiString aHead("  [Level ");
    aHead += theLevel;
    aHead += "] ";
    aMsgr->Send(aHead, Message_Info, Standard_False);
    PrintTrace(theStart, aMsgr);
    if (!theBinder.IsNull())
    {
      aMsgr->Send(TCollection_AsciiString("  -> ") + (theBinder->HasResult() ? theBinder->ResultTypeName() : "(no result)"),
                  Message_Info, Standard_False);
      if (theMode > 0 && theBinder->Check()->HasFailed())
        aMsgr->Send(TCollection_AsciiString("  [") + theBinder->Check()->NbFails() + " fail(s)]", Message_Info,
                    Standard_False);
    }
    aMsgr->Send("", Message_Info);
  }
  //! Prints how theStart is named in traces; its type name by default.
  virtual void PrintTrace(const TheStart& theStart, const quorvane::handle<Message_Messenger>& theMessenger) const
  {
    if (!theStart.IsNull())
      theMessenger->Send(theStart->DynamicType()->Name(), Message_Info, Standard_False);
  }
  //! True when transfers are nested deeper than theLevel.
  Standard_Boolean IsLooping(const Standard_Integer theLevel) const { return myLevel > theLevel; }

  //! The binders of the roots (with their starts when theWithStarts).
  TheIterator RootResult(const Standard_Boolean theWithStarts = Standard_False) const
  {
    TheIterator anIter(theWithStarts);
    for (Standard_Integer i = 1; i <= myRoots.Extent(); ++i)
    {
      const Standard_Integer anIndex = myRoots.FindKey(i);
      anIter.Add(myMap.FindFromIndex(anIndex), myMap.FindKey(anIndex));
    }
    return anIter;
  }
  //! The binders of every start.
  TheIterator CompleteResult(const Standard_Boolean theWithStarts = Standard_False) const
  {
    TheIterator anIter(theWithStarts);
    for (Standard_Integer i = 1; i <= myMap.Extent(); ++i)
      anIter.Add(myMap.FindFromIndex(i), myMap.FindKey(i));
    return anIter;
  }
  //! The binders with fails or in an abnormal state (running, error, loop).
  TheIterator AbnormalResult() const
  {
    TheIterator anIter(Standard_True);
    for (Standard_Integer i = 1; i <= myMap.Extent(); ++i)
    {
      const quorvane::handle<Transfer_Binder>& aBinder = myMap.FindFromIndex(i);
      if (aBinder.IsNull())
        continue;
      if (isAbnormal(aBinder) || aBinder->Check()->HasFailed())
        anIter.Add(aBinder, myMap.FindKey(i));
    }
    return anIter;
  }

  //! The checks of every start: those with fails (theErrorsOnly) or with
  //! any message. A binder in an abnormal state counts as failed. Each
  //! check is numbered by CheckNum, or by its map index when that is 0.
  Interface_CheckIterator CheckList(const Standard_Boolean theErrorsOnly) const
  {
    Interface_CheckIterator aList;
    for (Standard_Integer i = 1; i <= myMap.Extent(); ++i)
      addCheck(aList, i, theErrorsOnly);
    return aList;
  }

  //! The same for the starts mapped from index theFirst to theLast (the
  //! starts a transfer added are those past the count before it).
  Interface_CheckIterator CheckList(const Standard_Integer theFirst, const Standard_Integer theLast,
                                    const Standard_Boolean theErrorsOnly) const
  {
    Interface_CheckIterator aList;
    for (Standard_Integer i = Max(theFirst, 1); i <= Min(theLast, myMap.Extent()); ++i)
      addCheck(aList, i, theErrorsOnly);
    return aList;
  }

  //! The results of theStart: itself for theLevel 0, else also what was
  //! bound while it was transferred (up to the next root).
  TheIterator ResultOne(const TheStart& theStart, const Standard_Integer theLevel,
                        const Standard_Boolean theWithStarts = Standard_False) const
  {
    TheIterator anIter(theWithStarts);
    Standard_Integer aFirst = 0, aLast = 0;
    rangeOf(theStart, theLevel, aFirst, aLast);
    for (Standard_Integer i = aFirst; i >= 1 && i <= aLast; ++i)
      anIter.Add(myMap.FindFromIndex(i), myMap.FindKey(i));
    return anIter;
  }
  //! The checks of the results ResultOne would give.
  Interface_CheckIterator CheckListOne(const TheStart& theStart, const Standard_Integer theLevel,
                                       const Standard_Boolean theErrorsOnly) const
  {
    Interface_CheckIterator aList;
    Standard_Integer aFirst = 0, aLast = 0;
    rangeOf(theStart, theLevel, aFirst, aLast);
    for (Standard_Integer i = aFirst; i >= 1 && i <= aLast; ++i)
      addCheck(aList, i, theErrorsOnly);
    return aList;
  }
  Standard_Boolean IsCheckListEmpty(const TheStart& theStart, const Standard_Integer theLevel,
                                    const Standard_Boolean theErrorsOnly) const
  {
    return CheckListOne(theStart, theLevel, theErrorsOnly).IsEmpty(theErrorsOnly);
  }
  //! Replaces the results ResultOne would give by void binders (their
  //! starts stay mapped, without result, ready to be transferred again).
  void RemoveResult(const TheStart& theStart, const Standard_Integer theLevel, const Standard_Boolean theToCompute = Standard_True)
  {
    (void)theToCompute;
    Standard_Integer aFirst = 0, aLast = 0;
    rangeOf(theStart, theLevel, aFirst, aLast);
    for (Standard_Integer i = aFirst; i >= 1 && i <= aLast; ++i)
      myMap.ChangeFromIndex(i) = new Transfer_VoidBinder();
  }

  //! The number a check of theStart is listed under (a model number); 0 by default.
  virtual Standard_Integer CheckNum(const TheStart& theStart) const
  {
    (void)theStart;
    return 0;
  }

protected:
  explicit Transfer_Process(const Standard_Integer theNb = 10000)
  : myMap(theNb > 0 ? theNb : 1),
    myTraceLevel(0),
    myLevel(0),
    myRootManagement(Standard_False),
    myErrorHandle(Standard_True)
  {
  }
  Transfer_Process(const quorvane::handle<Message_Messenger>& theMessenger, const Standard_Integer theNb = 10000)
  : Transfer_Process(theNb)
  {
    myMessenger = theMessenger;
  }

private:
  static Standard_Boolean isAbnormal(const quorvane::handle<Transfer_Binder>& theBinder)
  {
    const Transfer_StatusExec aStatus = theBinder->StatusExec();
    return aStatus != Transfer_StatusInitial && aStatus != Transfer_StatusDone;
  }

  void bind(const TheStart& theStart, const quorvane::handle<Transfer_Binder>& theBinder, const Standard_Boolean theToForce)
  {
    if (theBinder.IsNull())
      return;
    const Standard_Integer anIndex = myMap.FindIndex(theStart);
    if (anIndex == 0)
    {
      myMap.Add(theStart, theBinder);
      return;
    }
    quorvane::handle<Transfer_Binder>& aFormer = myMap.ChangeFromIndex(anIndex);
    if (aFormer == theBinder)
      return;
    if (!aFormer.IsNull())
    {
      if (!theToForce && aFormer->Status() == Transfer_StatusUsed)
        throw Transfer_TransferFailure("TransferProcess : Bind, already Bound");
      if (aFormer->IsKind(QRV_TYPE(Transfer_VoidBinder)))
        theBinder->Merge(aFormer);
      else
        theBinder->CCheck()->GetMessages(aFormer->Check());
    }
    aFormer = theBinder;
  }

  //! Removes entry theIndex; the last entry takes its index.
  void removeEntry(const Standard_Integer theIndex)
  {
    const Standard_Integer aLast = myMap.Extent();
    const Standard_Boolean wasRoot = myRoots.Contains(theIndex);
    const Standard_Boolean lastIsRoot = myRoots.Contains(aLast);
    myMap.RemoveFromIndex(theIndex);
    if (!wasRoot && (!lastIsRoot || aLast == theIndex))
      return;
    NCollection_IndexedMap<Standard_Integer> aRoots;
    for (Standard_Integer i = 1; i <= myRoots.Extent(); ++i)
    {
      const Standard_Integer aRoot = myRoots.FindKey(i);
      if (aRoot == theIndex)
        continue;
      aRoots.Add(aRoot == aLast ? theIndex : aRoot);
    }
    myRoots = aRoots;
  }

  void addCheck(Interface_CheckIterator& theList, const Standard_Integer theIndex, const Standard_Boolean theErrorsOnly) const
  {
    const quorvane::handle<Transfer_Binder>& aBinder = myMap.FindFromIndex(theIndex);
    if (aBinder.IsNull())
      return;
    const TheStart& aStart = myMap.FindKey(theIndex);
    quorvane::handle<Interface_Check> aCheck = new Interface_Check(aStart);
    aCheck->GetMessages(aBinder->Check());
    if (isAbnormal(aBinder) && !aCheck->HasFailed())
      aCheck->AddFail("Transfer in Abnormal Status (!= Initial or Done)");
    if (!aCheck->HasFailed() && (theErrorsOnly || !aCheck->HasWarnings()))
      return;
    Standard_Integer aNum = CheckNum(aStart);
    if (aNum == 0)
      aNum = theIndex;
    theList.Add(aCheck, aNum);
  }

  void rangeOf(const TheStart& theStart, const Standard_Integer theLevel,
               Standard_Integer& theFirst, Standard_Integer& theLast) const
  {
    theFirst = theLast = MapIndex(theStart);
    if (theFirst == 0 || theLevel == 0)
      return;
    theLast = myMap.Extent();
    for (Standard_Integer i = 1; i <= myRoots.Extent(); ++i)
    {
      const Standard_Integer aRoot = myRoots.FindKey(i);
      if (aRoot > theFirst && aRoot - 1 < theLast)
        theLast = aRoot - 1;
    }
  }

  quorvane::handle<Transfer_Binder> transferProduct(const TheStart& theStart)
  {
    ++myLevel;
    quorvane::handle<Transfer_Binder> aBinder;
    const quorvane::handle<TheProcess> aThis(static_cast<TheProcess*>(this));
    for (quorvane::handle<TheActor> anActor = myActor; !anActor.IsNull(); anActor = anActor->Next())
    {
      if (anActor->Recognize(theStart))
        aBinder = anActor->Transferring(theStart, aThis);
      if (!aBinder.IsNull())
        break;
    }
    if (myLevel > 0)
      --myLevel;
    return aBinder;
  }

private:
  MapType myMap;
  NCollection_IndexedMap<Standard_Integer> myRoots;
  quorvane::handle<TheActor> myActor;
  quorvane::handle<Message_Messenger> myMessenger;
  quorvane::handle<Message_ProgressIndicator> myProgress;
  Standard_Integer myTraceLevel;
  Standard_Integer myLevel;
  Standard_Boolean myRootManagement;
  Standard_Boolean myErrorHandle;
};

template <class TheStart, class TheHasher, class TheActor, class TheIterator, class TheProcess>
quorvane::handle<Transfer_Binder>
Transfer_Process<TheStart, TheHasher, TheActor, TheIterator, TheProcess>::Transferring(const TheStart& theStart)
{
  if (theStart.IsNull() || (!myProgress.IsNull() && myProgress->UserBreak()))
    return quorvane::handle<Transfer_Binder>();

  quorvane::handle<Transfer_Binder> aFormer = Find(theStart);
  if (!aFormer.IsNull())
  {
    if (aFormer->HasResult())
    {
      aFormer->SetAlreadyUsed();
      return aFormer;
    }
    switch (aFormer->StatusExec())
    {
      case Transfer_StatusInitial:
        break;
      case Transfer_StatusRun:
        // Asked again while its own transfer runs: a loop. The caller gets
        // the binder without result and goes on without it.
        aFormer->SetStatusExec(Transfer_StatusLoop);
        aFormer->AddFail("Transfer in dead Loop");
        return aFormer;
      default:
        // Done without result, failed, or looping: not tried again.
        return aFormer;
    }
  }
  else
  {
    aFormer = new Transfer_VoidBinder();
    myMap.Add(theStart, aFormer);
  }
  aFormer->SetStatusExec(Transfer_StatusRun);
  const quorvane::handle<Transfer_Binder> aPlaceholder = aFormer;

  const Standard_Integer anOldLevel = myLevel;
  quorvane::handle<Transfer_Binder> aBinder;
  if (myErrorHandle)
  {
    try
    {
      aBinder = transferProduct(theStart);
    }
    catch (const Standard_Failure& theFailure)
    {
      myLevel = anOldLevel;
      aBinder = new Transfer_VoidBinder();
      aBinder->AddFail("Transfer stopped by exception raising");
      aBinder->SetStatusExec(Transfer_StatusError);
      if (myTraceLevel > 0)
      {
        Messenger()->Send(TCollection_AsciiString("    *** Raised : ") + theFailure.GetMessageString(), Message_Info);
        StartTrace(aBinder, theStart, myLevel, 4);
      }
    }
  }
  else
  {
    try
    {
      aBinder = transferProduct(theStart);
    }
    catch (...)
    {
      myLevel = anOldLevel;
      aPlaceholder->SetStatusExec(Transfer_StatusError);
      throw;
    }
  }

  const Standard_Integer anIndex = MapIndex(theStart);
  quorvane::handle<Transfer_Binder> aBound = anIndex > 0 ? myMap.FindFromIndex(anIndex) : quorvane::handle<Transfer_Binder>();
  if (aBinder.IsNull())
  {
    if (aBound == aPlaceholder)
    {
      aPlaceholder->SetStatusExec(Transfer_StatusDone);
      const quorvane::handle<Interface_Check> aCheck = aPlaceholder->Check();
      if (aCheck->NbFails() == 0 && aCheck->NbWarnings() == 0 && aCheck->NbInfoMsgs() == 0)
        removeEntry(anIndex);
    }
    return quorvane::handle<Transfer_Binder>();
  }

  if (aBound.IsNull() || aBound == aPlaceholder || !aBound->HasResult())
  {
    // The actor did not bind a result itself: the binder it returned
    // takes the place, with the messages recorded meanwhile.
    if (!aBound.IsNull() && aBound != aBinder)
      aBinder->Merge(aBound);
    if (aBinder->StatusExec() == Transfer_StatusRun)
      aBinder->SetStatusExec(Transfer_StatusDone);
    if (anIndex > 0)
      myMap.ChangeFromIndex(anIndex) = aBinder;
    else
      myMap.Add(theStart, aBinder);
    aBound = aBinder;
  }
  else if (myTraceLevel > 1)
  {
    Messenger()->Send("    *** Transfer Result already Bound (not recomputed)", Message_Info);
  }

  if (myTraceLevel > 1)
    StartTrace(aBound, theStart, myLevel, 0);
  if (myRootManagement && myLevel == 0 && aBound->HasResult())
    SetRoot(theStart);
  return aBound;
}

template <class TheStart, class TheHasher, class TheActor, class TheIterator, class TheProcess>
void Transfer_Process<TheStart, TheHasher, TheActor, TheIterator, TheProcess>::BindMultiple(const TheStart& theStart)
{
  const quorvane::handle<Transfer_Binder> aBinder = Find(theStart);
  if (!aBinder.IsNull() && aBinder->IsKind(QRV_TYPE(Transfer_TransientListBinder)))
    return;
  if (!aBinder.IsNull() && !aBinder->IsKind(QRV_TYPE(Transfer_VoidBinder)))
    throw Transfer_TransferFailure("TransferProcess : BindMultiple, already bound with another result");
  Bind(theStart, new Transfer_TransientListBinder());
}

template <class TheStart, class TheHasher, class TheActor, class TheIterator, class TheProcess>
void Transfer_Process<TheStart, TheHasher, TheActor, TheIterator, TheProcess>::AddMultiple(
  const TheStart& theStart, const quorvane::handle<Standard_Transient>& theResult)
{
  quorvane::handle<Transfer_TransientListBinder> aList =
    quorvane::handle<Transfer_TransientListBinder>::DownCast(Find(theStart));
  if (aList.IsNull())
  {
    BindMultiple(theStart);
    aList = quorvane::handle<Transfer_TransientListBinder>::DownCast(Find(theStart));
  }
  aList->AddResult(theResult);
}

#endif
