#include "SATCAFControl_Reader.h"

#include "SatControl_Controller.h"

namespace
{
  Standard_CString recordedNorm()
  {
    SatControl_Controller::Init();
    return "SAT";
  }
}

SATCAFControl_Reader::SATCAFControl_Reader()
: XSControl_CafReader(recordedNorm())
{
}
