#include "CmdUpdateDisplayModel.h"

#include <Standard_NotImplemented.hxx>

int CmdUpdateDisplayModel::perform()
{
  throw Standard_NotImplemented("CmdUpdateDisplayModel::perform");
}
