#include "SatControl_Reader.h"

#include "AcisData_InterfaceModel.h"
#include "SatControl_Controller.h"

#include <XSControl_WorkSession.hxx>

namespace
{
  Standard_CString recordedNorm()
  {
    SatControl_Controller::Init();
    return "SAT";
  }
}

SatControl_Reader::SatControl_Reader()
: XSControl_Reader(recordedNorm())
{
}

SatControl_Reader::SatControl_Reader(const quorvane::handle<XSControl_WorkSession>& theSession,
                                     const Standard_Boolean theScratch)
: XSControl_Reader(theSession, theScratch)
{
  SetNorm(recordedNorm());
}

IFSelect_ReturnStatus SatControl_Reader::ReadStream(std::istream& theStream)
{
  return XSControl_Reader::ReadStream("stream", theStream) == IFSelect_RetDone ? IFSelect_RetDone : IFSelect_RetError;
}

Standard_Integer SatControl_Reader::NbRootsForTransfer()
{
  if (myRootsComputed)
    return myRoots.Length();
  myRootsComputed = Standard_True;
  myRoots.Clear();
  const quorvane::handle<AcisData_InterfaceModel> aModel = quorvane::handle<AcisData_InterfaceModel>::DownCast(myWS->Model());
  if (aModel.IsNull() || aModel->AcisModel().IsNull())
    return 0;
  const quorvane::handle<AcisEnt_HSequenceOfAcisObject> anEntities = aModel->AcisModel()->GetEntities();
  for (int anIndex = 1; anIndex <= anEntities->Length(); ++anIndex)
    myRoots.Append(anEntities->Value(anIndex));
  return myRoots.Length();
}
