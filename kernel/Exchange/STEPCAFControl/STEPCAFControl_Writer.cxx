#include <STEPCAFControl_Writer.hxx>

#include <STEPCAFControl_Controller.hxx>

namespace
{
  Standard_CString recordedNorm()
  {
    STEPCAFControl_Controller::Init();
    return "STEP";
  }
}

STEPCAFControl_Writer::STEPCAFControl_Writer()
: myWriter(recordedNorm())
{
}
