#include "CmdUnavailable.h"

#include <Message.hxx>
#include <Message_Messenger.hxx>

int CmdUnavailable::Report(const TCollection_AsciiString& theName, Message_Gravity theGravity)
{
  Message::DefaultMessenger()->Send(theName + " is not available in this build", theGravity);
  return 1;
}

int CmdUnavailable::perform()
{
  return Report(myName, Message_Warning);
}
