#ifndef Message_ExecStatus_HeaderFile
#define Message_ExecStatus_HeaderFile

#include <Message_Status.hxx>
#include <Standard_TypeDef.hxx>

#include <cstdint>

//! A set of execution statuses: 32 flags of each kind (done, warning, alarm,
//! fail). A value that is not a valid Message_Status is ignored by every
//! operation.
class Message_ExecStatus
{
public:
  //! Index range of the statuses when all kinds are numbered together.
  enum StatusRange : int
  {
    FirstStatus     = 1,
    StatusesPerType = 32,
    NbStatuses      = 128,
    LastStatus      = 129
  };

  Message_ExecStatus() : myDone(0), myWarn(0), myAlarm(0), myFail(0) {}
  Message_ExecStatus(const Message_Status theStatus) : Message_ExecStatus() { Set(theStatus); }

  void Set(const Message_Status theStatus)
  {
    if (std::uint32_t* aBits = bitsOf(theStatus))
      *aBits |= bitOf(theStatus);
  }

  Standard_Boolean IsSet(const Message_Status theStatus) const
  {
    const std::uint32_t* aBits = const_cast<Message_ExecStatus*>(this)->bitsOf(theStatus);
    return aBits != nullptr && (*aBits & bitOf(theStatus)) != 0;
  }

  void Clear(const Message_Status theStatus)
  {
    if (std::uint32_t* aBits = bitsOf(theStatus))
      *aBits &= ~bitOf(theStatus);
  }

  Standard_Boolean IsDone()  const { return myDone != 0; }
  Standard_Boolean IsWarn()  const { return myWarn != 0; }
  Standard_Boolean IsAlarm() const { return myAlarm != 0; }
  Standard_Boolean IsFail()  const { return myFail != 0; }

  void SetAllDone()  { myDone  = ~std::uint32_t(0); }
  void SetAllWarn()  { myWarn  = ~std::uint32_t(0); }
  void SetAllAlarm() { myAlarm = ~std::uint32_t(0); }
  void SetAllFail()  { myFail  = ~std::uint32_t(0); }

  void ClearAllDone()  { myDone  = 0; }
  void ClearAllWarn()  { myWarn  = 0; }
  void ClearAllAlarm() { myAlarm = 0; }
  void ClearAllFail()  { myFail  = 0; }

  //! Clears every flag.
  void Clear() { myDone = myWarn = myAlarm = myFail = 0; }

  //! Adds the flags of theOther.
  void Add(const Message_ExecStatus& theOther)
  {
    myDone |= theOther.myDone; myWarn |= theOther.myWarn;
    myAlarm |= theOther.myAlarm; myFail |= theOther.myFail;
  }
  Message_ExecStatus& operator|=(const Message_ExecStatus& theOther) { Add(theOther); return *this; }

  //! Keeps only the flags also set in theOther.
  void And(const Message_ExecStatus& theOther)
  {
    myDone &= theOther.myDone; myWarn &= theOther.myWarn;
    myAlarm &= theOther.myAlarm; myFail &= theOther.myFail;
  }
  Message_ExecStatus& operator&=(const Message_ExecStatus& theOther) { And(theOther); return *this; }

  bool operator==(const Message_ExecStatus& theOther) const
  {
    return myDone == theOther.myDone && myWarn == theOther.myWarn
        && myAlarm == theOther.myAlarm && myFail == theOther.myFail;
  }
  bool operator!=(const Message_ExecStatus& theOther) const { return !(*this == theOther); }

  //! Flag theIndex (1..128, done first, then warnings, alarms, fails).
  Standard_Boolean IsSet(const Standard_Integer theIndex) const { return IsSet(StatusByIndex(theIndex)); }

  //! Index 1..128 of a status over all kinds; 0 for Message_None or an invalid value.
  static Standard_Integer StatusIndex(const Message_Status theStatus)
  {
    const Standard_Integer aKind = kindOf(theStatus);
    return aKind < 0 ? 0 : aKind * StatusesPerType + LocalStatusIndex(theStatus);
  }

  //! Number 1..32 of a status within its kind; 0 for an invalid value.
  static Standard_Integer LocalStatusIndex(const Message_Status theStatus)
  {
    return kindOf(theStatus) < 0 ? 0 : (static_cast<Standard_Integer>(theStatus) & 0xFF) + 1;
  }

  //! Kind of a status (meaningless for Message_None).
  static Message_StatusType TypeOfStatus(const Message_Status theStatus)
  {
    return static_cast<Message_StatusType>(static_cast<Standard_Integer>(theStatus) & 0xFF00);
  }

  //! Status of index 1..128; Message_None outside that range.
  static Message_Status StatusByIndex(const Standard_Integer theIndex)
  {
    if (theIndex < FirstStatus || theIndex >= LastStatus)
      return Message_None;
    const Standard_Integer aKind = (theIndex - 1) / StatusesPerType;
    const Standard_Integer aLocal = (theIndex - 1) % StatusesPerType;
    return static_cast<Message_Status>((Message_DONE << aKind) + aLocal);
  }

  //! Name of a status: "Done1" .. "Fail32"; "None" for anything else.
  static Standard_CString StatusName(const Message_Status theStatus);

private:
  //! 0 done, 1 warning, 2 alarm, 3 fail; -1 when theStatus is not a status.
  static Standard_Integer kindOf(const Message_Status theStatus)
  {
    const Standard_Integer aValue = static_cast<Standard_Integer>(theStatus);
    if ((aValue & 0xFF) >= StatusesPerType)
      return -1;
    switch (aValue & ~0xFF)
    {
      case Message_DONE:  return 0;
      case Message_WARN:  return 1;
      case Message_ALARM: return 2;
      case Message_FAIL:  return 3;
      default:            return -1;
    }
  }

  std::uint32_t* bitsOf(const Message_Status theStatus)
  {
    switch (kindOf(theStatus))
    {
      case 0:  return &myDone;
      case 1:  return &myWarn;
      case 2:  return &myAlarm;
      case 3:  return &myFail;
      default: return nullptr;
    }
  }

  static std::uint32_t bitOf(const Message_Status theStatus)
  {
    return std::uint32_t(1) << (static_cast<Standard_Integer>(theStatus) & 0x1F);
  }

  std::uint32_t myDone;
  std::uint32_t myWarn;
  std::uint32_t myAlarm;
  std::uint32_t myFail;
};

#endif
