#ifndef Message_PrinterOStream_HeaderFile
#define Message_PrinterOStream_HeaderFile

#include <Message_Printer.hxx>

#include <fstream>
#include <mutex>
#include <string>

//! Printer writing plain UTF-8 text to standard output, standard error or a
//! file. Messages below the trace level are dropped. No colours or prefixes:
//! the text is written as it is, followed by a line end when asked.
class Message_PrinterOStream : public Message_Printer
{
  QRV_DEFINE_RTTI(Message_PrinterOStream, Message_Printer)
public:
  //! Writes to standard output.
  explicit Message_PrinterOStream(const Message_Gravity theTraceLevel = Message_Info);

  //! Writes to the file theFileName (UTF-8 path), appended to or replaced.
  //! The names "cout" and "cerr" select standard output and standard error.
  //! When the file cannot be opened, a line saying so goes to standard error
  //! and the printer writes to standard output instead.
  Message_PrinterOStream(const Standard_CString theFileName,
                         const Standard_Boolean theToAppend,
                         const Message_Gravity theTraceLevel = Message_Info);

  ~Message_PrinterOStream() override;

  //! Flushes and closes the file; the printer then writes to standard output.
  void Close();

  //! The stream written to.
  Standard_OStream& GetStream() const { return *myStream; }

  //! True when writing to a file opened by this printer.
  Standard_Boolean IsFile() const { return myFile.is_open(); }

  void Send(const TCollection_ExtendedString& theString,
            const Message_Gravity theGravity,
            const Standard_Boolean theToPutEol = Standard_True) const override;

  void Send(const Standard_CString theString,
            const Message_Gravity theGravity,
            const Standard_Boolean theToPutEol = Standard_True) const override;

  void Send(const TCollection_AsciiString& theString,
            const Message_Gravity theGravity,
            const Standard_Boolean theToPutEol = Standard_True) const override;

private:
  void write(const char* theText, const std::size_t theLength,
             const Message_Gravity theGravity, const Standard_Boolean theToPutEol) const;

  mutable std::mutex myMutex; //!< one message at a time, so lines from threads do not interleave
  std::ofstream myFile;
  Standard_OStream* myStream;
};

#endif
