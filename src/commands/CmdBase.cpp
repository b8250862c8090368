#include "CmdBase.h"

#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <OSD.hxx>
#include <Standard_ErrorHandler.hxx>
#include <Standard_Failure.hxx>
#include <TCollection_AsciiString.hxx>

int CmdBase::Perform()
{
  OSD::SetSignal(OSD_SignalMode_Set, false);
  try
  {
    QRV_CATCH_SIGNALS
    return perform();
  }
  catch (const Standard_Failure& theFailure)
  {
    TCollection_AsciiString aText(theFailure.GetMessageString());
    if (aText.IsEmpty())
      aText = theFailure.DynamicType()->Name();
    Message::DefaultMessenger()->Send(TCollection_AsciiString("Exception raised within ") + DynamicType()->Name()
                                        + "\n[" + aText + "]",
                                      Message_Fail, true);
  }
  return 1;
}
