#include <STEPControl_Controller.hxx>

#include <Interface_Static.hxx>
#include <STEPControl_ActorRead.hxx>
#include <STEPControl_ActorWrite.hxx>
#include <StepData_Protocol.hxx>
#include <StepData_StepModel.hxx>
#include <StepData_WorkLibrary.hxx>
#include <TransferBRep_ShapeMapper.hxx>
#include <Transfer_FinderProcess.hxx>

#include <mutex>
#include <vector>

STEPControl_Controller::STEPControl_Controller()
: XSControl_UnsupportedNorm("STEP", "step", "STEP")
{
  myAdaptorProtocol = new StepData_Protocol();
  myAdaptorLibrary = new StepData_WorkLibrary();
  myAdaptorRead = new STEPControl_ActorRead();
  myAdaptorWrite = new STEPControl_ActorWrite();
}

Standard_Boolean STEPControl_Controller::Init()
{
  static std::once_flag THE_ONCE;
  std::call_once(THE_ONCE, []() {
    // Enumerations in "ematch" form: a caller may give the value's text or
    // its number (the option page sets the row's index + 1), both hold.
    struct Enumeration
    {
      const char* Name;
      const char* First;
      std::vector<const char*> Values;
      const char* Init;
    };
    const Enumeration anEnums[] = {
      { "read.step.product.mode", "ematch 0", { "OFF", "ON" }, "ON" },
      { "read.step.product.context", "ematch 1", { "all", "design", "analysis" }, "all" },
      { "read.step.shape.repr", "ematch 1", { "All", "ABSR", "MSSR", "GBSSR", "FBSR", "EBWSR", "GBWSR" }, "All" },
      { "read.step.assembly.level", "ematch 1", { "All", "assembly", "structure", "shape" }, "All" },
      { "read.step.shape.relationship", "ematch 0", { "OFF", "ON" }, "ON" },
      { "read.step.shape.aspect", "ematch 0", { "OFF", "ON" }, "ON" },
      { "write.step.schema", "ematch 1", { "AP214CD", "AP214DIS", "AP203", "AP214IS", "AP242DIS" }, "AP214CD" },
      // Numbered as the length unit codes of the other exchange options.
      { "write.step.unit", "ematch 1",
        { "INCH", "MM", "??", "FT", "MI", "M", "KM", "MIL", "UM", "CM", "UIN" }, "MM" },
    };
    for (const Enumeration& anEnum : anEnums)
    {
      Interface_Static::Init("STEP", anEnum.Name, 'e', "");
      Interface_Static::Init("STEP", anEnum.Name, '&', anEnum.First);
      for (const char* aValue : anEnum.Values)
        Interface_Static::Init("STEP", anEnum.Name, '&', (TCollection_AsciiString("eval ") + aValue).ToCString());
      Interface_Static::Init("STEP", anEnum.Name, '&', (TCollection_AsciiString("init ") + anEnum.Init).ToCString());
    }
    // Resource_FormatType value of the header texts' code page.
    Interface_Static::Init("STEP", "read.stepcaf.codepage", 'i', "4");
    // The shape processing run on every shape read: the names of its
    // resource and of its operator sequence.
    Interface_Static::Init("STEP", "read.step.resource.name", 't', "STEP");
    Interface_Static::Init("STEP", "read.step.sequence", 't', "FromSTEP");
    const quorvane::handle<STEPControl_Controller> aController = new STEPControl_Controller();
    aController->AutoRecord();
  });
  return Standard_True;
}

quorvane::handle<Interface_InterfaceModel> STEPControl_Controller::NewModel() const
{
  return new StepData_StepModel();
}

Standard_Boolean STEPControl_Controller::RecognizeWriteShape(const TopoDS_Shape& theShape, const Standard_Integer theMode) const
{
  return XSControl_Controller::RecognizeWriteShape(theShape, theMode);
}

IFSelect_ReturnStatus STEPControl_Controller::TransferWriteShape(const TopoDS_Shape& theShape,
                                                                 const quorvane::handle<Transfer_FinderProcess>& theProcess,
                                                                 const quorvane::handle<Interface_InterfaceModel>& theModel,
                                                                 const Standard_Integer theMode,
                                                                 const quorvane::handle<Message_ProgressIndicator>& theProgress) const
{
  if (theShape.IsNull() || theProcess.IsNull())
    return IFSelect_RetVoid;
  // The controller serves every session of the process: a write actor of
  // its own would keep the last model it wrote into, and that model's
  // write context, alive until the next transfer anywhere, and two sessions
  // writing in turn would each lose the context of the other. Each
  // transfer process gets an actor of its own, freed with it.
  quorvane::handle<STEPControl_ActorWrite> anActor;
  for (auto aChained = theProcess->Actor(); !aChained.IsNull() && anActor.IsNull(); aChained = aChained->Next())
    if (aChained != myAdaptorWrite)
      anActor = quorvane::handle<STEPControl_ActorWrite>::DownCast(aChained);
  if (anActor.IsNull())
    anActor = new STEPControl_ActorWrite();
  return transferFinder(new TransferBRep_ShapeMapper(theShape), anActor, theProcess, theModel, theMode, theProgress);
}
