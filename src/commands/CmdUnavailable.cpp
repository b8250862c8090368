#include "CmdUnavailable.h"

#include <Standard_NotImplemented.hxx>

int CmdUnavailable::perform()
{
  throw Standard_NotImplemented("CmdUnavailable::perform");
}
