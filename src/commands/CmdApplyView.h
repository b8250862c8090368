#ifndef CmdApplyView_HeaderFile
#define CmdApplyView_HeaderFile

#include <CmdBase.h>

#include <TDF_Label.hxx>

class AIS_InteractiveContext;
class XCAFDoc_ViewTool;

//! Applies a saved view of the document to the 3D view: its camera, and
//! its clipping planes (capped) in place of the user-defined ones. A saved
//! view comes from a file: a camera that cannot be made finite is not
//! applied, and clipping planes that cannot be read are skipped, each with
//! a warning naming the view. The PMI shown is exactly the view's.
class CmdApplyView : public CmdBase
{
  QRV_DEFINE_RTTI(CmdApplyView, CmdBase)
public:
  //! theView: a view label of the item's document (may be null).
  CmdApplyView(CmdAppItem* theApp, const TDF_Label& theView) : CmdBase(theApp), myView(theView) {}

  const TDF_Label& ViewLabel() const { return myView; }

protected:
  //! Under the item's lock. Always clears the user-defined clipping planes;
  //! the rest only for a label that is a view with an object. 0; 1 only
  //! without a viewer.
  int perform() override;

private:
  //! Shows exactly the PMI presentations the view refers to (and their
  //! tree rows), erasing the others.
  void showPmiOfView(const XCAFDoc_ViewTool& theViewTool, AIS_InteractiveContext& theCtx) const;

  TDF_Label myView;
};

#endif
