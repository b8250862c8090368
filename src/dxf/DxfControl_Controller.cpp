#include "DxfControl_Controller.h"

#include <Interface_Static.hxx>

#include <mutex>

DxfControl_Controller::DxfControl_Controller()
: XSControl_UnsupportedNorm("DXF", "dxf", "DXF")
{
}

void DxfControl_Controller::Init()
{
  static std::once_flag THE_ONCE;
  std::call_once(THE_ONCE, []() {
    static const struct { const char* Name; const char Type; const char* Init; } THE_PARAMS[] = {
      { "read.dxf.resource.name", 't', "DXF" },
      { "read.dxf.sequence", 't', "FromDXF" },
      // Scale drawings by their $INSUNITS header variable (1) or not (0).
      { "read.dxf.insunits.scale", 'i', "0" },
      { "write.dxf.resource.name", 't', "DXF" },
      { "write.dxf.sequence", 't', "ToDXF" },
      // Embed solids as ACIS data (1) or as polyface meshes (0).
      { "write.dxf.acis.mode", 'i', "0" },
      { "write.dxf.version", 't', "AC1015" },
    };
    for (const auto& aParam : THE_PARAMS)
      Interface_Static::Init("DXF", aParam.Name, aParam.Type, aParam.Init);
    const quorvane::handle<DxfControl_Controller> aController = new DxfControl_Controller();
    aController->AutoRecord();
  });
}
