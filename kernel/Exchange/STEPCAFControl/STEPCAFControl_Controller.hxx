#ifndef STEPCAFControl_Controller_HeaderFile
#define STEPCAFControl_Controller_HeaderFile

#include <STEPControl_Controller.hxx>

//! The STEP norm used by the XCAF reader and writer (the same norm: names,
//! colours and layers need no parameters of their own here).
class STEPCAFControl_Controller
{
public:
  static Standard_Boolean Init() { return STEPControl_Controller::Init(); }
};

#endif
