#include "SatControl_Controller.h"

#include <Interface_Static.hxx>

#include <mutex>

SatControl_Controller::SatControl_Controller()
: XSControl_UnsupportedNorm("SAT", "sat", "SAT")
{
}

void SatControl_Controller::Init()
{
  static std::once_flag THE_ONCE;
  std::call_once(THE_ONCE, []() {
    Interface_Static::Init("SAT", "read.sat.resource.name", 't', "SAT");
    Interface_Static::Init("SAT", "read.sat.sequence", 't', "FromSAT");
    Interface_Static::Init("SAT", "write.sat.resource.name", 't', "SAT");
    Interface_Static::Init("SAT", "write.sat.sequence", 't', "ToSAT");
    const quorvane::handle<SatControl_Controller> aController = new SatControl_Controller();
    aController->AutoRecord();
  });
}
