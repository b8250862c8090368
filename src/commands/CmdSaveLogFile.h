#ifndef CmdSaveLogFile_HeaderFile
#define CmdSaveLogFile_HeaderFile

#include "CmdBase.h"

#include <TCollection_AsciiString.hxx>

//! Saves the message panel's log, one line per message behind its time "HH:mm".
class CmdSaveLogFile : public CmdBase
{
  QRV_DEFINE_RTTI(CmdSaveLogFile, CmdBase)
public:
  //! theFilePath: UTF-8.
  CmdSaveLogFile(CmdAppItem* theApp, const TCollection_AsciiString& theFilePath)
  : CmdBase(theApp), myFilePath(theFilePath)
  {
  }

  const TCollection_AsciiString& FilePath() const { return myFilePath; }

protected:
  //! 0 after the toast "Log file '<path>' successfully saved" (also logged,
  //! info); 1 after "Log can not be saved to file '<path>'!" (fail) when
  //! there is no message model or the file cannot be written.
  int perform() override;

private:
  TCollection_AsciiString myFilePath;
};

#endif
