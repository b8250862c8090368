#include "CmdDefineAngle.h"

#include "CmdUnavailable.h"

int CmdDefineAngle::perform()
{
  return CmdUnavailable::Report(get_type_name(), Message_Trace);
}
