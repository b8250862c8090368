#include "CmdPrintViewerStats.h"

#include <Standard_NotImplemented.hxx>

int CmdPrintViewerStats::perform()
{
  throw Standard_NotImplemented("CmdPrintViewerStats::perform");
}
