#include <IGESControl_Reader.hxx>

#include <IGESControl_Controller.hxx>
#include <Standard_NotImplemented.hxx>

namespace
{
  Standard_CString recordedNorm()
  {
    IGESControl_Controller::Init();
    return "IGES";
  }
}

IGESControl_Reader::IGESControl_Reader()
: XSControl_Reader(recordedNorm())
{
}

quorvane::handle<IGESData_IGESModel> IGESControl_Reader::IGESModel() const
{
  return quorvane::handle<IGESData_IGESModel>::DownCast(Model());
}

Standard_Integer IGESControl_Reader::NbRootsForTransfer()
{
  throw Standard_NotImplemented("IGESControl_Reader::NbRootsForTransfer");
}
