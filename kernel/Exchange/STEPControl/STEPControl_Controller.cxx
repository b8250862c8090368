#include <STEPControl_Controller.hxx>

#include <StepData_StepModel.hxx>
#include <Interface_Static.hxx>

#include <mutex>

STEPControl_Controller::STEPControl_Controller()
: XSControl_UnsupportedNorm("STEP", "step", "STEP")
{
}

Standard_Boolean STEPControl_Controller::Init()
{
  static std::once_flag THE_ONCE;
  std::call_once(THE_ONCE, []() {
    // Integers that the translator would read; their initial values are
    // those a reader assumes when nobody set them.
    static const struct { const char* Name; const char Type; const char* Init; } THE_PARAMS[] = {
      { "read.step.assembly.level", 'i', "1" },
      { "read.step.product.mode", 'i', "1" },
      { "read.step.shape.repr", 'i', "1" },
      { "read.step.product.context", 'i', "1" },
      { "read.step.shape.aspect", 'i', "1" },
      { "read.step.shape.relationship", 'i', "1" },
      { "read.stepcaf.codepage", 'i', "4" }, // Resource_FormatType_UTF8
      { "write.step.schema", 't', "AP214CD" },
      { "write.step.unit", 'i', "2" },
    };
    for (const auto& aParam : THE_PARAMS)
      Interface_Static::Init("STEP", aParam.Name, aParam.Type, aParam.Init);
    const quorvane::handle<STEPControl_Controller> aController = new STEPControl_Controller();
    aController->AutoRecord();
  });
  return Standard_True;
}

quorvane::handle<Interface_InterfaceModel> STEPControl_Controller::NewModel() const
{
  return new StepData_StepModel();
}
