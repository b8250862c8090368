#include <Tavrix_MessageTool.h>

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
