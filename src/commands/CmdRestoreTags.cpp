#include "CmdRestoreTags.h"

#include "CmdUnavailable.h"

int CmdRestoreTags::perform()
{
  return CmdUnavailable::Report(get_type_name(), Message_Trace);
}
