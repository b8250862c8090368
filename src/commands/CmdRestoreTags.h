#ifndef CmdRestoreTags_HeaderFile
#define CmdRestoreTags_HeaderFile

#include "CmdBase.h"

//! Rebuilds the tag boxes of the displayed parts from the document's
//! balloon notes (those of each part and of its product). Showing them is
//! left to the PMI show and hide command.
class CmdRestoreTags : public CmdBase
{
  QRV_DEFINE_RTTI(CmdRestoreTags, CmdBase)
public:
  explicit CmdRestoreTags(CmdAppItem* theApp) : CmdBase(theApp) {}

protected:
  //! 0.
  int perform() override;
};

#endif
