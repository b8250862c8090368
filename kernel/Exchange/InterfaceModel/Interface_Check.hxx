#ifndef Interface_Check_HeaderFile
#define Interface_Check_HeaderFile

#include <Interface_CheckStatus.hxx>
#include <Message_Messenger.hxx>
#include <TColStd_HSequenceOfHAsciiString.hxx>
#include <TColStd_SequenceOfHAsciiString.hxx>
#include <TCollection_HAsciiString.hxx>

class Message_Msg;

//! The messages about one entity (or about a whole model when it has no
//! entity): fails (the entity is not usable as it is), warnings (it is
//! usable with reservations) and information messages.
//!
//! Each message is kept in two forms: the final text, which is shown, and
//! the original text, from which it was made (a message template before its
//! arguments were put in, or the same text). Accessors take a flag choosing
//! the form: true for the final one.
class Interface_Check : public Standard_Transient
{
  QRV_DEFINE_RTTI(Interface_Check, Standard_Transient)
public:
  Interface_Check() {}
  explicit Interface_Check(const quorvane::handle<Standard_Transient>& theEntity) : myEntity(theEntity) {}

  //! Adds a fail; an empty original means the same text. Empty messages are ignored.
  void AddFail(const Standard_CString theMessage, const Standard_CString theOriginal = "");
  void AddFail(const quorvane::handle<TCollection_HAsciiString>& theMessage);
  void AddFail(const quorvane::handle<TCollection_HAsciiString>& theMessage,
               const quorvane::handle<TCollection_HAsciiString>& theOriginal);
  //! Adds a fail from a message: its edited text and its template.
  void AddFail(const Message_Msg& theMessage);
  void SendFail(const Message_Msg& theMessage) { AddFail(theMessage); }

  Standard_Boolean HasFailed() const { return !myFails.IsEmpty(); }
  Standard_Integer NbFails() const { return myFails.Length(); }
  //! Fail theNum (1..NbFails); Standard_OutOfRange outside.
  const quorvane::handle<TCollection_HAsciiString>& Fail(const Standard_Integer theNum,
                                                         const Standard_Boolean theFinal = Standard_True) const;
  Standard_CString CFail(const Standard_Integer theNum, const Standard_Boolean theFinal = Standard_True) const
  {
    return Fail(theNum, theFinal)->ToCString();
  }
  quorvane::handle<TColStd_HSequenceOfHAsciiString> Fails(const Standard_Boolean theFinal = Standard_True) const;

  void AddWarning(const Standard_CString theMessage, const Standard_CString theOriginal = "");
  void AddWarning(const quorvane::handle<TCollection_HAsciiString>& theMessage,
                  const quorvane::handle<TCollection_HAsciiString>& theOriginal);
  void AddWarning(const Message_Msg& theMessage);
  void SendWarning(const Message_Msg& theMessage) { AddWarning(theMessage); }

  Standard_Boolean HasWarnings() const { return !myWarnings.IsEmpty(); }
  Standard_Integer NbWarnings() const { return myWarnings.Length(); }
  const quorvane::handle<TCollection_HAsciiString>& Warning(const Standard_Integer theNum,
                                                            const Standard_Boolean theFinal = Standard_True) const;
  Standard_CString CWarning(const Standard_Integer theNum, const Standard_Boolean theFinal = Standard_True) const
  {
    return Warning(theNum, theFinal)->ToCString();
  }
  quorvane::handle<TColStd_HSequenceOfHAsciiString> Warnings(const Standard_Boolean theFinal = Standard_True) const;

  //! Information messages: neither fails nor warnings, they do not change the status.
  void SendMsg(const Message_Msg& theMessage);
  void AddInfoMsg(const Standard_CString theMessage, const Standard_CString theOriginal = "");
  Standard_Integer NbInfoMsgs() const { return myInfos.Length(); }
  const quorvane::handle<TCollection_HAsciiString>& InfoMsg(const Standard_Integer theNum,
                                                            const Standard_Boolean theFinal = Standard_True) const;
  Standard_CString CInfoMsg(const Standard_Integer theNum, const Standard_Boolean theFinal = Standard_True) const
  {
    return InfoMsg(theNum, theFinal)->ToCString();
  }
  quorvane::handle<TColStd_HSequenceOfHAsciiString> InfoMsgs(const Standard_Boolean theFinal = Standard_True) const;

