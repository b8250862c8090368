#ifndef Tavrix_MessageTool_HeaderFile
#define Tavrix_MessageTool_HeaderFile

#include <Message_Gravity.hxx>
#include <TCollection_AsciiString.hxx>

#include <functional>

//! The one road of the PMI component's reports to the kernel's default
//! messenger: a single line naming where the problem was met and, when
//! known, the object concerned.
class Tavrix_MessageTool
{
public:
  //! Sends "context -> object 'name' : text", or "context : text" for an
  //! empty name, with the gravity; never raises.
  static void Send(const TCollection_AsciiString& theContext, const TCollection_AsciiString& theText,
                   const TCollection_AsciiString& theObjectName, Message_Gravity theGravity);
  //! theCall's answer; false, and one fail message under theContext naming
  //! the object, when the kernel raises in it.
  static bool Guarded(const char* theContext, const TCollection_AsciiString& theObjectName,
                      const std::function<bool()>& theCall);
};

#endif
