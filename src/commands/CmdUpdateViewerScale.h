#ifndef CmdUpdateViewerScale_HeaderFile
#define CmdUpdateViewerScale_HeaderFile

#include "CmdBase.h"

//! Passes the scale ratio of the window's screen on to the view: picking
//! tolerance and the resolution that text, markers and lines follow.
class CmdUpdateViewerScale : public CmdBase
{
  QRV_DEFINE_RTTI(CmdUpdateViewerScale, CmdBase)
public:
  explicit CmdUpdateViewerScale(CmdAppItem* theApp) : CmdBase(theApp) {}

protected:
  //! The scale controller takes the ratio r of the window's screen (kept
  //! without a window); the viewer keeps it, and a changed ratio publishes
  //! the controller to QML again. With an interactive context: pixel
  //! tolerance int(r / d * 6), d the window's device pixel ratio (1 without
  //! a window); resolution int(r * 96 + 0.5) in the default style's, the
  //! view's and the viewer's default rendering parameters; a changed ratio
  //! also updates the aspects and invalidates the view. Always 0.
  int perform() override;
};

#endif
