#include "DxfSat.h"

#include "DxfSat_MakeBody.h"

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
  std::call_once(THE_ONCE, []() {
    DxfData_MakeObject::RegisterTool(TopAbs_SOLID, new DxfSat_MakeBody());
    DxfData_MakeObject::RegisterTool(TopAbs_SHELL, new DxfSat_MakeBody());
    DeclareSwitch("XSTEP", "write.dxf.acis.mode");
  });
}
