#include "XtControl_Reader.h"
#include "XtControl_Controller.h"

#include "XtData_Model.h"

#include <Interface_Protocol.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Standard_ErrorHandler.hxx>
#include <Standard_Failure.hxx>
#include <XSControl_WorkSession.hxx>

XtControl_Reader::XtControl_Reader()
{
  XtControl_Controller::Init();
  SetNorm("Xt");
}

XtControl_Reader::XtControl_Reader(const quorvane::handle<XSControl_WorkSession>& theSession,
                                   const Standard_Boolean theScratch)
{
  XtControl_Controller::Init();
  SetWS(theSession, theScratch);
  SetNorm("Xt");
}

IFSelect_ReturnStatus XtControl_Reader::ReadStream(std::istream& theStream)
{
  const quorvane::handle<XSControl_WorkSession>& aSession = WS();
  if (aSession.IsNull() || aSession->Protocol().IsNull())
    return IFSelect_RetVoid;
  IFSelect_ReturnStatus aStatus = IFSelect_RetVoid;
  quorvane::handle<XtData_Model> aModel;
  try
  {
    QRV_CATCH_SIGNALS
    aModel = quorvane::handle<XtData_Model>::DownCast(aSession->Protocol()->NewModel());
    if (aModel.IsNull())
      aStatus = IFSelect_RetError;
    else
    {
      const int aRead = aModel->Read(theStream);
      aStatus = aRead == 0 ? IFSelect_RetDone : (aRead < 0 ? IFSelect_RetError : IFSelect_RetFail);
    }
  }
  catch (const Standard_Failure& theFailure)
  {
    const quorvane::handle<Message_Messenger>& aMessenger = Message::DefaultMessenger();
    aMessenger->Send("    ****    Interruption ReadStream par Exception :   ****\n", Message_Info, Standard_False);
    aMessenger->Send(theFailure.GetMessageString(), Message_Info, Standard_False);
    aMessenger->Send("\n    Abandon", Message_Info, Standard_False);
    aMessenger->Send("", Message_Info, Standard_True);
    aStatus = IFSelect_RetFail;
  }
  if (aStatus == IFSelect_RetDone)
  {
    aSession->SetModel(aModel, Standard_True);
    aSession->InitTransferReader(4);
  }
  return aStatus;
}
