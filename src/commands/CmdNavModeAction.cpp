#include "CmdNavModeAction.h"

#include <Standard_NotImplemented.hxx>

int CmdNavModeAction::perform()
{
  throw Standard_NotImplemented("CmdNavModeAction::perform");
}
