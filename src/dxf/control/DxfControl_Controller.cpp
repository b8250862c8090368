#include "DxfControl_Controller.h"

#include "DxfControl_ActorRead.h"
#include "DxfFile.h"
#include "DxfFile_WorkLibrary.h"
#include "DxfSection_Model.h"

#include <Interface_Static.hxx>
#include <TCollection_AsciiString.hxx>

#include <initializer_list>
#include <mutex>

DxfControl_Controller::DxfControl_Controller()
: XSControl_UnsupportedNorm("DXF", "dxf", "DXF")
{
  myAdaptorProtocol = DxfFile::Protocol();
  myAdaptorLibrary = new DxfFile_WorkLibrary();
  myAdaptorRead = new DxfControl_ActorRead();
}

quorvane::handle<Interface_InterfaceModel> DxfControl_Controller::NewModel() const
{
  return new DxfSection_Model();
}

namespace
{
  //! An enumeration of theTexts numbered as theNumbering says, set to theDefault.
  void initEnum(const char* theFamily, const char* theName, const char* theNumbering,
                std::initializer_list<const char*> theTexts, const char* theDefault)
  {
    Interface_Static::Init(theFamily, theName, 'e', "");
    Interface_Static::Init(theFamily, theName, '&', theNumbering);
    for (const char* aText : theTexts)
      Interface_Static::Init(theFamily, theName, '&', (TCollection_AsciiString("eval ") + aText).ToCString());
    Interface_Static::SetCVal(theName, theDefault);
  }
}

void DxfControl_Controller::Init()
{
  static std::once_flag THE_ONCE;
  std::call_once(THE_ONCE, []() {
    DxfFile::Init();
    // Scale drawings by their $INSUNITS header variable (On) or not (Off).
    initEnum("dxf", "read.dxf.insunits.scale", "enum 0", { "Off", "On" }, "On");
    // On: solids and faces go out as embedded ACIS bodies; Off: plain DXF entities.
    initEnum("XSTEP", "write.dxf.acis.mode", "ematch 0", { "Off", "On" }, "On");
    const quorvane::handle<DxfControl_Controller> aController = new DxfControl_Controller();
    aController->AutoRecord();
  });
}
