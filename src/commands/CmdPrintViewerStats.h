#ifndef CmdPrintViewerStats_HeaderFile
#define CmdPrintViewerStats_HeaderFile

#include "CmdBase.h"

//! Prints the viewer's statistics to the log (trace): groups, parts, faces
//! and triangles of the shape presentations, per-part and per-group
//! triangle spread, cells, the frame time and the memory report.
class CmdPrintViewerStats : public CmdBase
{
  QRV_DEFINE_RTTI(CmdPrintViewerStats, CmdBase)
public:
  explicit CmdPrintViewerStats(CmdAppItem* theApp) : CmdBase(theApp) {}

protected:
  //! 0; 1 without a context.
  int perform() override;
};

#endif
