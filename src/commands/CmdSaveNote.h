#ifndef CmdSaveNote_HeaderFile
#define CmdSaveNote_HeaderFile

#include "CmdBase.h"

//! Stores the note dialog's text into the current note, or into a new note
//! on the selected part. Notes cannot be shown: the command reports itself unavailable.
class CmdSaveNote : public CmdBase
{
  QRV_DEFINE_RTTI(CmdSaveNote, CmdBase)
public:
  explicit CmdSaveNote(CmdAppItem* theApp) : CmdBase(theApp) {}

protected:
  //! Says the command is not available (trace); 1.
  int perform() override;
};

#endif
