#include <IGESControl_Reader.hxx>

#include <IGESControl_Controller.hxx>
#include <IGESToBRep_Actor.hxx>
#include <Interface_Static.hxx>

namespace
{
  Standard_CString recordedNorm()
  {
    IGESControl_Controller::Init();
    return "IGES";
  }
}

IGESControl_Reader::IGESControl_Reader()
: XSControl_Reader(recordedNorm())
{
}

quorvane::handle<IGESData_IGESModel> IGESControl_Reader::IGESModel() const
{
  return quorvane::handle<IGESData_IGESModel>::DownCast(Model());
}

Standard_Integer IGESControl_Reader::NbRootsForTransfer()
{
  if (!myRootsComputed)
  {
    myRootsComputed = Standard_True;
    myRoots.Clear();
    FillRoots(myWS, myRoots);
  }
  return myRoots.Length();
}

void IGESControl_Reader::FillRoots(const quorvane::handle<XSControl_WorkSession>& theSession,
                                   TColStd_SequenceOfTransient& theRoots)
{
  const quorvane::handle<IGESData_IGESModel> aModel = quorvane::handle<IGESData_IGESModel>::DownCast(theSession->Model());
  if (aModel.IsNull())
    return;
  const quorvane::handle<TColStd_HSequenceOfTransient> aRoots =
    IGESToBRep_Actor::Roots(aModel, Interface_Static::IVal("read.iges.onlyvisible") == 1);
  for (Standard_Integer i = 1; i <= aRoots->Length(); ++i)
    theRoots.Append(aRoots->Value(i));

  // The warnings go where the translation's own messages go, so that the
  // caller reports them with the translator's check list.
  const quorvane::handle<XSControl_TransferReader>& aReader = theSession->TransferReader();
  if (aReader->Model() != aModel)
    theSession->InitTransferReader(0);
  if (aReader->TransientProcess().IsNull() && !aReader->BeginTransfer())
    return;
  const quorvane::handle<Transfer_TransientProcess>& aProcess = aReader->TransientProcess();
  if (const quorvane::handle<IGESToBRep_Actor> anActor = quorvane::handle<IGESToBRep_Actor>::DownCast(aReader->Actor()))
    anActor->SetRoots(aRoots, aModel);
  const quorvane::handle<TColStd_HSequenceOfTransient> aSkipped = IGESToBRep_Actor::Skipped(aModel);
  for (Standard_Integer i = 1; i <= aSkipped->Length(); ++i)
  {
    const quorvane::handle<IGESData_IGESEntity> anEntity = quorvane::handle<IGESData_IGESEntity>::DownCast(aSkipped->Value(i));
    const TCollection_AsciiString aText =
      TCollection_AsciiString("Entity of type ") + anEntity->TypeNumber() + " is not translated: skipped";
    aProcess->AddWarning(anEntity, aText.ToCString());
  }
}
