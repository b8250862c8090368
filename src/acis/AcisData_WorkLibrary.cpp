#include "AcisData_WorkLibrary.h"

#include "AcisData_InterfaceModel.h"

#include <IFSelect_ContextWrite.hxx>
#include <Interface_Check.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>

#include <fstream>

namespace
{
  //! Files theStatus (a model's read status) as a fail in theCheck; 0 for
  //! status 0, -1 otherwise. SAT and DXF files share the wording.
  Standard_Integer reportFileStatus(const int theStatus, const quorvane::handle<Interface_Check>& theCheck)
  {
    if (theStatus == 0)
      return 0;
    static const struct
    {
      int First, Last;
      const char* Text;
      bool IsPrinted;
    } THE_TEXTS[] = {
      { 1, 1, "File could not be processed", true },    { 2, 2, "Data could not be written", true },
      { 3, 3, "Not enough memory for Dxf data", true }, { 9, 10, "Not enough memory for Dxf data", true },
      { 4, 4, "File cannot be opened", false },         { 11, 12, "File cannot be opened", false },
      { 5, 5, "File is not a DXF file", true },         { 6, 6, "Data could not be read", true },
      { 7, 7, "End of DXF file encountered", true },    { 8, 8, "Unrecognized form", true },
      { 13, 13, "Unsupported DXF Version", true },
    };
    const char* aText = "Error encountered";
    bool isPrinted = true;
    for (const auto& aRow : THE_TEXTS)
      if (theStatus >= aRow.First && theStatus <= aRow.Last)
      {
        aText = aRow.Text;
        isPrinted = aRow.IsPrinted;
      }
    theCheck->AddFail(aText, "");
    if (isPrinted)
      Message::DefaultMessenger()->Send(TCollection_AsciiString("** ERROR DXF : ") + theCheck->CFail(1, Standard_True), Message_Info);
    return -1;
  }

  //! Lists the records of theAcis in a new interface model given back in
  //! theModel, also when the reading failed.
  Standard_Integer loaded(const quorvane::handle<AcisData_AcisModel>& theAcis,
                          quorvane::handle<Interface_InterfaceModel>& theModel)
  {
    const quorvane::handle<AcisData_InterfaceModel> aModel = new AcisData_InterfaceModel();
    aModel->LoadData(theAcis);
    theModel = aModel;
    if (theAcis->ReadStatus() == 0)
      return 0;
    quorvane::handle<Interface_Check> aCheck = aModel->GlobalCheck(Standard_True);
    const Standard_Integer aResult = reportFileStatus(theAcis->ReadStatus(), aCheck);
    aModel->SetGlobalCheck(aCheck);
    return aResult;
  }
}

AcisData_WorkLibrary::AcisData_WorkLibrary()
{
  SetDumpLevels(0, 0);
  SetDumpHelp(0, "keyword and record number");
}

Standard_Integer AcisData_WorkLibrary::ReadFile(const Standard_CString theName,
                                                quorvane::handle<Interface_InterfaceModel>& theModel,
                                                const quorvane::handle<Interface_Protocol>&) const
{
  const quorvane::handle<AcisData_AcisModel> anAcis = new AcisData_AcisModel();
  anAcis->ReadSaveFile(theName);
  return loaded(anAcis, theModel);
}

Standard_Integer AcisData_WorkLibrary::ReadStream(const Standard_CString, std::istream& theStream,
                                                  quorvane::handle<Interface_InterfaceModel>& theModel,
                                                  const quorvane::handle<Interface_Protocol>&) const
{
  const quorvane::handle<AcisData_AcisModel> anAcis = new AcisData_AcisModel();
  anAcis->ReadStream(theStream);
  return loaded(anAcis, theModel);
}

Standard_Boolean AcisData_WorkLibrary::WriteFile(IFSelect_ContextWrite& theContext) const
{
  const quorvane::handle<AcisData_InterfaceModel> aModel = quorvane::handle<AcisData_InterfaceModel>::DownCast(theContext.Model());
  if (aModel.IsNull() || aModel->AcisModel().IsNull())
  {
    theContext.CCheck(0)->AddFail("the model to write is not an ACIS model");
    return Standard_False;
  }
  TCollection_AsciiString anError;
  if (!aModel->AcisModel()->WriteSaveFile(theContext.FileName(), aModel, anError))
  {
    theContext.CCheck(0)->AddFail(anError.ToCString());
    return Standard_False;
  }
  return Standard_True;
}

void AcisData_WorkLibrary::DumpEntity(const quorvane::handle<Interface_InterfaceModel>& theModel,
                                      const quorvane::handle<Interface_Protocol>&,
                                      const quorvane::handle<Standard_Transient>& theEntity,
                                      const quorvane::handle<Message_Messenger>& theMessenger, const Standard_Integer) const
{
  const quorvane::handle<AcisEnt_AcisObject> anObject = quorvane::handle<AcisEnt_AcisObject>::DownCast(theEntity);
  if (anObject.IsNull() || theMessenger.IsNull())
    return;
  theMessenger->Send(TCollection_AsciiString("#") + (theModel.IsNull() ? 0 : theModel->Number(theEntity)) + " "
                       + anObject->KeyWord(),
                     Message_Info);
}
