#include "CmdSaveNote.h"

#include "CmdUnavailable.h"

int CmdSaveNote::perform()
{
  return CmdUnavailable::Report(get_type_name(), Message_Trace);
}
