#ifndef CmdUpdateNote_HeaderFile
#define CmdUpdateNote_HeaderFile

#include "CmdBase.h"

//! Keeps the item's note dialog in step with the selection, once per frame
//! while the note tool is active: a selected note opens the dialog on its
//! text, one selected part opens it empty for a new note, anything else
//! closes it (a note left without text then leaves the view).
class CmdUpdateNote : public CmdBase
{
  QRV_DEFINE_RTTI(CmdUpdateNote, CmdBase)
public:
  explicit CmdUpdateNote(CmdAppItem* theApp) : CmdBase(theApp) {}

protected:
  //! Runs under the item's lock the frame holds; 0.
  int perform() override;
};

#endif
