#include "CmdUnavailable.h"

#include <Message.hxx>
#include <Message_Messenger.hxx>

int CmdUnavailable::perform()
{
  Message::DefaultMessenger()->Send(myName + " is not available in this build", Message_Warning);
  return 1;
}
