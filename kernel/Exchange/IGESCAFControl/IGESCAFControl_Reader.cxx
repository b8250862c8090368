#include <IGESCAFControl_Reader.hxx>

#include <IGESControl_Controller.hxx>

namespace
{
  Standard_CString recordedNorm()
  {
    IGESControl_Controller::Init();
    return "IGES";
  }
}

IGESCAFControl_Reader::IGESCAFControl_Reader()
: XSControl_CafReader(recordedNorm())
{
}
