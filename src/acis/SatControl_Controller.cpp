#include "SatControl_Controller.h"

#include "AcisData.h"

#include <mutex>

SatControl_Controller::SatControl_Controller()
: XSControl_UnsupportedNorm("SAT", "sat", "SAT")
{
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
