#include <STEPCAFControl_Reader.hxx>

#include <STEPCAFControl_Controller.hxx>

namespace
{
  Standard_CString recordedNorm()
  {
    STEPCAFControl_Controller::Init();
    return "STEP";
  }
}

STEPCAFControl_Reader::STEPCAFControl_Reader()
: myReader(recordedNorm())
{
}
