#include <STEPControl_Writer.hxx>

#include <STEPControl_ActorWrite.hxx>
#include <STEPControl_Controller.hxx>
#include <StepWrite_Topology.hxx>
#include <TransferBRep_ShapeMapper.hxx>
#include <Transfer_SimpleBinderOfTransient.hxx>

STEPControl_Writer::STEPControl_Writer()
: STEPControl_Writer(nullptr)
{
}

STEPControl_Writer::STEPControl_Writer(const quorvane::handle<XSControl_WorkSession>& theSession,
                                       const Standard_Boolean theScratch)
: myWS(theSession.IsNull() ? new XSControl_WorkSession() : theSession),
  myActor(new STEPControl_ActorWrite())
{
  STEPControl_Controller::Init();
  const bool isStep = !myWS->NormAdaptor().IsNull() && TCollection_AsciiString(myWS->SelectedNorm()).IsEqual("STEP");
  if (!isStep)
    myWS->SelectNorm("STEP");
  if (theScratch || quorvane::handle<StepData_StepModel>::DownCast(myWS->Model()).IsNull())
    myWS->NewModel();
}

quorvane::handle<StepData_StepModel> STEPControl_Writer::Model(const Standard_Boolean theNewOne)
{
  quorvane::handle<StepData_StepModel> aModel = quorvane::handle<StepData_StepModel>::DownCast(myWS->Model());
  if (theNewOne || aModel.IsNull())
    aModel = quorvane::handle<StepData_StepModel>::DownCast(myWS->NewModel());
  return aModel;
}

IFSelect_ReturnStatus STEPControl_Writer::Transfer(const TopoDS_Shape& theShape, const STEPControl_StepModelType theMode,
                                                   const Standard_Boolean, const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  if (theShape.IsNull())
    return IFSelect_RetVoid;
  const quorvane::handle<StepData_StepModel> aModel = Model();
  const quorvane::handle<Transfer_FinderProcess>& aProcess = myWS->TransferWriter()->FinderProcess();
  if (aModel.IsNull() || aProcess.IsNull())
    return IFSelect_RetError;
  myActor->ModeTrans() = static_cast<Standard_Integer>(theMode);
  aProcess->SetModel(aModel);
  aProcess->SetActor(myActor);
  if (!theProgress.IsNull())
    aProcess->SetProgress(theProgress);
  const quorvane::handle<Transfer_Finder> aMapper = new TransferBRep_ShapeMapper(theShape);
  // The process does not ask the actor of a shape it does not recognise:
  // the reason goes to the check list here.
  const TCollection_AsciiString aRefusal = StepWrite_Topology::Refusal(theShape, theMode);
  if (!aRefusal.IsEmpty())
  {
    aProcess->AddFail(aMapper, (TCollection_AsciiString("Shape not written: ") + aRefusal).ToCString());
    return IFSelect_RetFail;
  }
  aProcess->Transfer(aMapper);
  for (quorvane::handle<Transfer_Binder> aBinder = aProcess->Find(aMapper); !aBinder.IsNull(); aBinder = aBinder->NextResult())
  {
    const Transfer_SimpleBinderOfTransient* aSimple = dynamic_cast<const Transfer_SimpleBinderOfTransient*>(aBinder.get());
    if (aSimple != nullptr && !aSimple->Result().IsNull())
      return IFSelect_RetDone;
  }
  return IFSelect_RetFail;
}

IFSelect_ReturnStatus STEPControl_Writer::Write(const Standard_CString theFileName)
{
  if (theFileName == nullptr || Model().IsNull())
    return IFSelect_RetVoid;
  return myWS->SendAll(theFileName);
}
