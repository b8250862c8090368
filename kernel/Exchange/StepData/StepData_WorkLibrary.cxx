#include <StepData_WorkLibrary.hxx>

#include <Message.hxx>
#include <OSD_FileTransaction.hxx>
#include <OSD_OpenFile.hxx>
#include <StepData_Entity.hxx>
#include <StepData_StepReader.hxx>
#include <StepData_StepWriter.hxx>

#include <fstream>

namespace
{
  // The model's global check receives the reader's messages; a file that
  // could not be read at all reports on the default messenger too, since
  // its model is dropped.
  Standard_Integer finish(const Standard_Integer theStatus, const quorvane::handle<StepData_StepModel>& theModel,
                          const quorvane::handle<Interface_Check>& theCheck, quorvane::handle<Interface_InterfaceModel>& theResult)
  {
    theModel->SetGlobalCheck(theCheck);
    if (theStatus != 0)
    {
      for (Standard_Integer aFail = 1; aFail <= theCheck->NbFails(); ++aFail)
        Message::DefaultMessenger()->Send(theCheck->CFail(aFail), Message_Fail);
      return -1;
    }
    theResult = theModel;
    return 0;
  }
}

Standard_Integer StepData_WorkLibrary::ReadFile(const Standard_CString theName, quorvane::handle<Interface_InterfaceModel>& theModel,
                                                const quorvane::handle<Interface_Protocol>&) const
{
  const quorvane::handle<StepData_StepModel> aModel = new StepData_StepModel();
  const quorvane::handle<Interface_Check> aCheck = new Interface_Check();
  return finish(StepData_StepReader::ReadFile(theName, aModel, aCheck), aModel, aCheck, theModel);
}

Standard_Integer StepData_WorkLibrary::ReadStream(const Standard_CString, std::istream& theStream,
                                                  quorvane::handle<Interface_InterfaceModel>& theModel,
                                                  const quorvane::handle<Interface_Protocol>&) const
{
  const quorvane::handle<StepData_StepModel> aModel = new StepData_StepModel();
  const quorvane::handle<Interface_Check> aCheck = new Interface_Check();
  return finish(StepData_StepReader::Read(theStream, aModel, aCheck), aModel, aCheck, theModel);
}

Standard_Boolean StepData_WorkLibrary::WriteFile(IFSelect_ContextWrite& theContext) const
{
  const quorvane::handle<StepData_StepModel> aModel = quorvane::handle<StepData_StepModel>::DownCast(theContext.Model());
  if (aModel.IsNull())
  {
    theContext.CCheck()->AddFail("not a STEP model");
    return Standard_False;
  }
  StepData_StepWriter::StampHeader(aModel, theContext.TargetName());
  // Written under a temporary name and renamed over the target only once
  // whole: a failed write leaves an earlier file as it was.
  OSD_FileTransaction aTransaction;
  const TCollection_AsciiString aPath = aTransaction.Add(theContext.FileName());
  if (aPath.IsEmpty())
  {
    theContext.CCheck()->AddFail((TCollection_AsciiString("cannot write ") + theContext.FileName() + ": "
                                  + aTransaction.ErrorText()).ToCString());
    return Standard_False;
  }
  std::ofstream aStream;
  OSD_OpenStream(aStream, aPath.ToCString(), std::ios::out | std::ios::binary | std::ios::trunc);
  if (!aStream.is_open())
  {
    theContext.CCheck()->AddFail((TCollection_AsciiString("cannot open ") + theContext.FileName()).ToCString());
    return Standard_False;
  }
  if (!StepData_StepWriter::Write(aModel, aStream))
  {
    theContext.CCheck()->AddFail("the model holds a value that cannot be written (a reference out of the model, a real that is not finite)");
    return Standard_False;
  }
  aStream.close();
  if (aStream.fail() || !aTransaction.Commit())
  {
    theContext.CCheck()->AddFail((TCollection_AsciiString("cannot complete ") + theContext.FileName() + ": "
                                  + aTransaction.ErrorText()).ToCString());
    return Standard_False;
  }
  return Standard_True;
}

void StepData_WorkLibrary::DumpEntity(const quorvane::handle<Interface_InterfaceModel>& theModel, const quorvane::handle<Interface_Protocol>&,
                                      const quorvane::handle<Standard_Transient>& theEntity,
                                      const quorvane::handle<Message_Messenger>& theMessenger, const Standard_Integer) const
{
  const quorvane::handle<StepData_Entity> anEntity = quorvane::handle<StepData_Entity>::DownCast(theEntity);
  if (theMessenger.IsNull() || anEntity.IsNull())
    return;
  TCollection_AsciiString aText = "#";
  aText += theModel.IsNull() ? 0 : theModel->Number(theEntity);
  aText += " = ";
  for (Standard_Integer aPart = 1; aPart <= anEntity->NbParts(); ++aPart)
    aText += (aPart > 1 ? TCollection_AsciiString(" ") : TCollection_AsciiString()) + anEntity->PartValue(aPart).Type;
  theMessenger->Send(aText, Message_Info);
}