  //! Fail when there is a fail, else Warning when there is a warning, else OK.
  Interface_CheckStatus Status() const;
  //! True when the check matches theStatus taken as a query.
  Standard_Boolean Complies(const Interface_CheckStatus theStatus) const;
  //! True when a message of the kind theStatus selects (fails for Fail,
  //! warnings for Warning, both otherwise) matches theMessage: equal texts
  //! for theIncl 0, the message containing theMessage for theIncl > 0,
  //! theMessage containing the message for theIncl < 0.
  Standard_Boolean Complies(const quorvane::handle<TCollection_HAsciiString>& theMessage,
                            const Standard_Integer theIncl,
                            const Interface_CheckStatus theStatus) const;

  Standard_Boolean HasEntity() const { return !myEntity.IsNull(); }
  const quorvane::handle<Standard_Transient>& Entity() const { return myEntity; }
  void SetEntity(const quorvane::handle<Standard_Transient>& theEntity) { myEntity = theEntity; }
  //! Sets the entity only when none is set yet.
  void GetEntity(const quorvane::handle<Standard_Transient>& theEntity)
  {
    if (myEntity.IsNull())
      myEntity = theEntity;
  }

  //! Removes every message (the entity stays).
  void Clear();
  void ClearFails();
  void ClearWarnings();
  void ClearInfoMsgs();

  //! Removes the messages that Complies(theMessage, theIncl, theStatus)
  //! would match; true when one was removed.
  Standard_Boolean Remove(const quorvane::handle<TCollection_HAsciiString>& theMessage,
                          const Standard_Integer theIncl,
                          const Interface_CheckStatus theStatus);

  //! Turns fails into warnings, each prefixed by thePrefix: fail theNum
  //! only, or all of them when theNum is 0. False when there was none.
  Standard_Boolean Mend(const Standard_CString thePrefix, const Standard_Integer theNum = 0);

  //! Appends the messages of theOther (fails, warnings, information) to
  //! this check; takes its entity when this one has none.
  void GetMessages(const quorvane::handle<Interface_Check>& theOther);
  //! Appends the fails of theOther as warnings, and its warnings too unless
  //! theFailsOnly.
  void GetAsWarning(const quorvane::handle<Interface_Check>& theOther, const Standard_Boolean theFailsOnly);

  //! Prints the messages, one per line: fails for theLevel 1, fails and
  //! warnings for 2, everything for 3 and more; theFinal chooses the form
  //! (0 original, 1 final, 2 both when they differ).
  void Print(Standard_OStream& theStream, const Standard_Integer theLevel, const Standard_Integer theFinal = 1) const;
  void Print(const quorvane::handle<Message_Messenger>& theMessenger, const Standard_Integer theLevel,
             const Standard_Integer theFinal = 1) const;
  //! Print on the default messenger; theLevel -1 means fails and warnings.
  void Trace(const Standard_Integer theLevel = -1, const Standard_Integer theFinal = 1) const;

private:
  typedef TColStd_SequenceOfHAsciiString Texts;

  static void add(Texts& theFinals, Texts& theOriginals,
                  const quorvane::handle<TCollection_HAsciiString>& theMessage,
                  const quorvane::handle<TCollection_HAsciiString>& theOriginal);
  static const quorvane::handle<TCollection_HAsciiString>& item(const Texts& theFinals, const Texts& theOriginals,
                                                                const Standard_Integer theNum,
                                                                const Standard_Boolean theFinal,
                                                                const char* theWhat);
  static quorvane::handle<TColStd_HSequenceOfHAsciiString> list(const Texts& theFinals, const Texts& theOriginals,
                                                                const Standard_Boolean theFinal);
  //! The lines Print writes, without line ends.
  TColStd_SequenceOfHAsciiString printLines(const Standard_Integer theLevel, const Standard_Integer theFinal) const;

private:
  Texts myFails, myFailOrigs;
  Texts myWarnings, myWarningOrigs;
  Texts myInfos, myInfoOrigs;
  quorvane::handle<Standard_Transient> myEntity;
};

#endif
