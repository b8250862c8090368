#include "CmdDefineRadius.h"

#include "CmdUnavailable.h"

int CmdDefineRadius::perform()
{
  return CmdUnavailable::Report(get_type_name(), Message_Trace);
}
