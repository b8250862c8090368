#include <Message_Algorithm.hxx>

#include <Message.hxx>
#include <Message_Msg.hxx>
#include <Message_MsgFile.hxx>
#include <TCollection_ExtendedString.hxx>

#include <algorithm>

Message_Algorithm::Message_Algorithm()
: myMessenger(Message::DefaultMessenger())
{
}

void Message_Algorithm::SetStatus(const Message_Status theStatus)
{
  myStatus.Set(theStatus);
}

void Message_Algorithm::SetStatus(const Message_Status theStatus, const Standard_Integer theValue)
{
  myStatus.Set(theStatus);
  addNumber(theStatus, theValue);
}

void Message_Algorithm::SetStatus(const Message_Status theStatus,
                                  const Standard_CString theText,
                                  const Standard_Boolean theNoRepetitions)
{
  SetStatus(theStatus, TCollection_AsciiString(theText != nullptr ? theText : ""), theNoRepetitions);
}

void Message_Algorithm::SetStatus(const Message_Status theStatus,
                                  const TCollection_AsciiString& theText,
                                  const Standard_Boolean theNoRepetitions)
{
  myStatus.Set(theStatus);
  addText(theStatus, theText, theNoRepetitions);
}

void Message_Algorithm::SetStatus(const Message_Status theStatus,
                                  const TCollection_ExtendedString& theText,
                                  const Standard_Boolean theNoRepetitions)
{
  SetStatus(theStatus, TCollection_AsciiString(theText), theNoRepetitions);
}

void Message_Algorithm::ClearStatus()
{
  myStatus.Clear();
  myArgs.clear();
}

void Message_Algorithm::addText(const Message_Status theStatus, const TCollection_AsciiString& theText,
                                const Standard_Boolean theNoRepetitions)
{
  const Standard_Integer anIndex = Message_ExecStatus::StatusIndex(theStatus);
  if (anIndex == 0)
    return;
  std::vector<TCollection_AsciiString>& aTexts = myArgs[anIndex].Texts;
  if (theNoRepetitions && std::find(aTexts.begin(), aTexts.end(), theText) != aTexts.end())
    return;
  aTexts.push_back(theText);
}

void Message_Algorithm::addNumber(const Message_Status theStatus, const Standard_Integer theValue)
{
  const Standard_Integer anIndex = Message_ExecStatus::StatusIndex(theStatus);
  if (anIndex == 0)
    return;
  std::vector<Standard_Integer>& aNumbers = myArgs[anIndex].Numbers;
  const auto aPos = std::lower_bound(aNumbers.begin(), aNumbers.end(), theValue);
  if (aPos == aNumbers.end() || *aPos != theValue)
    aNumbers.insert(aPos, theValue);
}

Message_Gravity Message_Algorithm::StatusGravity(const Message_Status theStatus)
{
  switch (Message_ExecStatus::TypeOfStatus(theStatus))
  {
    case Message_DONE:  return Message_Info;
    case Message_WARN:  return Message_Warning;
    case Message_ALARM: return Message_Alarm;
    case Message_FAIL:  return Message_Fail;
  }
  return Message_Info;
}

TCollection_AsciiString Message_Algorithm::StatusMessage(const Message_Status theStatus) const
{
  const TCollection_AsciiString aSuffix = TCollection_AsciiString(".") + Message_ExecStatus::StatusName(theStatus);
  for (quorvane::handle<Standard_Type> aType = DynamicType(); !aType.IsNull(); aType = aType->Parent())
  {
    const TCollection_AsciiString aKey = TCollection_AsciiString(aType->Name()) + aSuffix;
    if (Message_MsgFile::HasMsg(aKey))
      return Message_MsgFile::Msg(aKey);
    if (aType == QRV_TYPE(Message_Algorithm))
      break;
  }
  // The unknown-key text names the key the class should define.
  return Message_MsgFile::Msg(TCollection_AsciiString(DynamicType()->Name()) + aSuffix);
}

