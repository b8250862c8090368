#include "CmdViewCameraAction.h"

#include <Standard_NotImplemented.hxx>

int CmdViewCameraAction::perform()
{
  throw Standard_NotImplemented("CmdViewCameraAction::perform");
}
