#include <Tavrix_MessageTool.h>

#include <Standard_Failure.hxx>

#include <Message.hxx>

void Tavrix_MessageTool::Send(const TCollection_AsciiString& theContext, const TCollection_AsciiString& theText,
                              const TCollection_AsciiString& theObjectName, Message_Gravity theGravity)
{
  TCollection_AsciiString aLine = theContext;
  if (!theObjectName.IsEmpty())
    aLine += TCollection_AsciiString(" -> object '") + theObjectName + "'";
  aLine += TCollection_AsciiString(" : ") + theText;
  const quorvane::handle<Message_Messenger>& aMessenger = Message::DefaultMessenger();
  if (!aMessenger.IsNull())
    aMessenger->Send(aLine, theGravity, true);
}

bool Tavrix_MessageTool::Guarded(const char* theContext, const TCollection_AsciiString& theObjectName,
                                 const std::function<bool()>& theCall)
{
  try
  {
    return theCall();
  }
  catch (const Standard_Failure& theFailure)
  {
    Send(theContext, theFailure.GetMessageString(), theObjectName, Message_Fail);
    return false;
  }
}