void Message_Algorithm::SendStatusMessages(const Message_ExecStatus& theFilter,
                                           const Message_Gravity theTraceLevel,
                                           const Standard_Integer theMaxCount) const
{
  if (myMessenger.IsNull())
    return;

  const std::size_t aMaxCount = static_cast<std::size_t>(std::max(theMaxCount, 0));
  for (Standard_Integer anIndex = Message_ExecStatus::FirstStatus; anIndex < Message_ExecStatus::LastStatus; ++anIndex)
  {
    const Message_Status aStatus = Message_ExecStatus::StatusByIndex(anIndex);
    if (!myStatus.IsSet(aStatus) || !theFilter.IsSet(aStatus))
      continue;
    const Message_Gravity aGravity = StatusGravity(aStatus);
    if (aGravity < theTraceLevel)
      continue;

    const TCollection_AsciiString aTemplate = StatusMessage(aStatus);
    const auto anArgs = myArgs.find(anIndex);
    if (anArgs == myArgs.end() || (anArgs->second.Texts.empty() && anArgs->second.Numbers.empty()))
    {
      myMessenger->Send(aTemplate, aGravity);
      continue;
    }

    // One message per argument, texts first, at most aMaxCount of each kind.
    std::size_t aNbLeftOut = 0;
    auto aSendEach = [&](const auto& theArgs) {
      const std::size_t aNbSent = std::min(theArgs.size(), aMaxCount);
      for (std::size_t anArgIter = 0; anArgIter < aNbSent; ++anArgIter)
      {
        Message_Msg aMsg;
        aMsg.Set(aTemplate);
        aMsg << theArgs[anArgIter];
        myMessenger->Send(aMsg.Get(), aGravity);
      }
      aNbLeftOut += theArgs.size() - aNbSent;
    };
    aSendEach(anArgs->second.Texts);
    aSendEach(anArgs->second.Numbers);
    if (aNbLeftOut > 0)
    {
      myMessenger->Send(TCollection_AsciiString("  ... and ") + static_cast<Standard_Integer>(aNbLeftOut) + " more",
                        aGravity);
    }
  }
}

void Message_Algorithm::SendMessages(const Message_Gravity theTraceLevel, const Standard_Integer theMaxCount) const
{
  Message_ExecStatus anAll;
  anAll.SetAllDone();
  anAll.SetAllWarn();
  anAll.SetAllAlarm();
  anAll.SetAllFail();
  SendStatusMessages(anAll, theTraceLevel, theMaxCount);
}

void Message_Algorithm::AddStatus(const quorvane::handle<Message_Algorithm>& theOther)
{
  if (theOther.IsNull())
    return;
  AddStatus(theOther->GetStatus(), theOther);
}

void Message_Algorithm::AddStatus(const Message_ExecStatus& theStatus,
                                  const quorvane::handle<Message_Algorithm>& theOther)
{
  for (Standard_Integer anIndex = Message_ExecStatus::FirstStatus; anIndex < Message_ExecStatus::LastStatus; ++anIndex)
  {
    const Message_Status aStatus = Message_ExecStatus::StatusByIndex(anIndex);
    if (!theStatus.IsSet(aStatus))
      continue;
    myStatus.Set(aStatus);
    if (theOther.IsNull() || theOther.get() == this)
      continue;
    const auto anArgs = theOther->myArgs.find(anIndex);
    if (anArgs == theOther->myArgs.end())
      continue;
    for (const TCollection_AsciiString& aText : anArgs->second.Texts)
      addText(aStatus, aText, Standard_True);
    for (const Standard_Integer aNumber : anArgs->second.Numbers)
      addNumber(aStatus, aNumber);
  }
}

NCollection_Sequence<Standard_Integer> Message_Algorithm::GetMessageNumbers(const Message_Status theStatus) const
{
  NCollection_Sequence<Standard_Integer> aResult;
  const auto anArgs = myArgs.find(Message_ExecStatus::StatusIndex(theStatus));
  if (anArgs != myArgs.end())
  {
    for (const Standard_Integer aNumber : anArgs->second.Numbers)
      aResult.Append(aNumber);
  }
  return aResult;
}

NCollection_Sequence<TCollection_AsciiString> Message_Algorithm::GetMessageStrings(const Message_Status theStatus) const
{
  NCollection_Sequence<TCollection_AsciiString> aResult;
  const auto anArgs = myArgs.find(Message_ExecStatus::StatusIndex(theStatus));
  if (anArgs != myArgs.end())
  {
    for (const TCollection_AsciiString& aText : anArgs->second.Texts)
      aResult.Append(aText);
  }
  return aResult;
}
