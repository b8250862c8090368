#include "CmdSaveScreenshot.h"

#include <Standard_NotImplemented.hxx>

int CmdSaveScreenshot::perform()
{
  throw Standard_NotImplemented("CmdSaveScreenshot::perform");
}
