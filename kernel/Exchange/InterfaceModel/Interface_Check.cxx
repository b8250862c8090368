#include <Interface_Check.hxx>

#include <Message.hxx>
#include <Message_Msg.hxx>
#include <Standard_OutOfRange.hxx>

namespace
{
  quorvane::handle<TCollection_HAsciiString> text(const Standard_CString theText)
  {
    return new TCollection_HAsciiString(theText != nullptr ? theText : "");
  }

  bool isEmpty(const quorvane::handle<TCollection_HAsciiString>& theText)
  {
    return theText.IsNull() || theText->IsEmpty();
  }

  bool matches(const TCollection_AsciiString& theText, const TCollection_AsciiString& theWhat,
               const Standard_Integer theIncl)
  {
    if (theIncl == 0)
      return theText.IsEqual(theWhat);
    if (theIncl > 0)
      return theText.Search(theWhat) > 0;
    return theWhat.Search(theText) > 0;
  }
}

void Interface_Check::add(Texts& theFinals, Texts& theOriginals,
                          const quorvane::handle<TCollection_HAsciiString>& theMessage,
                          const quorvane::handle<TCollection_HAsciiString>& theOriginal)
{
  if (isEmpty(theMessage))
    return;
  theFinals.Append(theMessage);
  theOriginals.Append(isEmpty(theOriginal) ? theMessage : theOriginal);
}

const quorvane::handle<TCollection_HAsciiString>& Interface_Check::item(const Texts& theFinals,
                                                                        const Texts& theOriginals,
                                                                        const Standard_Integer theNum,
                                                                        const Standard_Boolean theFinal,
                                                                        const char* theWhat)
{
  if (theNum < 1 || theNum > theFinals.Length())
    throw Standard_OutOfRange(theWhat);
  return theFinal ? theFinals.Value(theNum) : theOriginals.Value(theNum);
}

quorvane::handle<TColStd_HSequenceOfHAsciiString> Interface_Check::list(const Texts& theFinals,
                                                                        const Texts& theOriginals,
                                                                        const Standard_Boolean theFinal)
{
  quorvane::handle<TColStd_HSequenceOfHAsciiString> aList = new TColStd_HSequenceOfHAsciiString();
  const Texts& aTexts = theFinal ? theFinals : theOriginals;
  for (Standard_Integer i = 1; i <= aTexts.Length(); ++i)
    aList->Append(aTexts.Value(i));
  return aList;
}

void Interface_Check::AddFail(const Standard_CString theMessage, const Standard_CString theOriginal)
{
  if (theMessage == nullptr || theMessage[0] == '\0')
    return;
  add(myFails, myFailOrigs, text(theMessage), text(theOriginal));
}

void Interface_Check::AddFail(const quorvane::handle<TCollection_HAsciiString>& theMessage)
{
  add(myFails, myFailOrigs, theMessage, theMessage);
}

void Interface_Check::AddFail(const quorvane::handle<TCollection_HAsciiString>& theMessage,
                              const quorvane::handle<TCollection_HAsciiString>& theOriginal)
{
  add(myFails, myFailOrigs, theMessage, theOriginal);
}

void Interface_Check::AddFail(const Message_Msg& theMessage)
{
  add(myFails, myFailOrigs, new TCollection_HAsciiString(theMessage.Value()),
      new TCollection_HAsciiString(theMessage.Original()));
}

const quorvane::handle<TCollection_HAsciiString>& Interface_Check::Fail(const Standard_Integer theNum,
                                                                        const Standard_Boolean theFinal) const
{
  return item(myFails, myFailOrigs, theNum, theFinal, "Interface_Check::Fail");
}

quorvane::handle<TColStd_HSequenceOfHAsciiString> Interface_Check::Fails(const Standard_Boolean theFinal) const
{
  return list(myFails, myFailOrigs, theFinal);
}

void Interface_Check::AddWarning(const Standard_CString theMessage, const Standard_CString theOriginal)
{
  if (theMessage == nullptr || theMessage[0] == '\0')
    return;
  add(myWarnings, myWarningOrigs, text(theMessage), text(theOriginal));
}

void Interface_Check::AddWarning(const quorvane::handle<TCollection_HAsciiString>& theMessage,
                                 const quorvane::handle<TCollection_HAsciiString>& theOriginal)
{
  add(myWarnings, myWarningOrigs, theMessage, theOriginal);
}

void Interface_Check::AddWarning(const Message_Msg& theMessage)
{
  add(myWarnings, myWarningOrigs, new TCollection_HAsciiString(theMessage.Value()),
      new TCollection_HAsciiString(theMessage.Original()));
}

