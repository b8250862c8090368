#include "SatControl_Controller.h"

#include "AcisData.h"
#include "AcisData_InterfaceModel.h"
#include "AcisData_Protocol.h"
#include "AcisData_WorkLibrary.h"
#include "SatControl_ActorRead.h"
#include "SatControl_ActorWrite.h"

#include <IFSelect_SignCounter.hxx>

#include <mutex>

SatControl_Controller::SatControl_Controller()
: XSControl_Controller("SAT-DXF", "SAT")
{
  myAdaptorProtocol = new AcisData_Protocol();
  myAdaptorLibrary = new AcisData_WorkLibrary();
  myAdaptorRead = new SatControl_ActorRead();
  myAdaptorWrite = new SatControl_ActorWrite();
  const quorvane::handle<AcisData_AcisType> aType = new AcisData_AcisType();
  AddSessionItem(aType, "sat-sign-type");
  AddSessionItem(new IFSelect_SignCounter(aType, Standard_False, Standard_True), "sat-types");
  TraceStatic("read.sat.resource.name", 5);
  TraceStatic("read.sat.sequence", 5);
  TraceStatic("read.sat.parallel.mode", 5);
  TraceStatic("write.sat.resource.name", 6);
  TraceStatic("write.sat.sequence", 6);
  TraceStatic("write.sat.header.version", 6);
  TraceStatic("write.sat.header.product", 6);
}

void SatControl_Controller::Init()
{
  static std::once_flag THE_ONCE;
  std::call_once(THE_ONCE, []() {
    AcisData::Init();
    const quorvane::handle<SatControl_Controller> aController = new SatControl_Controller();
    aController->AutoRecord();
  });
}

quorvane::handle<Interface_InterfaceModel> SatControl_Controller::NewModel() const
{
  return new AcisData_InterfaceModel();
}

quorvane::handle<Transfer_ActorOfTransientProcess> SatControl_Controller::ActorRead(
  const quorvane::handle<Interface_InterfaceModel>&) const
{
  return myAdaptorRead;
}
