#include "SatControl_Writer.h"

#include "AcisData_InterfaceModel.h"
#include "SatControl_Controller.h"

#include <XSControl_TransferWriter.hxx>
#include <XSControl_WorkSession.hxx>

namespace
{
  Standard_CString recordedNorm()
  {
    SatControl_Controller::Init();
    return "SAT";
  }
}

SatControl_Writer::SatControl_Writer()
: XSControl_Writer(recordedNorm())
{
}

SatControl_Writer::SatControl_Writer(const quorvane::handle<XSControl_WorkSession>& theSession, const Standard_Boolean theScratch)
: XSControl_Writer(theSession, theScratch)
{
  SetNorm(recordedNorm());
  WS()->SelectNorm("SAT");
  const quorvane::handle<Transfer_FinderProcess>& aProcess = WS()->TransferWriter()->FinderProcess();
  if (aProcess.IsNull() || !quorvane::handle<AcisData_InterfaceModel>::DownCast(aProcess->Model()))
    WS()->NewModel();
}

IFSelect_ReturnStatus SatControl_Writer::WriteStream(std::ostream& theStream, const bool theIsText)
{
  const quorvane::handle<AcisData_InterfaceModel> aModel = quorvane::handle<AcisData_InterfaceModel>::DownCast(WS()->Model());
  if (aModel.IsNull() || aModel->AcisModel().IsNull())
    return IFSelect_RetError;
  const quorvane::handle<AcisData_AcisModel>& anAcis = aModel->AcisModel();
  anAcis->Header()->SetText(theIsText);
  anAcis->GetData(theStream, aModel);
  theStream.flush();
  return anAcis->ReadStatus() == 0 && theStream.good() ? IFSelect_RetDone : IFSelect_RetError;
}
