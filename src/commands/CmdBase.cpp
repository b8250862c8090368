#include "CmdBase.h"

#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <OSD.hxx>
#include <Standard_ErrorHandler.hxx>
#include <Standard_Failure.hxx>
#include <TCollection_AsciiString.hxx>

#include <exception>

namespace
{
  //! Names the running command in a crash report of this thread, and puts
  //! back the outer command's name when a command runs another.
  class CrashContextSentry
  {
  public:
    explicit CrashContextSentry(const char* theName) : myPrevious(OSD::SetCrashContext(theName)) {}
    ~CrashContextSentry() { OSD::SetCrashContext(myPrevious); }
    CrashContextSentry(const CrashContextSentry&) = delete;
    CrashContextSentry& operator=(const CrashContextSentry&) = delete;

  private:
    const char* myPrevious;
  };
} // namespace

int CmdBase::Perform()
{
  OSD::SetSignal(OSD_SignalMode_Set, false);
  // The type descriptor's name lives as long as the program.
  const CrashContextSentry aCrashContext(DynamicType()->Name());
  TCollection_AsciiString aText;
  try
  {
    QRV_CATCH_SIGNALS
    return perform();
  }
  catch (const Standard_Failure& theFailure)
  {
    aText = theFailure.GetMessageString();
    if (aText.IsEmpty())
      aText = theFailure.DynamicType()->Name();
  }
  catch (const std::exception& theError)
  {
    // Commands run from QML invokables and hot keys: nothing must escape into them.
    aText = theError.what();
    if (aText.IsEmpty())
      aText = "std::exception";
  }
  Message::DefaultMessenger()->Send(TCollection_AsciiString("Exception raised within ") + DynamicType()->Name()
                                      + "\n[" + aText + "]",
                                    Message_Fail, true);
  return 1;
}
