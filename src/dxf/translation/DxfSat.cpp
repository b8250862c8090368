#include "DxfSat.h"

#include <Interface_Static.hxx>

#include <mutex>

void DxfSat::DeclareSwitch(const char* theFamily, const char* theName)
{
  Interface_Static::Init(theFamily, theName, 'e', "");
  Interface_Static::Init(theFamily, theName, '&', "enum 0");
  Interface_Static::Init(theFamily, theName, '&', "eval Off");
  Interface_Static::Init(theFamily, theName, '&', "eval On");
  Interface_Static::SetIVal(theName, 1);
}

void DxfSat::Init()
{
  static std::once_flag THE_ONCE;
  // Solids and shells have no writer of embedded ACIS data in this build:
  // they go out through their faces, so only the switch is declared.
  std::call_once(THE_ONCE, []() { DeclareSwitch("XSTEP", "write.dxf.acis.mode"); });
}
