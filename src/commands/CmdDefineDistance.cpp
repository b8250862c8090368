#include "CmdDefineDistance.h"

#include "CmdUnavailable.h"

int CmdDefineDistance::perform()
{
  return CmdUnavailable::Report(get_type_name(), Message_Trace);
}
