#include "DxfControl_Controller.h"

#include "DxfControl_ActorRead.h"
#include "DxfControl_ActorWrite.h"
#include "DxfFile.h"
#include "DxfFile_WorkLibrary.h"
#include "DxfSat.h"
#include "DxfSection_Model.h"

#include <Interface_Static.hxx>
#include <TCollection_AsciiString.hxx>

#include <ctime>
#include <mutex>

DxfControl_Controller::DxfControl_Controller()
: XSControl_Controller("DXF", "DXF")
{
  myAdaptorProtocol = DxfFile::Protocol();
  myAdaptorLibrary = new DxfFile_WorkLibrary();
  myAdaptorRead = new DxfControl_ActorRead();
  myAdaptorWrite = new DxfControl_ActorWrite();
}

quorvane::handle<Interface_InterfaceModel> DxfControl_Controller::NewModel() const
{
  const quorvane::handle<DxfSection_Model> aModel = new DxfSection_Model();
  const TCollection_AsciiString aStars('*', 44);
  char aDate[64];
  const std::time_t aNow = std::time(nullptr);
  std::strftime(aDate, sizeof(aDate), "*** Date: %Y-%m-%dT%H:%M:%S", std::localtime(&aNow));
  aModel->FileRecord->Comment = new TColStd_HSequenceOfHAsciiString();
  for (const TCollection_AsciiString& aLine :
       { aStars, TCollection_AsciiString("*** DXF file produced by Quorvane 7.4"), TCollection_AsciiString(aDate), aStars })
    aModel->FileRecord->Comment->Append(new TCollection_HAsciiString(aLine));
  return aModel;
}

void DxfControl_Controller::Init()
{
  static std::once_flag THE_ONCE;
  std::call_once(THE_ONCE, []() {
    DxfFile::Init();
    // Scale drawings by their $INSUNITS header variable (On) or not (Off).
    DxfSat::DeclareSwitch("dxf", "read.dxf.insunits.scale");
    DxfSat::Init();
    const quorvane::handle<DxfControl_Controller> aController = new DxfControl_Controller();
    aController->AutoRecord();
  });
}
