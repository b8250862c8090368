#include "XtControl_Controller.h"

#include <Interface_Static.hxx>

#include <mutex>

XtControl_Controller::XtControl_Controller()
: XSControl_UnsupportedNorm("XT", "xt", "XT")
{
}

void XtControl_Controller::Init()
{
  static std::once_flag THE_ONCE;
  std::call_once(THE_ONCE, []() {
    Interface_Static::Init("XT", "read.xt.resource.name", 't', "XT");
    Interface_Static::Init("XT", "read.xt.sequence", 't', "FromXT");
    const quorvane::handle<XtControl_Controller> aController = new XtControl_Controller();
    aController->AutoRecord();
  });
}
