#include <STEPControl_Reader.hxx>

#include <STEPControl_Controller.hxx>
#include <StepRead_Products.pxx>
#include <XSControl_TransferReader.hxx>

namespace
{
  Standard_CString recordedNorm()
  {
    STEPControl_Controller::Init();
    return "STEP";
  }
}

STEPControl_Reader::STEPControl_Reader()
: XSControl_Reader(recordedNorm())
{
}

STEPControl_Reader::STEPControl_Reader(const quorvane::handle<XSControl_WorkSession>& theSession,
                                       const Standard_Boolean theScratch)
: XSControl_Reader(theSession, theScratch)
{
  SetNorm(recordedNorm());
}

quorvane::handle<StepData_StepModel> STEPControl_Reader::StepModel() const
{
  return quorvane::handle<StepData_StepModel>::DownCast(Model());
}

Standard_Integer STEPControl_Reader::NbRootsForTransfer()
{
  if (myRootsComputed)
    return myRoots.Length();
  const quorvane::handle<StepData_StepModel> aModel = StepModel();
  if (aModel.IsNull())
    return 0;
  const quorvane::handle<XSControl_TransferReader>& aReader = myWS->TransferReader();
  if (aReader->Model() != aModel)
    myWS->InitTransferReader(0);
  if (!aReader->BeginTransfer())
    return 0;
  aReader->TransientProcess()->SetModel(aModel);

  myRootsComputed = Standard_True;
  myRoots.Clear();
  StepRead_Context aContext(aModel, aReader->TransientProcess());
  StepRead_Products aProducts(aContext);
  const std::vector<quorvane::handle<StepData_Entity>> aRoots =
    aProducts.Roots().empty() ? aProducts.FreeRepresentations() : aProducts.Roots();
  for (const quorvane::handle<StepData_Entity>& aRoot : aRoots)
    myRoots.Append(aRoot);
  return myRoots.Length();
}
