#ifndef BatchMsgPrinter_HeaderFile
#define BatchMsgPrinter_HeaderFile

#include <Message_Printer.hxx>
#include <OSD_Timer.hxx>
#include <Standard_Mutex.hxx>
#include <TCollection_AsciiString.hxx>

#include <fstream>

namespace ZelvoraBatch
{
  //! Writes every message of a conversion run to the log file, each behind a
  //! line with its gravity and the date and time. Entries collect in memory
  //! and are written when a message comes more than five seconds after the
  //! last write, and at Close: a burst of messages costs no system call.
  class BatchMsgPrinter : public Message_Printer
  {
    QRV_DEFINE_RTTI(BatchMsgPrinter, Message_Printer)
  public:
    //! Opens (replaces) thePath; on failure says so on standard error and
    //! writes nothing afterwards.
    explicit BatchMsgPrinter(const TCollection_AsciiString& thePath);
    ~BatchMsgPrinter() override;

    const TCollection_AsciiString& Path() const { return myPath; }
    bool IsOpen() const { return myFile.is_open(); }

    void Send(const TCollection_ExtendedString& theString, const Message_Gravity theGravity,
              const Standard_Boolean theToPutEol = Standard_True) const override;
    void Send(const Standard_CString theString, const Message_Gravity theGravity,
              const Standard_Boolean theToPutEol = Standard_True) const override;
    //! Every gravity is written: the trace level is not consulted.
    void Send(const TCollection_AsciiString& theString, const Message_Gravity theGravity,
              const Standard_Boolean theToPutEol = Standard_True) const override;

    //! Writes the pending entries through to the file and restarts the
    //! flush timer.
    void Flush() const;

    //! Logs the closing entry, writes everything and closes the file;
    //! reports a failed write on standard error. A second call does nothing.
    void Close();

  private:
    TCollection_AsciiString myPath;
    bool myToPutTimeStamp;
    mutable Standard_Mutex myMutex;
    mutable std::ofstream myFile;
    mutable OSD_Timer myFlushTimer;
    mutable TCollection_AsciiString myPending;
  };
}

#endif
