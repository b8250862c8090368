#ifndef CmdUnavailable_HeaderFile
#define CmdUnavailable_HeaderFile

#include "CmdBase.h"

#include <Message_Gravity.hxx>
#include <TCollection_AsciiString.hxx>

//! Holds the place of a command that the application does not have.
class CmdUnavailable : public CmdBase
{
  QRV_DEFINE_RTTI(CmdUnavailable, CmdBase)
public:
  //! theName: the missing command's class name, as "CmdCopy".
  CmdUnavailable(CmdAppItem* theApp, const TCollection_AsciiString& theName) : CmdBase(theApp), myName(theName) {}

  const TCollection_AsciiString& Name() const { return myName; }

  //! Sends "<theName> is not available in this build" with theGravity; 1.
  static int Report(const TCollection_AsciiString& theName, Message_Gravity theGravity);

protected:
  //! Sends "<name> is not available in this build" (warning) and returns 1.
  int perform() override;

private:
  TCollection_AsciiString myName;
};

#endif
