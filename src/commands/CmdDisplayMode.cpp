#include "CmdDisplayMode.h"

#include <Standard_NotImplemented.hxx>

int CmdDisplayMode::perform()
{
  throw Standard_NotImplemented("CmdDisplayMode::perform");
}

int CmdDisplayMode::setDisplayMode()
{
  throw Standard_NotImplemented("CmdDisplayMode::setDisplayMode");
}
