#include "CmdShowHidePmiShape.h"

#include "CmdUnavailable.h"

int CmdShowHidePmiShape::perform()
{
  return CmdUnavailable::Report(get_type_name(), Message_Trace);
}
