#include "CmdSetAnimationState.h"

#include <VelkViewer.h>

#include <Standard_NotImplemented.hxx>

CmdSetAnimationState::CmdSetAnimationState(VelkViewer* theViewer, AnimationState theState)
: myViewer(theViewer),
  myState(theState)
{
}

int CmdSetAnimationState::Perform()
{
  throw Standard_NotImplemented("CmdSetAnimationState::Perform");
}
