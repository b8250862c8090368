#include "DxfControl_Controller.h"

#include <Interface_Static.hxx>
#include <TCollection_AsciiString.hxx>

#include <initializer_list>
#include <mutex>

DxfControl_Controller::DxfControl_Controller()
: XSControl_UnsupportedNorm("DXF", "dxf", "DXF")
{
}

namespace
{
  //! An enumeration whose first text has the number theFirst, set to theDefault.
  void initEnum(const char* theFamily, const char* theName, const int theFirst,
                std::initializer_list<const char*> theTexts, const char* theDefault)
  {
    Interface_Static::Init(theFamily, theName, 'e', "");
    Interface_Static::Init(theFamily, theName, '&', (TCollection_AsciiString("ematch ") + theFirst).ToCString());
    for (const char* aText : theTexts)
      Interface_Static::Init(theFamily, theName, '&', (TCollection_AsciiString("eval ") + aText).ToCString());
    Interface_Static::SetCVal(theName, theDefault);
  }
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
    };
    for (const auto& aParam : THE_PARAMS)
      Interface_Static::Init("DXF", aParam.Name, aParam.Type, aParam.Init);
    initEnum("DXF", "read.dxf.anonymous.blocks", 0, { "Off", "On" }, "On");
    initEnum("DXF", "read.dxf.textentities", 0, { "Off", "On" }, "Off");
    initEnum("DXF", "read.dxf.hatchentities", 0, { "Off", "On" }, "Off");
    // On: solids and faces go out as embedded ACIS bodies; Off: plain DXF entities.
    initEnum("XSTEP", "write.dxf.acis.mode", 0, { "Off", "On" }, "On");
    initEnum("DXF", "write.dxf.version", 11, { "Undef", "R12", "R13", "R14", "R2000", "R2004", "R2007", "R2010" },
             "R2000");
    const quorvane::handle<DxfControl_Controller> aController = new DxfControl_Controller();
    aController->AutoRecord();
  });
}
