#ifndef Message_Algorithm_HeaderFile
#define Message_Algorithm_HeaderFile

#include <Message_ExecStatus.hxx>
#include <Message_Gravity.hxx>
#include <Message_Messenger.hxx>
#include <NCollection_Sequence.hxx>
#include <TCollection_AsciiString.hxx>

#include <map>
#include <vector>

class TCollection_ExtendedString;

//! Base of algorithms that record execution statuses while they run and
//! report them afterwards as messages.
//!
//! Each status may carry arguments: texts (in the order recorded) and
//! integers (kept sorted and distinct). The message of a status is looked
//! up in the message table (Message_MsgFile) under "<class name>.<status
//! name>", e.g. "JtData_Model.Fail2"; when the class has none, the names of
//! its parent classes are tried in turn. Its placeholders take the
//! arguments, one message per argument.
//!
//! Statuses are not guarded against concurrent changes: an algorithm shared
//! between threads must be locked by its owner.
class Message_Algorithm : public Standard_Transient
{
  QRV_DEFINE_RTTI(Message_Algorithm, Standard_Transient)
public:
  //! Reports to the default messenger.
  Message_Algorithm();

  void SetStatus(const Message_Status theStatus);

  //! Sets theStatus and records the integer argument theValue.
  void SetStatus(const Message_Status theStatus, const Standard_Integer theValue);

  //! Sets theStatus and records the text argument theText (UTF-8); with
  //! theNoRepetitions a text already recorded for theStatus is not added again.
  void SetStatus(const Message_Status theStatus,
                 const Standard_CString theText,
                 const Standard_Boolean theNoRepetitions = Standard_True);
  void SetStatus(const Message_Status theStatus,
                 const TCollection_AsciiString& theText,
                 const Standard_Boolean theNoRepetitions = Standard_True);
  void SetStatus(const Message_Status theStatus,
                 const TCollection_ExtendedString& theText,
                 const Standard_Boolean theNoRepetitions = Standard_True);

  const Message_ExecStatus& GetStatus() const { return myStatus; }
  Message_ExecStatus& ChangeStatus() { return myStatus; }

  //! Clears every status and its arguments.
  void ClearStatus();

  void SetMessenger(const quorvane::handle<Message_Messenger>& theMessenger) { myMessenger = theMessenger; }
  const quorvane::handle<Message_Messenger>& GetMessenger() const { return myMessenger; }

  //! Sends the messages of the statuses that are set and also set in
  //! theFilter, in status order (done, warnings, alarms, fails). A status is
  //! sent with the gravity of its kind (info, warning, alarm, fail) and only
  //! when that gravity is at least theTraceLevel. At most theMaxCount
  //! arguments of each kind are sent per status; a final line tells how many
  //! were left out.
  virtual void SendStatusMessages(const Message_ExecStatus& theFilter,
                                  const Message_Gravity theTraceLevel = Message_Warning,
                                  const Standard_Integer theMaxCount = 20) const;

  //! SendStatusMessages() for every status.
  void SendMessages(const Message_Gravity theTraceLevel = Message_Warning,
                    const Standard_Integer theMaxCount = 20) const;

  //! Adds the statuses of theOther with their arguments.
  void AddStatus(const quorvane::handle<Message_Algorithm>& theOther);

  //! Adds the statuses of theStatus, with the arguments theOther recorded for them.
  void AddStatus(const Message_ExecStatus& theStatus, const quorvane::handle<Message_Algorithm>& theOther);

  //! The integer arguments of theStatus, ascending.
  NCollection_Sequence<Standard_Integer> GetMessageNumbers(const Message_Status theStatus) const;

  //! The text arguments of theStatus, in the order recorded.
  NCollection_Sequence<TCollection_AsciiString> GetMessageStrings(const Message_Status theStatus) const;

  //! Gravity of the messages of theStatus: info, warning, alarm or fail by kind.
  static Message_Gravity StatusGravity(const Message_Status theStatus);

  //! The message template of theStatus for this algorithm's class (see above);
  //! the unknown-key text of Message_MsgFile when no class of the chain has one.
  TCollection_AsciiString StatusMessage(const Message_Status theStatus) const;

private:
  struct StatusArgs
  {
    std::vector<TCollection_AsciiString> Texts;
    std::vector<Standard_Integer> Numbers; //!< sorted, distinct
  };

  void addText(const Message_Status theStatus, const TCollection_AsciiString& theText,
               const Standard_Boolean theNoRepetitions);
  void addNumber(const Message_Status theStatus, const Standard_Integer theValue);

  Message_ExecStatus myStatus;
  quorvane::handle<Message_Messenger> myMessenger;
  std::map<Standard_Integer, StatusArgs> myArgs; //!< by status index, only statuses with arguments
};

#endif
