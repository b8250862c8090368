#include <STEPCAFControl_Reader.hxx>

#include <STEPCAFControl_Controller.hxx>
#include <OSD_StageTimes.hxx>
#include <StepData_StepModel.hxx>
#include <StepRead_Assembly.hxx>
#include <StepRead_Pmi.hxx>
#include <StepRead_Properties.hxx>
#include <StepRead_Styles.hxx>
#include <TCollection_HAsciiString.hxx>
#include <XSAlgo.hxx>
#include <XSAlgo_AlgoContainer.hxx>
#include <XSControl_TransferReader.hxx>

namespace
{
  Standard_CString recordedNorm()
  {
    STEPCAFControl_Controller::Init();
    return "STEP";
  }
}

STEPCAFControl_Reader::STEPCAFControl_Reader()
: myReader(recordedNorm())
{
}

Standard_Boolean STEPCAFControl_Reader::Transfer(const quorvane::handle<TDocStd_Document>& theDocument,
                                                 const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  const quorvane::handle<StepData_StepModel> aModel = quorvane::handle<StepData_StepModel>::DownCast(myReader.Model());
  if (theDocument.IsNull() || aModel.IsNull())
    return Standard_False;
  const quorvane::handle<XSControl_WorkSession>& aSession = myReader.WS();
  const quorvane::handle<XSControl_TransferReader>& aTransfer = aSession->TransferReader();
  if (aTransfer->Model() != aModel)
    aSession->InitTransferReader(0);
  if (!aTransfer->BeginTransfer())
    return Standard_False;
  const quorvane::handle<Transfer_TransientProcess>& aProcess = aTransfer->TransientProcess();
  aProcess->SetModel(aModel);
  if (!theProgress.IsNull())
    aProcess->SetProgress(theProgress);
  const TCollection_AsciiString aFile = aSession->LoadedFile();
  if (!aFile.IsEmpty())
    aProcess->SetContext(StepRead_Assembly::THE_FILE_CONTEXT, new TCollection_HAsciiString(aFile));
  XSAlgo::AlgoContainer()->PrepareForTransfer();

  StepRead_Context aContext(aModel, aProcess, aProcess->GetProgress());
  {
    const OSD_StageTimes aStage("STEP shapes and assembly");
    if (!StepRead_Assembly::Fill(theDocument, aContext))
      return Standard_False;
  }
  if (myReader.GetColorMode() || myReader.GetLayerMode())
  {
    const OSD_StageTimes aStage("STEP styles and layers");
    StepRead_Styles::Fill(theDocument, aContext);
  }
  {
    const OSD_StageTimes aStage("STEP properties");
    StepRead_Properties::Fill(theDocument, aContext);
  }
  {
    const OSD_StageTimes aStage("STEP PMI");
    StepRead_Pmi::Fill(theDocument, aContext);
  }
  return !aContext.UserBreak();
}