const quorvane::handle<TCollection_HAsciiString>& Interface_Check::Warning(const Standard_Integer theNum,
                                                                           const Standard_Boolean theFinal) const
{
  return item(myWarnings, myWarningOrigs, theNum, theFinal, "Interface_Check::Warning");
}

quorvane::handle<TColStd_HSequenceOfHAsciiString> Interface_Check::Warnings(const Standard_Boolean theFinal) const
{
  return list(myWarnings, myWarningOrigs, theFinal);
}

void Interface_Check::SendMsg(const Message_Msg& theMessage)
{
  add(myInfos, myInfoOrigs, new TCollection_HAsciiString(theMessage.Value()),
      new TCollection_HAsciiString(theMessage.Original()));
}

void Interface_Check::AddInfoMsg(const Standard_CString theMessage, const Standard_CString theOriginal)
{
  if (theMessage == nullptr || theMessage[0] == '\0')
    return;
  add(myInfos, myInfoOrigs, text(theMessage), text(theOriginal));
}

const quorvane::handle<TCollection_HAsciiString>& Interface_Check::InfoMsg(const Standard_Integer theNum,
                                                                           const Standard_Boolean theFinal) const
{
  return item(myInfos, myInfoOrigs, theNum, theFinal, "Interface_Check::InfoMsg");
}

quorvane::handle<TColStd_HSequenceOfHAsciiString> Interface_Check::InfoMsgs(const Standard_Boolean theFinal) const
{
  return list(myInfos, myInfoOrigs, theFinal);
}

Interface_CheckStatus Interface_Check::Status() const
{
  if (HasFailed())
    return Interface_CheckFail;
  if (HasWarnings())
    return Interface_CheckWarning;
  return Interface_CheckOK;
}

Standard_Boolean Interface_Check::Complies(const Interface_CheckStatus theStatus) const
{
  switch (theStatus)
  {
    case Interface_CheckOK:      return !HasFailed() && !HasWarnings();
    case Interface_CheckWarning: return !HasFailed() && HasWarnings();
    case Interface_CheckFail:    return HasFailed();
    case Interface_CheckAny:     return Standard_True;
    case Interface_CheckMessage: return HasFailed() || HasWarnings();
    case Interface_CheckNoFail:  return !HasFailed();
  }
  return Standard_False;
}

Standard_Boolean Interface_Check::Complies(const quorvane::handle<TCollection_HAsciiString>& theMessage,
                                           const Standard_Integer theIncl,
                                           const Interface_CheckStatus theStatus) const
{
  if (theMessage.IsNull())
    return Standard_False;
  const bool toFails = theStatus != Interface_CheckWarning;
  const bool toWarnings = theStatus != Interface_CheckFail;
  for (Standard_Integer i = 1; toFails && i <= myFails.Length(); ++i)
  {
    if (matches(myFails.Value(i)->String(), theMessage->String(), theIncl))
      return Standard_True;
  }
  for (Standard_Integer i = 1; toWarnings && i <= myWarnings.Length(); ++i)
  {
    if (matches(myWarnings.Value(i)->String(), theMessage->String(), theIncl))
      return Standard_True;
  }
  return Standard_False;
}

void Interface_Check::Clear()
{
  ClearFails();
  ClearWarnings();
  ClearInfoMsgs();
}

void Interface_Check::ClearFails()
{
  myFails.Clear();
  myFailOrigs.Clear();
}

void Interface_Check::ClearWarnings()
{
  myWarnings.Clear();
  myWarningOrigs.Clear();
}

void Interface_Check::ClearInfoMsgs()
{
  myInfos.Clear();
  myInfoOrigs.Clear();
}

Standard_Boolean Interface_Check::Remove(const quorvane::handle<TCollection_HAsciiString>& theMessage,
                                         const Standard_Integer theIncl,
                                         const Interface_CheckStatus theStatus)
{
  if (theMessage.IsNull())
    return Standard_False;
  Standard_Boolean isRemoved = Standard_False;
  auto removeFrom = [&](Texts& theFinals, Texts& theOriginals) {
    for (Standard_Integer i = theFinals.Length(); i >= 1; --i)
    {
      if (matches(theFinals.Value(i)->String(), theMessage->String(), theIncl))
      {
        theFinals.Remove(i);
        theOriginals.Remove(i);
        isRemoved = Standard_True;
      }
    }
  };
  if (theStatus != Interface_CheckWarning)
    removeFrom(myFails, myFailOrigs);
  if (theStatus != Interface_CheckFail)
    removeFrom(myWarnings, myWarningOrigs);
  return isRemoved;
}

