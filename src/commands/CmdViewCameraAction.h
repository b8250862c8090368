#ifndef CmdViewCameraAction_HeaderFile
#define CmdViewCameraAction_HeaderFile

#include "CmdBase.h"

#include <V3d_TypeOfOrientation.hxx>

//! Camera moves: a standard projection, fit all, roll by 90 degrees. Each
//! is animated over the viewer's default animation duration (a jump when it
//! is 0) and fits the scene.
class CmdViewCameraAction : public CmdBase
{
  QRV_DEFINE_RTTI(CmdViewCameraAction, CmdBase)
public:
  enum Action : int
  {
    Action_Projection = 0, //!< look along the orientation
    Action_FitAll = 1,
    Action_Roll90CW = 2,
    Action_Roll90CCW = 3
  };

  CmdViewCameraAction(CmdAppItem* theApp, V3d_TypeOfOrientation theOrientation)
  : CmdBase(theApp), myAction(Action_Projection), myOrientation(theOrientation)
  {
  }

  //! theOrientation has no meaning for these actions.
  CmdViewCameraAction(CmdAppItem* theApp, Action theAction)
  : CmdBase(theApp), myAction(theAction), myOrientation(V3d_XposYnegZpos)
  {
  }

  Action CameraAction() const { return myAction; }
  V3d_TypeOfOrientation Orientation() const { return myOrientation; }

protected:
  //! Always 0; without a view nothing moves. Fit all on a scene with
  //! nothing to fit keeps the camera and tells the user in a toast.
  int perform() override;

private:
  Action myAction;
  V3d_TypeOfOrientation myOrientation;
};

#endif
