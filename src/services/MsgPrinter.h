#ifndef MsgPrinter_HeaderFile
#define MsgPrinter_HeaderFile

#include "MsgModel.h"

#include <Message_Printer.hxx>
#include <Standard_Mutex.hxx>
#include <TCollection_AsciiString.hxx>

#include <QString>

//! The application's printer in the default messenger: drops messages below
//! its trace level (negative gravities always pass), joins partial lines and
//! stores every message in its model. Safe to call from any thread.
class MsgPrinter : public Message_Printer
{
  QRV_DEFINE_RTTI(MsgPrinter, Message_Printer)
public:
  //! The single printer, made with its model on the first call.
  static const quorvane::handle<MsgPrinter>& Instance();

  //! Shows theText as a toast; with theToLog also sends it as info.
  static void SendToast(const TCollection_AsciiString& theText, bool theToLog = true);
  static void SendToast(const QString& theText, bool theToLog = true);

  //! Trace level of every printer of the default messenger: trace when
  //! verbose, info otherwise.
  static void SetVerboseOutput(bool theIsVerbose);

public:
  MsgPrinter();

  MsgModel* Model() const { return &myModel; }

  void Send(const TCollection_ExtendedString& theString, const Message_Gravity theGravity,
            const Standard_Boolean theToPutEol = Standard_True) const override;
  //! Each byte is one character.
  void Send(const Standard_CString theString, const Message_Gravity theGravity,
            const Standard_Boolean theToPutEol = Standard_True) const override;
  //! Decoded as UTF-8.
  void Send(const TCollection_AsciiString& theString, const Message_Gravity theGravity,
            const Standard_Boolean theToPutEol = Standard_True) const override;

private:
  void sendText(const QString& theText, Message_Gravity theGravity, bool theToPutEol) const;

private:
  mutable MsgModel myModel;
  mutable Standard_Mutex myMutex;
  mutable bool myHasPending;
  mutable QString myPending;
};

#endif
