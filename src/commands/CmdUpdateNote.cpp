#include "CmdUpdateNote.h"

int CmdUpdateNote::perform()
{
  return 0;
}
