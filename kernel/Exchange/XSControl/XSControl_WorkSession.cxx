#include <XSControl_WorkSession.hxx>

#include <TransferBRep.hxx>
#include <TransferBRep_ShapeBinder.hxx>

XSControl_WorkSession::XSControl_WorkSession()
: myTransferReader(new XSControl_TransferReader()),
  myTransferWriter(new XSControl_TransferWriter())
{
}

void XSControl_WorkSession::ClearData(const Standard_Integer theMode)
{
  if (theMode == 5 || theMode == 7)
    myTransferReader->Clear(-1);
  if (theMode == 6 || theMode == 7)
    myTransferWriter->Clear(1);
  if (theMode < 5)
    IFSelect_WorkSession::ClearData(theMode);
}

Standard_Boolean XSControl_WorkSession::SelectNorm(const Standard_CString theName)
{
  const quorvane::handle<XSControl_Controller> aController = XSControl_Controller::Recorded(theName);
  if (aController.IsNull())
    return Standard_False;
  SetController(aController);
  return Standard_True;
}

void XSControl_WorkSession::SetController(const quorvane::handle<XSControl_Controller>& theController)
{
  if (theController.IsNull())
    return;
  const Standard_Boolean isNew = myController != theController;
  myController = theController;
  SetProtocol(theController->Protocol());
  SetLibrary(theController->WorkLibrary());
  myTransferReader->SetController(theController);
  myTransferWriter->SetController(theController);
  if (isNew)
  {
    quorvane::handle<XSControl_WorkSession> aThis(this);
    theController->Customise(aThis);
  }
}

Standard_CString XSControl_WorkSession::SelectedNorm(const Standard_Boolean theRsc) const
{
  return myController.IsNull() ? "" : myController->Name(theRsc);
}

void XSControl_WorkSession::SetAllContext(
  const NCollection_DataMap<TCollection_AsciiString, quorvane::handle<Standard_Transient>>& theContext)
{
  myContext = theContext;
  myTransferReader->Context() = theContext;
}

void XSControl_WorkSession::ClearContext()
{
  myContext.Clear();
  myTransferReader->Context().Clear();
}

void XSControl_WorkSession::InitTransferReader(const Standard_Integer theMode)
{
  switch (theMode)
  {
    case 0:
    case 4:
      myTransferReader->Clear(-1);
      SetTransferReader(myTransferReader);
      if (theMode == 4 && HasModel())
        myTransferReader->BeginTransfer();
      break;
    case 1:
      myTransferReader->Clear(1);
      myTransferReader->SetTransientProcess(nullptr);
      break;
    case 2:
      if (myTransferReader->TransientProcess().IsNull() && HasModel())
        myTransferReader->BeginTransfer();
      break;
    case 3:
      if (!myTransferReader->TransientProcess().IsNull())
        myTransferReader->TransientProcess()->Clear();
      myTransferReader->Clear(1);
      break;
    default:
      break;
  }
}

void XSControl_WorkSession::SetTransferReader(const quorvane::handle<XSControl_TransferReader>& theReader)
{
  if (theReader.IsNull())
    return;
  myTransferReader = theReader;
  myTransferReader->SetController(myController);
  myTransferReader->Context() = myContext;
  if (!HasModel())
    return;
  const quorvane::handle<Interface_HGraph> aGraph = HGraph();
  if (aGraph.IsNull())
    myTransferReader->SetModel(Model());
  else
    myTransferReader->SetGraph(aGraph);
}

quorvane::handle<Transfer_TransientProcess> XSControl_WorkSession::MapReader() const
{
  return myTransferReader->TransientProcess();
}

Standard_Boolean XSControl_WorkSession::SetMapReader(const quorvane::handle<Transfer_TransientProcess>& theProcess)
{
  if (theProcess.IsNull())
    return Standard_False;
  if (!theProcess->Model().IsNull() && theProcess->Model() != Model())
    SetModel(theProcess->Model());
  myTransferReader->SetModel(theProcess->Model());
  myTransferReader->SetTransientProcess(theProcess);
  return Standard_True;
}

quorvane::handle<Standard_Transient> XSControl_WorkSession::Result(const quorvane::handle<Standard_Transient>& theEntity,
                                                                   const Standard_Integer theMode) const
{
  const quorvane::handle<Transfer_TransientProcess> aProcess = MapReader();
  if (aProcess.IsNull() || theEntity.IsNull())
    return quorvane::handle<Standard_Transient>();
  const quorvane::handle<Transfer_Binder> aBinder = aProcess->Find(theEntity);
  if (aBinder.IsNull() || !aBinder->HasResult())
    return quorvane::handle<Standard_Transient>();
  if (theMode == 0)
  {
    const quorvane::handle<Standard_Transient>& aTransient = aProcess->FindTransient(theEntity);
    if (!aTransient.IsNull())
      return aTransient;
  }
  return aBinder;
}

Standard_Integer XSControl_WorkSession::TransferReadOne(const quorvane::handle<Standard_Transient>& theEntity,
                                                        const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  if (!theEntity.IsNull() && theEntity == Model())
    return TransferReadRoots(theProgress);
  return myTransferReader->TransferOne(theEntity, Standard_True, theProgress);
}

Standard_Integer XSControl_WorkSession::TransferReadRoots(const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  if (!ComputeGraph())
    return 0;
  return myTransferReader->TransferRoots(Graph(), theProgress);
}

quorvane::handle<Interface_InterfaceModel> XSControl_WorkSession::NewModel()
{
  if (myController.IsNull())
    return quorvane::handle<Interface_InterfaceModel>();
  const quorvane::handle<Interface_InterfaceModel> aModel = myController->NewModel();
  if (aModel.IsNull())
    return aModel;
  SetModel(aModel);
  myTransferReader->Clear(-1);
  myTransferWriter->FinderProcess()->SetModel(aModel);
  return aModel;
}

Standard_Boolean XSControl_WorkSession::SetMapWriter(const quorvane::handle<Transfer_FinderProcess>& theProcess)
{
  if (theProcess.IsNull())
    return Standard_False;
  myTransferWriter->SetFinderProcess(theProcess);
  return Standard_True;
}

IFSelect_ReturnStatus XSControl_WorkSession::TransferWriteShape(const TopoDS_Shape& theShape,
                                                                const Standard_Boolean theToComputeGraph,
                                                                const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  const quorvane::handle<Interface_InterfaceModel> aModel = Model();
  if (aModel.IsNull())
    return IFSelect_RetVoid;
  const IFSelect_ReturnStatus aStatus = myTransferWriter->TransferWriteShape(aModel, theShape, theProgress);
  if (theToComputeGraph)
    ComputeGraph(Standard_True);
  return aStatus;
}

Interface_CheckIterator XSControl_WorkSession::TransferWriteCheckList() const
{
  return myTransferWriter->ResultCheckList(Model());
}
