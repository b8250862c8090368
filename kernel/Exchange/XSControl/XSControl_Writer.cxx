#include <XSControl_Writer.hxx>

#include <Message.hxx>

XSControl_Writer::XSControl_Writer()
{
  SetWS(new XSControl_WorkSession());
}

XSControl_Writer::XSControl_Writer(const Standard_CString theNorm)
{
  SetWS(new XSControl_WorkSession());
  SetNorm(theNorm);
}

XSControl_Writer::XSControl_Writer(const quorvane::handle<XSControl_WorkSession>& theSession,
                                   const Standard_Boolean theScratch)
{
  SetWS(theSession, theScratch);
}

Standard_Boolean XSControl_Writer::SetNorm(const Standard_CString theNorm)
{
  if (myWS.IsNull())
    SetWS(new XSControl_WorkSession());
  if (!myWS->SelectNorm(theNorm))
    return Standard_False;
  myWS->InitTransferReader(0);
  const quorvane::handle<Interface_Protocol>& aProtocol = myWS->Protocol();
  const quorvane::handle<Interface_InterfaceModel> aModel = myWS->Model();
  if (aModel.IsNull() || (!aProtocol.IsNull() && !aProtocol->IsSuitableModel(aModel)))
    myWS->NewModel();
  return Standard_True;
}

void XSControl_Writer::SetWS(const quorvane::handle<XSControl_WorkSession>& theSession,
                             const Standard_Boolean theScratch)
{
  myWS = theSession.IsNull() ? new XSControl_WorkSession() : theSession;
  myWS->InitTransferReader(0);
  if (theScratch && !myWS->NormAdaptor().IsNull())
    myWS->NewModel();
}

quorvane::handle<Interface_InterfaceModel> XSControl_Writer::Model(const Standard_Boolean theNewOne)
{
  quorvane::handle<Interface_InterfaceModel> aModel = myWS->Model();
  if (theNewOne || aModel.IsNull())
    aModel = myWS->NewModel();
  return aModel;
}

IFSelect_ReturnStatus XSControl_Writer::TransferShape(const TopoDS_Shape& theShape, const Standard_Integer theMode,
                                                      const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  myWS->TransferWriter()->SetTransferMode(theMode);
  return myWS->TransferWriteShape(theShape, Standard_True, theProgress);
}

IFSelect_ReturnStatus XSControl_Writer::WriteFile(const Standard_CString theFileName)
{
  return myWS->SendAll(theFileName);
}

void XSControl_Writer::PrintStatsTransfer(const Standard_Integer theWhat, const Standard_Integer) const
{
  myWS->TransferWriter()->PrintStats(Message::DefaultMessenger(), theWhat);
}
