#ifndef CmdUpdateNote_HeaderFile
#define CmdUpdateNote_HeaderFile

#include "CmdBase.h"

//! Keeps the item's note dialog properties in step with the selection,
//! once per frame. There are no note presentations to follow, and a
//! frame must not log, so it does nothing.
class CmdUpdateNote : public CmdBase
{
  QRV_DEFINE_RTTI(CmdUpdateNote, CmdBase)
public:
  explicit CmdUpdateNote(CmdAppItem* theApp) : CmdBase(theApp) {}

protected:
  //! 0 and nothing else.
  int perform() override;
};

#endif