Standard_Boolean Interface_Check::Mend(const Standard_CString thePrefix, const Standard_Integer theNum)
{
  if (theNum < 0 || theNum > myFails.Length() || myFails.IsEmpty())
    return Standard_False;
  const TCollection_AsciiString aPrefix(thePrefix != nullptr ? thePrefix : "");
  const Standard_Integer aFirst = theNum == 0 ? 1 : theNum;
  const Standard_Integer aLast = theNum == 0 ? myFails.Length() : theNum;
  for (Standard_Integer i = aFirst; i <= aLast; ++i)
  {
    add(myWarnings, myWarningOrigs, new TCollection_HAsciiString(aPrefix + myFails.Value(i)->String()),
        new TCollection_HAsciiString(aPrefix + myFailOrigs.Value(i)->String()));
  }
  for (Standard_Integer i = aLast; i >= aFirst; --i)
  {
    myFails.Remove(i);
    myFailOrigs.Remove(i);
  }
  return Standard_True;
}

void Interface_Check::GetMessages(const quorvane::handle<Interface_Check>& theOther)
{
  if (theOther.IsNull() || theOther.get() == this)
    return;
  for (Standard_Integer i = 1; i <= theOther->NbFails(); ++i)
    add(myFails, myFailOrigs, theOther->myFails.Value(i), theOther->myFailOrigs.Value(i));
  for (Standard_Integer i = 1; i <= theOther->NbWarnings(); ++i)
    add(myWarnings, myWarningOrigs, theOther->myWarnings.Value(i), theOther->myWarningOrigs.Value(i));
  for (Standard_Integer i = 1; i <= theOther->NbInfoMsgs(); ++i)
    add(myInfos, myInfoOrigs, theOther->myInfos.Value(i), theOther->myInfoOrigs.Value(i));
  GetEntity(theOther->Entity());
}

void Interface_Check::GetAsWarning(const quorvane::handle<Interface_Check>& theOther,
                                   const Standard_Boolean theFailsOnly)
{
  if (theOther.IsNull() || theOther.get() == this)
    return;
  for (Standard_Integer i = 1; i <= theOther->NbFails(); ++i)
    add(myWarnings, myWarningOrigs, theOther->myFails.Value(i), theOther->myFailOrigs.Value(i));
  for (Standard_Integer i = 1; !theFailsOnly && i <= theOther->NbWarnings(); ++i)
    add(myWarnings, myWarningOrigs, theOther->myWarnings.Value(i), theOther->myWarningOrigs.Value(i));
  GetEntity(theOther->Entity());
}

TColStd_SequenceOfHAsciiString Interface_Check::printLines(const Standard_Integer theLevel,
                                                           const Standard_Integer theFinal) const
{
  TColStd_SequenceOfHAsciiString aLines;
  auto printKind = [&](const char* theHead, const Texts& theFinals, const Texts& theOriginals) {
    for (Standard_Integer i = 1; i <= theFinals.Length(); ++i)
    {
      const TCollection_AsciiString& aFinal = theFinals.Value(i)->String();
      const TCollection_AsciiString& anOrig = theOriginals.Value(i)->String();
      TCollection_AsciiString aLine(theHead);
      aLine += theFinal == 0 ? anOrig : aFinal;
      if (theFinal > 1 && !anOrig.IsEqual(aFinal))
        aLine += TCollection_AsciiString("  [") + anOrig + "]";
      aLines.Append(new TCollection_HAsciiString(aLine));
    }
  };
  if (theLevel >= 1)
    printKind("Fail    : ", myFails, myFailOrigs);
  if (theLevel >= 2)
    printKind("Warning : ", myWarnings, myWarningOrigs);
  if (theLevel >= 3)
    printKind("Info    : ", myInfos, myInfoOrigs);
  return aLines;
}

void Interface_Check::Print(Standard_OStream& theStream, const Standard_Integer theLevel,
                            const Standard_Integer theFinal) const
{
  const TColStd_SequenceOfHAsciiString aLines = printLines(theLevel, theFinal);
  for (Standard_Integer i = 1; i <= aLines.Length(); ++i)
    theStream << aLines.Value(i)->ToCString() << "\n";
}

void Interface_Check::Print(const quorvane::handle<Message_Messenger>& theMessenger,
                            const Standard_Integer theLevel, const Standard_Integer theFinal) const
{
  if (theMessenger.IsNull())
    return;
  const TColStd_SequenceOfHAsciiString aLines = printLines(theLevel, theFinal);
  for (Standard_Integer i = 1; i <= aLines.Length(); ++i)
    theMessenger->Send(aLines.Value(i)->String(), Message_Info);
}

void Interface_Check::Trace(const Standard_Integer theLevel, const Standard_Integer theFinal) const
{
  Print(Message::DefaultMessenger(), theLevel < 0 ? 2 : theLevel, theFinal);
}
