#include "MsgPrinter.h"

#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <TCollection_ExtendedString.hxx>

const quorvane::handle<MsgPrinter>& MsgPrinter::Instance()
{
  static const quorvane::handle<MsgPrinter> THE_PRINTER = new MsgPrinter();
  return THE_PRINTER;
}

MsgPrinter::MsgPrinter()
: myHasPending(false)
{
}

void MsgPrinter::SendToast(const TCollection_AsciiString& theText, bool theToLog)
{
  SendToast(QString::fromUtf8(theText.ToCString()), theToLog);
}

void MsgPrinter::SendToast(const QString& theText, bool theToLog)
{
  emit Instance()->Model()->toastMessagePushed(theText);
  if (theToLog)
  {
    Message::DefaultMessenger()->Send(TCollection_AsciiString(theText.toUtf8().constData()), Message_Info, true);
  }
}

void MsgPrinter::SetVerboseOutput(bool theIsVerbose)
{
  const Message_Gravity aLevel = theIsVerbose ? Message_Trace : Message_Info;
  const Message_SequenceOfPrinters& aPrinters = Message::DefaultMessenger()->Printers();
  for (Message_SequenceOfPrinters::Iterator anIter(aPrinters); anIter.More(); anIter.Next())
  {
    if (!anIter.Value().IsNull())
    {
      anIter.Value()->SetTraceLevel(aLevel);
    }
  }
}

void MsgPrinter::Send(const TCollection_ExtendedString& theString, const Message_Gravity theGravity,
                      const Standard_Boolean theToPutEol) const
{
  if (theGravity >= 0 && !isShown(theGravity))
  {
    return;
  }
  sendText(QString::fromUtf16(theString.ToExtString(), theString.Length()), theGravity, theToPutEol);
}

void MsgPrinter::Send(const Standard_CString theString, const Message_Gravity theGravity,
                      const Standard_Boolean theToPutEol) const
{
  if (theGravity >= 0 && !isShown(theGravity))
  {
    return;
  }
  sendText(QString::fromLatin1(theString != nullptr ? theString : ""), theGravity, theToPutEol);
}

void MsgPrinter::Send(const TCollection_AsciiString& theString, const Message_Gravity theGravity,
                      const Standard_Boolean theToPutEol) const
{
  if (theGravity >= 0 && !isShown(theGravity))
  {
    return;
  }
  sendText(QString::fromUtf8(theString.ToCString(), theString.Length()), theGravity, theToPutEol);
}

void MsgPrinter::sendText(const QString& theText, Message_Gravity theGravity, bool theToPutEol) const
{
  QString aText = theText;
  {
    Standard_Mutex::Sentry aLock(myMutex);
    if (!theToPutEol)
    {
      myHasPending = true;
      myPending += theText;
      return;
    }
    if (myHasPending)
    {
      myHasPending = false;
      aText.prepend(myPending);
      myPending.clear();
    }
  }
  myModel.appendMessage(int(theGravity), aText);
}
