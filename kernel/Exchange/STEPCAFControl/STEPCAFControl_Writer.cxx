#include <STEPCAFControl_Writer.hxx>

#include <Interface_Check.hxx>
#include <Message.hxx>
#include <OSD_FileTransaction.hxx>
#include <STEPCAFControl_Controller.hxx>
#include <STEPControl_SchemaTool.hxx>
#include <StepData_StepWriter.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XSControl_TransferWriter.hxx>

#include <cerrno>
#include <filesystem>
#include <fstream>

namespace
{
  Standard_CString recordedNorm()
  {
    STEPCAFControl_Controller::Init();
    return "STEP";
  }

  //! The file name of a multi-file prefix: the parts' files go beside the
  //! assembly file, which names them without folders.
  TCollection_AsciiString prefixName(const Standard_CString thePrefix)
  {
    if (thePrefix == nullptr)
      return TCollection_AsciiString();
    return TCollection_AsciiString(std::filesystem::path(thePrefix).filename().string().c_str());
  }
}

STEPCAFControl_Writer::STEPCAFControl_Writer()
: myWriter(recordedNorm())
{
}

Standard_Boolean STEPCAFControl_Writer::Transfer(const quorvane::handle<TDocStd_Document>& theDocument,
                                                 const STEPControl_StepModelType theMode, const Standard_CString theMultiFile,
                                                 const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  if (theDocument.IsNull())
    return Standard_False;
  TDF_LabelSequence aRoots;
  XCAFDoc_DocumentTool::ShapeTool(theDocument->Main())->GetFreeShapes(aRoots);
  return transfer(aRoots, theMode, theMultiFile, theProgress);
}

Standard_Boolean STEPCAFControl_Writer::Transfer(const TDF_Label& theLabel, const STEPControl_StepModelType theMode,
                                                 const Standard_CString theMultiFile,
                                                 const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  if (theLabel.IsNull())
    return Standard_False;
  TDF_LabelSequence aRoots;
  aRoots.Append(theLabel);
  return transfer(aRoots, theMode, theMultiFile, theProgress);
}

Standard_Boolean STEPCAFControl_Writer::transfer(const TDF_LabelSequence& theRoots, const STEPControl_StepModelType theMode,
                                                 const Standard_CString theMultiFile,
                                                 const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  if (theRoots.IsEmpty())
    return Standard_False;
  const quorvane::handle<StepData_StepModel> aModel = quorvane::handle<StepData_StepModel>::DownCast(myWriter.Model());
  const quorvane::handle<XSControl_TransferWriter>& aTransfer = myWriter.WS()->TransferWriter();
  if (aModel.IsNull() || aTransfer.IsNull() || aTransfer->FinderProcess().IsNull())
    return Standard_False;
  const quorvane::handle<Transfer_FinderProcess>& aProcess = aTransfer->FinderProcess();
  aProcess->SetModel(aModel);
  if (!theProgress.IsNull())
    aProcess->SetProgress(theProgress);

  const STEPControl_Schema aSchema = STEPControl_SchemaTool::WriteSchema();
  aModel->ChangeHeaderData().Schema = new Interface_HArray1OfHAsciiString(1, 1);
  aModel->ChangeHeaderData().Schema->SetValue(1, new TCollection_HAsciiString(STEPControl_SchemaTool::FileSchemaName(aSchema)));
  StepWrite_Context aContext(aModel, aSchema, aProcess);
  return StepWrite_Document::Write(theRoots, theMode, prefixName(theMultiFile), aContext, myPartFiles, myModes);
}

IFSelect_ReturnStatus STEPCAFControl_Writer::Write(const Standard_CString theFileName)
{
  const quorvane::handle<StepData_StepModel> aModel = quorvane::handle<StepData_StepModel>::DownCast(myWriter.Model());
  if (theFileName == nullptr || aModel.IsNull())
    return IFSelect_RetError;
  const auto failWith = [](const TCollection_AsciiString& theText) {
    Message::DefaultMessenger()->Send(theText, Message_Fail);
    return IFSelect_RetFail;
  };

  // The assembly file first, so that it is renamed last: it never names
  // part files that are not in place. Every file replaces its target only
  // once all are written.
  OSD_FileTransaction aTransaction;
  const std::filesystem::path aFolder = std::filesystem::path(theFileName).parent_path();
  std::vector<std::pair<TCollection_AsciiString, quorvane::handle<StepData_StepModel>>> aFiles;
  aFiles.emplace_back(theFileName, aModel);
  for (const StepWrite_Document::PartFile& aPart : myPartFiles)
    aFiles.emplace_back((aFolder / aPart.Name.ToCString()).string().c_str(), aPart.Model);
  for (const auto& [aTarget, aFileModel] : aFiles)
  {
    const TCollection_AsciiString aPath = aTransaction.Add(aTarget);
    std::ofstream aStream;
    if (!aPath.IsEmpty())
      OSD_OpenStream(aStream, aPath.ToCString(), std::ios::out | std::ios::binary | std::ios::trunc);
    if (!aStream.is_open())
      return failWith(OSD_FileTransaction::WithReason("File '" + aTarget + "' cannot be created",
                                                      aPath.IsEmpty() ? aTransaction.Error() : errno));
    StepData_StepWriter::StampHeader(aFileModel, aTarget);
    errno = 0;
    const bool isWritten = StepData_StepWriter::Write(aFileModel, aStream);
    int anErrno = aStream.good() ? 0 : (errno != 0 ? errno : EIO);
    aStream.close();
    if (anErrno == 0 && aStream.fail())
      anErrno = errno != 0 ? errno : EIO;
    if (anErrno != 0)
      return failWith(OSD_FileTransaction::WithReason("File '" + aTarget + "' cannot be written", anErrno));
    if (!isWritten)
      return failWith("File '" + aTarget + "' cannot be written: the model holds a value that cannot be written");
  }
  if (!aTransaction.Commit())
    return failWith(OSD_FileTransaction::WithReason(TCollection_AsciiString("File '") + theFileName + "' cannot be written",
                                                    aTransaction.Error()));
  return IFSelect_RetDone;
}
