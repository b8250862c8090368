#include <STEPControl_ActorWrite.hxx>

#include <STEPControl_SchemaTool.hxx>
#include <StepData_StepModel.hxx>
#include <StepWrite_Topology.hxx>
#include <TransferBRep_ShapeMapper.hxx>
#include <Transfer_FinderProcess.hxx>
#include <Transfer_SimpleBinderOfTransient.hxx>

STEPControl_ActorWrite::STEPControl_ActorWrite() = default;
STEPControl_ActorWrite::~STEPControl_ActorWrite() = default;

StepWrite_Context& STEPControl_ActorWrite::context(const quorvane::handle<StepData_StepModel>& theModel,
                                                   const quorvane::handle<Transfer_FinderProcess>& theProcess)
{
  if (!myContext || myModel != theModel || myProcess != theProcess.get())
  {
    myModel = theModel;
    myProcess = theProcess.get();
    myContext.reset(new StepWrite_Context(theModel, STEPControl_SchemaTool::WriteSchema(), theProcess));
    myProductContexts = StepWrite_Document::ProductContexts();
    myNbProducts = 0;
  }
  return *myContext;
}

Standard_Boolean STEPControl_ActorWrite::Recognize(const quorvane::handle<Transfer_Finder>& theStart)
{
  const quorvane::handle<TransferBRep_ShapeMapper> aMapper = quorvane::handle<TransferBRep_ShapeMapper>::DownCast(theStart);
  return !aMapper.IsNull()
         && StepWrite_Topology::Accepts(aMapper->Value(), static_cast<STEPControl_StepModelType>(ModeTrans()));
}

quorvane::handle<Transfer_Binder> STEPControl_ActorWrite::Transfer(const quorvane::handle<Transfer_Finder>& theStart,
                                                                   const quorvane::handle<Transfer_FinderProcess>& theProcess)
{
  const quorvane::handle<TransferBRep_ShapeMapper> aMapper = quorvane::handle<TransferBRep_ShapeMapper>::DownCast(theStart);
  const quorvane::handle<StepData_StepModel> aModel =
    theProcess.IsNull() ? nullptr : quorvane::handle<StepData_StepModel>::DownCast(theProcess->Model());
  if (aMapper.IsNull() || aModel.IsNull())
    return nullptr;
  StepWrite_Context& aContext = context(aModel, theProcess);
  const quorvane::handle<StepData_Entity> aRepresentation =
    StepWrite_Topology::Representation(aMapper->Value(), static_cast<STEPControl_StepModelType>(ModeTrans()), aContext);
  if (aRepresentation.IsNull())
    return nullptr;

  // The product the shape is the geometry of.
  quorvane::handle<StepData_Entity> aLink;
  StepWrite_Document::Product(TCollection_AsciiString("Part ") + (++myNbProducts), aRepresentation, myProductContexts,
                              aContext, &aLink);

  const quorvane::handle<Transfer_SimpleBinderOfTransient> aBinder = new Transfer_SimpleBinderOfTransient();
  aBinder->SetResult(aLink);
  return aBinder;
}
