#include "CmdNavigationAction.h"

#include <Standard_NotImplemented.hxx>

void CmdNavigationAction::sendKeyNames(CmdAppItem* theApp)
{
  throw Standard_NotImplemented("CmdNavigationAction::sendKeyNames");
}

int CmdNavigationAction::perform()
{
  throw Standard_NotImplemented("CmdNavigationAction::perform");
}
