#include <IGESControl_Controller.hxx>

#include <IGESControl_ActorWrite.hxx>
#include <IGESData_IGESModel.hxx>
#include <IGESData_WorkLibrary.hxx>
#include <IGESToBRep_Actor.hxx>
#include <Interface_Protocol.hxx>
#include <Interface_Static.hxx>

#include <mutex>

namespace
{
  //! Every entity of an IGES model is a IGESData_IGESEntity: types and forms
  //! are its parameters, not classes of their own.
  class IGESProtocol : public Interface_Protocol
  {
  public:
    Standard_Integer NbResources() const override { return 0; }
    quorvane::handle<Interface_Protocol> Resource(const Standard_Integer) const override { return nullptr; }
    Standard_Integer TypeNumber(const quorvane::handle<Standard_Type>& theType) const override
    {
      return theType == QRV_TYPE(IGESData_IGESEntity) ? 1 : 0;
    }
    quorvane::handle<Interface_InterfaceModel> NewModel() const override { return new IGESData_IGESModel(); }
    Standard_Boolean IsSuitableModel(const quorvane::handle<Interface_InterfaceModel>& theModel) const override
    {
      return !theModel.IsNull() && theModel->IsKind(QRV_TYPE(IGESData_IGESModel));
    }
    quorvane::handle<Standard_Transient> UnknownEntity() const override { return new IGESData_IGESEntity(); }
    Standard_Boolean IsUnknownEntity(const quorvane::handle<Standard_Transient>&) const override { return Standard_False; }
  };
}

IGESControl_Controller::IGESControl_Controller()
: XSControl_Controller("IGES", "iges")
{
  myAdaptorProtocol = new IGESProtocol();
  myAdaptorLibrary = new IGESData_WorkLibrary();
  myAdaptorWrite = new IGESControl_ActorWrite();
  TraceStatic("read.iges.bspline.continuity", 5);
  TraceStatic("read.iges.onlyvisible", 5);
  TraceStatic("write.iges.unit", 6);
  TraceStatic("write.iges.brep.mode", 6);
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

quorvane::handle<Transfer_ActorOfTransientProcess> IGESControl_Controller::ActorRead(
  const quorvane::handle<Interface_InterfaceModel>&) const
{
  return new IGESToBRep_Actor();
}
