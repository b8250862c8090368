#ifndef Message_Messenger_HeaderFile
#define Message_Messenger_HeaderFile

#include <Message_Gravity.hxx>
#include <Message_SequenceOfPrinters.hxx>

#include <mutex>

class TCollection_AsciiString;
class TCollection_ExtendedString;

//! Dispatches messages to a list of printers. Each printer applies its own
//! trace level, so one messenger can feed a verbose log and a terse console.
//!
//! Sending is safe from any thread, also while printers are added or removed:
//! a message goes to the printers present when it was sent.
class Message_Messenger : public Standard_Transient
{
  QRV_DEFINE_RTTI(Message_Messenger, Standard_Transient)
public:
  //! A messenger with one printer: standard output (Message_PrinterOStream).
  Message_Messenger();

  //! A messenger with theFirstPrinter only (none when it is null).
  explicit Message_Messenger(const quorvane::handle<Message_Printer>& theFirstPrinter);

  //! Adds thePrinter; false when it is null or already in the list.
  Standard_Boolean AddPrinter(const quorvane::handle<Message_Printer>& thePrinter);

  //! Removes thePrinter; false when it was not in the list.
  Standard_Boolean RemovePrinter(const quorvane::handle<Message_Printer>& thePrinter);

  //! Removes every printer of theType or a type derived from it; returns how many.
  Standard_Integer RemovePrinters(const quorvane::handle<Standard_Type>& theType);

  //! The printers, in the order they were added. Not to be iterated while
  //! another thread adds or removes printers.
  const Message_SequenceOfPrinters& Printers() const { return myPrinters; }

  //! The printers for direct changes (same caution as Printers()).
  Message_SequenceOfPrinters& ChangePrinters() { return myPrinters; }

  //! Sends theString (UTF-8) to every printer.
  void Send(const Standard_CString theString,
            const Message_Gravity theGravity = Message_Warning,
            const Standard_Boolean theToPutEol = Standard_True) const;

  void Send(const TCollection_AsciiString& theString,
            const Message_Gravity theGravity = Message_Warning,
            const Standard_Boolean theToPutEol = Standard_True) const;

  void Send(const TCollection_ExtendedString& theString,
            const Message_Gravity theGravity = Message_Warning,
            const Standard_Boolean theToPutEol = Standard_True) const;

private:
  //! Calls theFunc on each printer of a snapshot taken under the lock, so a
  //! printer may itself send to this messenger or change its printers.
  template <class Func>
  void dispatch(const Func& theFunc) const;

  mutable std::mutex myMutex;
  Message_SequenceOfPrinters myPrinters;
};

#endif
