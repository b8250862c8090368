#ifndef CmdShowHide_HeaderFile
#define CmdShowHide_HeaderFile

#include "CmdBase.h"

#include <TCollection_HAsciiString.hxx>

//! Shows and hides what the assembly tree selects. A selected tree entry
//! covers a path id equal to it or beginning with it followed by "/"; an
//! assembly row thus covers every node below it. Works on the shape
//! presentations' owners (visibility through the context) and on other
//! objects whose owner is a path-id string (display and erase), then keeps
//! the tree's hidden marks in step.
class CmdShowHide : public CmdBase
{
  QRV_DEFINE_RTTI(CmdShowHide, CmdBase)
public:
  enum ShowAction : int
  {
    ShowAction_Hide = 0,          //!< hide the selection
    ShowAction_Show = 1,          //!< show the selection
    ShowAction_ShowOrHide = 2,    //!< toggle: hide when any covered node is visible, else show
    ShowAction_ShowOnly = 3,      //!< show the selection, hide everything else
    ShowAction_ShowErased = 4,    //!< show everything
    ShowAction_ClearSelection = 5 //!< clear the selection only
  };

  CmdShowHide(CmdAppItem* theApp, ShowAction theAction) : CmdBase(theApp), myAction(theAction) {}

  ShowAction Action() const { return myAction; }

  //! True when thePathId equals theEntry or begins with theEntry + "/"
  //! (bytes); a null entry or id covers nothing.
  static bool IsCovered(const quorvane::handle<TCollection_HAsciiString>& theEntry,
                        const quorvane::handle<TCollection_HAsciiString>& thePathId);

protected:
  //! 0 after acting; 1 without item, context or tree, or, for the actions
  //! that need one, without a selection, which a toast says ("Hide: nothing
  //! is selected"; not logged). Showing all of an empty scene is said too.
  int perform() override;

private:
  int performShowHide(bool theToShow, bool theToToggle);
  int performShowOnly();
  int performShowErased();

private:
  ShowAction myAction;
};

#endif
