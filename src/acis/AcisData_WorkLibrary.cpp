#include "AcisData_WorkLibrary.h"

#include "AcisData_InterfaceModel.h"

#include <IFSelect_ContextWrite.hxx>
#include <Interface_Check.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>

#include <AcisEnt_SubTransObject.h>
#include <AcisEnt_Writer.h>

#include <fstream>
#include <string>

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
    if (theAcis->ReadStatus() == 0 && !theAcis->IsCut())
      return 0;
    quorvane::handle<Interface_Check> aCheck = aModel->GlobalCheck(Standard_True);
    const Standard_Integer aResult = reportFileStatus(theAcis->ReadStatus(), aCheck);
    // A block cut short keeps what was read before the cut, and says where.
    if (theAcis->IsCut())
    {
      const TCollection_AsciiString aWhere = theAcis->Header()->IsText() ? "line " : "byte ";
      const TCollection_AsciiString aText = "Data cut short at the record that begins at " + aWhere
                                            + TCollection_AsciiString(static_cast<int>(theAcis->CutPosition()));
      aCheck->AddWarning(aText.ToCString(), "");
    }
    aModel->SetGlobalCheck(aCheck);
    return aResult;
  }
}

namespace
{
  //! Sends the record of theObject as written at theHeader's version and
  //! form; below level 3 its subtype stands as a reference. The subtype
  //! register is left as it was found.
  void dumpData(const quorvane::handle<AcisEnt_AcisObject>& theObject, const quorvane::handle<AcisEnt_SaveFileInfo>& theHeader,
                const quorvane::handle<Message_Messenger>& theMessenger, const Standard_Integer theLevel)
  {
    NCollection_IndexedMap<quorvane::handle<Standard_Transient>>& aRegister = theHeader->Subtypes();
    const NCollection_IndexedMap<quorvane::handle<Standard_Transient>> aSaved = aRegister;
    const quorvane::handle<AcisEnt_SubTransObject>& aSubtype = theObject->GetSubtype();
    if (aSubtype.IsNull())
      theMessenger->Send("Data:", Message_Info);
    else if (theLevel == 2)
    {
      theMessenger->Send("Data (without subtypes):", Message_Info);
      aRegister.Add(aSubtype);
    }
    else
    {
      theMessenger->Send("Data (with subtypes):", Message_Info);
      // A subtype in the register is written as a reference: a stand-in
      // takes its entry for the time of the dump.
      const int anIndex = aRegister.FindIndex(aSubtype);
      if (anIndex > 0)
        aRegister.Substitute(anIndex, new AcisEnt_SubTransObject());
    }
    AcisEnt_Writer aWriter(theHeader);
    theObject->GetData(aWriter);
    std::string aRecord(aWriter.Data(), aWriter.Length());
    while (!aRecord.empty() && (aRecord.back() == '\n' || aRecord.back() == '\r'))
      aRecord.pop_back();
    theMessenger->Send(TCollection_AsciiString(aRecord.c_str()), Message_Info);
    aRegister = aSaved;
  }
}

AcisData_WorkLibrary::AcisData_WorkLibrary()
{
  SetDumpLevels(0, 3);
  SetDumpHelp(0, "class");
  SetDumpHelp(1, "with keyword, sequence number and line");
  SetDumpHelp(2, "with the record, subtypes as references");
  SetDumpHelp(3, "with the record and its subtypes in full");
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
  const quorvane::handle<AcisData_AcisModel>& anAcis = aModel->AcisModel();
  anAcis->SetReadStatus(0);
  TCollection_AsciiString anError;
  anAcis->WriteSaveFile(theContext.FileName(), aModel, anError);
  if (anAcis->ReadStatus() == 0)
    return Standard_True;
  const quorvane::handle<Interface_Check>& aCheck = theContext.CCheck(0);
  reportFileStatus(anAcis->ReadStatus(), aCheck);
  if (!anError.IsEmpty())
    aCheck->AddFail(anError.ToCString(), "");
  return Standard_False;
}

Standard_Boolean AcisData_WorkLibrary::CopyModel(const quorvane::handle<Interface_InterfaceModel>&,
                                                 quorvane::handle<Interface_InterfaceModel>&,
                                                 const Interface_EntityIterator&, Interface_CopyTool&) const
{
  return Standard_False;
}

void AcisData_WorkLibrary::DumpEntity(const quorvane::handle<Interface_InterfaceModel>& theModel,
                                      const quorvane::handle<Interface_Protocol>&,
                                      const quorvane::handle<Standard_Transient>& theEntity,
                                      const quorvane::handle<Message_Messenger>& theMessenger, const Standard_Integer theLevel) const
{
  const quorvane::handle<AcisData_InterfaceModel> aModel = quorvane::handle<AcisData_InterfaceModel>::DownCast(theModel);
  if (aModel.IsNull() || theMessenger.IsNull())
    return;
  static const char THE_LINE[] = "====================";
  theMessenger->Send(THE_LINE, Message_Info);
  const quorvane::handle<AcisEnt_AcisObject> anObject = quorvane::handle<AcisEnt_AcisObject>::DownCast(theEntity);
  TCollection_AsciiString aType("Type: ");
  if (!theEntity.IsNull())
    aType += theEntity->DynamicType()->Name();
  if (anObject.IsNull())
  {
    theMessenger->Send(aType + " (not an ACIS entity)", Message_Info);
    return;
  }
  theMessenger->Send(aType, Message_Info);
  if (theLevel >= 1)
  {
    theMessenger->Send("SAT id: \"" + anObject->KeyWord() + "\"", Message_Info);
    theMessenger->Send(TCollection_AsciiString("Sequence number: ") + anObject->SequenceNumber(), Message_Info);
    theMessenger->Send(TCollection_AsciiString("Line number: ") + anObject->RecordLine(), Message_Info);
  }
  if (theLevel >= 2)
  {
    theMessenger->Send(THE_LINE, Message_Info);
    if (!anObject->IsValid())
      theMessenger->Send("Data not filled", Message_Info);
    else if (!aModel->AcisModel().IsNull())
      dumpData(anObject, aModel->AcisModel()->Header(), theMessenger, theLevel);
  }
  theMessenger->Send(THE_LINE, Message_Info);
}
