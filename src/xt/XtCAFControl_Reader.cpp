#include "XtCAFControl_Reader.h"

#include "XtControl_Controller.h"

namespace
{
  Standard_CString recordedNorm()
  {
    XtControl_Controller::Init();
    return "XT";
  }
}

XtCAFControl_Reader::XtCAFControl_Reader()
: XSControl_CafReader(recordedNorm())
{
}
