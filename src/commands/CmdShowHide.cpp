#include "CmdShowHide.h"

#include <Standard_NotImplemented.hxx>

bool CmdShowHide::IsCovered(const quorvane::handle<TCollection_HAsciiString>& theEntry, const quorvane::handle<TCollection_HAsciiString>& thePathId)
{
  throw Standard_NotImplemented("CmdShowHide::IsCovered");
}

int CmdShowHide::perform()
{
  throw Standard_NotImplemented("CmdShowHide::perform");
}

int CmdShowHide::performShowHide(bool theToShow, bool theToToggle)
{
  throw Standard_NotImplemented("CmdShowHide::performShowHide");
}

int CmdShowHide::performShowOnly()
{
  throw Standard_NotImplemented("CmdShowHide::performShowOnly");
}

int CmdShowHide::performShowErased()
{
  throw Standard_NotImplemented("CmdShowHide::performShowErased");
}
