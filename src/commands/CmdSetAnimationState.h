#ifndef CmdSetAnimationState_HeaderFile
#define CmdSetAnimationState_HeaderFile

#include "CmdBase.h"

#include <Standard_Handle.hxx>
#include <TCollection_AsciiString.hxx>

class NavigationLinePrs;
class VelkViewer;

//! Drives the viewer's camera path: play, pause, stop, clear, save, record.
//! The animation is made on the first play or record; playing also shows
//! the path line. The caller holds the application's view lock for the run.
class CmdSetAnimationState : public CmdBase
{
  QRV_DEFINE_RTTI(CmdSetAnimationState, CmdBase)
public:
  enum AnimationState : int
  {
    AnimationState_Play = 0,
    AnimationState_Pause = 1,
    AnimationState_Stop = 2,
    AnimationState_Clear = 3, //!< stop, then drop every recorded key
    AnimationState_Save = 4,
    AnimationState_Record = 5
  };

  //! theViewer (not owned) must outlive the command.
  CmdSetAnimationState(VelkViewer* theViewer, AnimationState theState);

  //! The command of the item's table: works on the item's viewer, and a save
  //! writes beside the item's first opened file unless a model path was set.
  CmdSetAnimationState(CmdAppItem* theApp, AnimationState theState);

  //! The file a save writes to is this path with ".anim" appended (the
  //! open model's full name, so the path lies beside it); empty: nothing
  //! can be saved.
  const TCollection_AsciiString& ModelPath() const { return myModelPath; }
  void SetModelPath(const TCollection_AsciiString& thePath) { myModelPath = thePath; }

  AnimationState State() const { return myState; }

protected:
  //! Applies the state (see the enumeration): play restarts playback in
  //! the viewer's view when the path was recording or bound to another
  //! view, resumes it when not stopped, and displays the path line; record
  //! likewise with the recorder. Returns 0; 1 when there is nothing to act
  //! on (no path yet for pause, stop, clear, save), when a save has no model
  //! path or no key (nothing is written, an earlier file stays), or when
  //! the save fails.
  int perform() override;

private:
  //! Recomputes theLine and shows it in the viewer's context.
  void showLine(const quorvane::handle<NavigationLinePrs>& theLine);

private:
  VelkViewer* myViewer;
  AnimationState myState;
  TCollection_AsciiString myModelPath;
};

#endif
