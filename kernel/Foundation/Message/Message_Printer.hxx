#ifndef Message_Printer_HeaderFile
#define Message_Printer_HeaderFile

#include <Message_Gravity.hxx>
#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>

#include <atomic>

class TCollection_AsciiString;
class TCollection_ExtendedString;

//! Destination of messages (console, file, log panel ...). A messenger hands
//! every message to each of its printers; the printer decides what to keep,
//! usually dropping messages whose gravity is below its trace level.
//!
//! The text overloads are the printer's virtual interface. A printer must
//! implement the extended-string one; by default the two others convert
//! their text (UTF-8) and forward to it. The end-of-line flag tells whether
//! the text ends a line.
class Message_Printer : public Standard_Transient
{
  QRV_DEFINE_RTTI(Message_Printer, Standard_Transient)
public:
  virtual void Send(const TCollection_ExtendedString& theString,
                    const Message_Gravity theGravity,
                    const Standard_Boolean theToPutEol = Standard_True) const = 0;

  virtual void Send(const Standard_CString theString,
                    const Message_Gravity theGravity,
                    const Standard_Boolean theToPutEol = Standard_True) const;

  virtual void Send(const TCollection_AsciiString& theString,
                    const Message_Gravity theGravity,
                    const Standard_Boolean theToPutEol = Standard_True) const;

  //! Messages below this gravity are not shown; Message_Info by default.
  Message_Gravity GetTraceLevel() const { return myTraceLevel.load(std::memory_order_relaxed); }

  //! May be changed while other threads are sending.
  void SetTraceLevel(const Message_Gravity theTraceLevel)
  {
    myTraceLevel.store(theTraceLevel, std::memory_order_relaxed);
  }

protected:
  Message_Printer() : myTraceLevel(Message_Info) {}

  //! True when a message of theGravity passes the trace level.
  Standard_Boolean isShown(const Message_Gravity theGravity) const
  {
    return theGravity >= GetTraceLevel();
  }

private:
  std::atomic<Message_Gravity> myTraceLevel;
};

#endif
