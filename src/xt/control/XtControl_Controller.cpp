#include "XtControl_Controller.h"
#include "XtControl_ActorRead.h"
#include "XtSelect_WorkLibrary.h"

#include "XtData_Model.h"
#include "XtFile_GeneralModule.h"
#include "XtFile_XtProtocol.h"

#include <Interface_GeneralLib.hxx>
#include <Interface_Static.hxx>
#include <XSAlgo.hxx>

#include <mutex>

namespace
{
  //! The one protocol of the norm, shared by every controller.
  quorvane::handle<XtFile_XtProtocol>& sharedProtocol()
  {
    static quorvane::handle<XtFile_XtProtocol> THE_PROTOCOL;
    return THE_PROTOCOL;
  }
}

XtControl_Controller::XtControl_Controller()
: XSControl_Controller("Xt", "Xt")
{
  static std::once_flag THE_SETUP;
  std::call_once(THE_SETUP, []() {
    sharedProtocol() = new XtFile_XtProtocol();
    Interface_GeneralLib::SetGlobal(new XtFile_GeneralModule(), sharedProtocol());
    Interface_Static::Init("XSTEP", "read.xt.resource.name", 't', "XT");
    Interface_Static::Init("XSTEP", "read.xt.sequence", 't', "FromXT");
  });
  myAdaptorProtocol = sharedProtocol();
  myAdaptorLibrary = new XtSelect_WorkLibrary();
  myAdaptorRead = new XtControl_ActorRead();
}

quorvane::handle<Interface_InterfaceModel> XtControl_Controller::NewModel() const
{
  return new XtData_Model();
}

void XtControl_Controller::Init()
{
  static std::once_flag THE_ONCE;
  std::call_once(THE_ONCE, []() {
    const quorvane::handle<XtControl_Controller> aController = new XtControl_Controller();
    aController->Record(aController->Name(true));
    aController->Record(aController->Name(false));
    XSAlgo::Init();
  });
}
