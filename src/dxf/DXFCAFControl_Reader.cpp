#include "DXFCAFControl_Reader.h"

#include "DxfControl_Controller.h"

namespace
{
  Standard_CString recordedNorm()
  {
    DxfControl_Controller::Init();
    return "DXF";
  }
}

DXFCAFControl_Reader::DXFCAFControl_Reader()
: XSControl_CafReader(recordedNorm())
{
}
