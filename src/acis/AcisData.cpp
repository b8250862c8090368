#include "AcisData.h"

#include "AcisData_Protocol.h"

#include <Interface_GeneralLib.hxx>

#include <Interface_Static.hxx>
#include <XSAlgo.hxx>

#include <mutex>

void AcisData::Init()
{
  static std::once_flag THE_ONCE;
  std::call_once(THE_ONCE, []() {
    static const struct { const char* Name; const char Type; const char* Init; } THE_PARAMS[] = {
      { "write.sat.header.version", 'i', "700" },
      { "write.sat.header.product", 't', "Quorvane 7.4 ACIS SAT interface" },
      { "write.sat.resource.name", 't', "SAT" },
      { "read.sat.resource.name", 't', "SAT" },
      { "write.sat.sequence", 't', "ToSAT" },
      { "read.sat.sequence", 't', "FromSAT" },
    };
    for (const auto& aParam : THE_PARAMS)
      Interface_Static::Init("XSTEP", aParam.Name, aParam.Type, aParam.Init);
    Interface_Static::Init("XSTEP", "read.sat.parallel.mode", 'e', "");
    Interface_Static::Init("XSTEP", "read.sat.parallel.mode", '&', "ematch 0");
    Interface_Static::Init("XSTEP", "read.sat.parallel.mode", '&', "eval Off");
    Interface_Static::Init("XSTEP", "read.sat.parallel.mode", '&', "eval On");
    Interface_Static::SetIVal("read.sat.parallel.mode", 0);
    XSAlgo::Init();
    Interface_GeneralLib::SetGlobal(new AcisData_GeneralModule(), new AcisData_Protocol());
  });
}
