#include <XSControl_TransferWriter.hxx>

#include <TransferBRep.hxx>
#include <XSControl_Controller.hxx>

XSControl_TransferWriter::XSControl_TransferWriter()
: myProcess(new Transfer_FinderProcess()),
  myTransferMode(0)
{
}

void XSControl_TransferWriter::SetFinderProcess(const quorvane::handle<Transfer_FinderProcess>& theProcess)
{
  myProcess = theProcess.IsNull() ? new Transfer_FinderProcess() : theProcess;
}

void XSControl_TransferWriter::SetController(const quorvane::handle<XSControl_Controller>& theController)
{
  if (myController == theController)
    return;
  myController = theController;
  Clear(-1);
}

void XSControl_TransferWriter::Clear(const Standard_Integer theMode)
{
  const quorvane::handle<Interface_InterfaceModel> aModel = myProcess.IsNull() ? nullptr : myProcess->Model();
  myProcess = new Transfer_FinderProcess();
  if (theMode != -1)
    myProcess->SetModel(aModel);
}

Standard_Boolean XSControl_TransferWriter::RecognizeTransient(const quorvane::handle<Standard_Transient>& theObject)
{
  return !myController.IsNull() && myController->RecognizeWriteTransient(theObject, myTransferMode);
}

IFSelect_ReturnStatus XSControl_TransferWriter::TransferWriteTransient(const quorvane::handle<Interface_InterfaceModel>& theModel,
                                                                       const quorvane::handle<Standard_Transient>& theObject,
                                                                       const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  if (myController.IsNull())
    return IFSelect_RetError;
  if (theModel.IsNull())
    return IFSelect_RetVoid;
  return myController->TransferWriteTransient(theObject, myProcess, theModel, myTransferMode, theProgress);
}

Standard_Boolean XSControl_TransferWriter::RecognizeShape(const TopoDS_Shape& theShape)
{
  return !myController.IsNull() && myController->RecognizeWriteShape(theShape, myTransferMode);
}

IFSelect_ReturnStatus XSControl_TransferWriter::TransferWriteShape(const quorvane::handle<Interface_InterfaceModel>& theModel,
                                                                   const TopoDS_Shape& theShape,
                                                                   const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  if (myController.IsNull())
    return IFSelect_RetError;
  if (theModel.IsNull())
    return IFSelect_RetVoid;
  return myController->TransferWriteShape(theShape, myProcess, theModel, myTransferMode, theProgress);
}

Interface_CheckIterator XSControl_TransferWriter::CheckList() const
{
  Interface_CheckIterator aList = myProcess->CheckList(Standard_False);
  aList.SetModel(myProcess->Model());
  return aList;
}

Interface_CheckIterator XSControl_TransferWriter::ResultCheckList(const quorvane::handle<Interface_InterfaceModel>& theModel) const
{
  return TransferBRep::ResultCheckList(myProcess->CheckList(Standard_False), myProcess, theModel);
}

void XSControl_TransferWriter::PrintStats(const quorvane::handle<Message_Messenger>& theMessenger,
                                          const Standard_Integer theWhat) const
{
  myProcess->PrintStats(theWhat, theMessenger);
}
