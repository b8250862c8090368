#include <IGESControl_Controller.hxx>

#include <IGESData_IGESModel.hxx>
#include <Interface_Static.hxx>

#include <mutex>

IGESControl_Controller::IGESControl_Controller()
: XSControl_UnsupportedNorm("IGES", "iges", "IGES")
{
}

Standard_Boolean IGESControl_Controller::Init()
{
  static std::once_flag THE_ONCE;
  std::call_once(THE_ONCE, []() {
    // Bounds make Interface_Static refuse values the translators have no meaning for.
    static const struct { const char* Name; const char* Init; const char* Min; const char* Max; } THE_PARAMS[] = {
      { "read.iges.bspline.continuity", "1", "imin 0", "imax 2" },
      { "read.iges.onlyvisible", "0", "imin 0", "imax 1" },
      { "write.iges.unit", "2", "imin 1", "imax 11" },
      { "write.iges.brep.mode", "0", "imin 0", "imax 1" },
    };
    for (const auto& aParam : THE_PARAMS)
    {
      Interface_Static::Init("IGES", aParam.Name, 'i', aParam.Init);
      Interface_Static::Init("IGES", aParam.Name, '&', aParam.Min);
      Interface_Static::Init("IGES", aParam.Name, '&', aParam.Max);
    }
    const quorvane::handle<IGESControl_Controller> aController = new IGESControl_Controller();
    aController->AutoRecord();
  });
  return Standard_True;
}

quorvane::handle<Interface_InterfaceModel> IGESControl_Controller::NewModel() const
{
  return new IGESData_IGESModel();
}
