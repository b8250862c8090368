#include "DXFCAFControl_Writer.h"

#include "DxfControl_Controller.h"

namespace
{
  Standard_CString recordedNorm()
  {
    DxfControl_Controller::Init();
    return "DXF";
  }
}

DXFCAFControl_Writer::DXFCAFControl_Writer()
: XSControl_CafWriter(recordedNorm())
{
}
