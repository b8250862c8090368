#include <IGESCAFControl_Writer.hxx>

#include <IGESControl_Controller.hxx>

namespace
{
  Standard_CString recordedNorm()
  {
    IGESControl_Controller::Init();
    return "IGES";
  }
}

IGESCAFControl_Writer::IGESCAFControl_Writer()
: XSControl_CafWriter(recordedNorm())
{
}

Standard_Boolean IGESCAFControl_Writer::Write(const Standard_CString theFileName, const Standard_Boolean)
{
  return WriteFile(theFileName) == IFSelect_RetDone;
}
