#ifndef CmdRestoreTags_HeaderFile
#define CmdRestoreTags_HeaderFile

#include "CmdBase.h"

//! Rebuilds the tags of the displayed parts from the document's balloon
//! notes. Tags cannot be shown: the command reports itself unavailable.
class CmdRestoreTags : public CmdBase
{
  QRV_DEFINE_RTTI(CmdRestoreTags, CmdBase)
public:
  explicit CmdRestoreTags(CmdAppItem* theApp) : CmdBase(theApp) {}

protected:
  //! Says the command is not available (trace); 1.
  int perform() override;
};

#endif
