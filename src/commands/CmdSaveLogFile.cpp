#include "CmdSaveLogFile.h"

#include <Standard_NotImplemented.hxx>

int CmdSaveLogFile::perform()
{
  throw Standard_NotImplemented("CmdSaveLogFile::perform");
}
