#include <StepData_StepModel.hxx>

#include <Message_Messenger.hxx>
#include <StepData_Entity.hxx>

namespace
{
  quorvane::handle<Interface_HArray1OfHAsciiString> oneText(const Standard_CString theText)
  {
    const quorvane::handle<Interface_HArray1OfHAsciiString> aList = new Interface_HArray1OfHAsciiString(1, 1);
    aList->SetValue(1, new TCollection_HAsciiString(theText));
    return aList;
  }

  void dumpList(const quorvane::handle<Message_Messenger>& theMessenger, const Standard_CString theTitle,
                const quorvane::handle<Interface_HArray1OfHAsciiString>& theList)
  {
    TCollection_AsciiString aText(theTitle);
    for (Standard_Integer anIndex = theList->Lower(); anIndex <= theList->Upper(); ++anIndex)
      aText += TCollection_AsciiString(anIndex == theList->Lower() ? " '" : ", '") + theList->Value(anIndex)->String() + "'";
    theMessenger->Send(aText, Message_Info);
  }
}

StepData_StepModel::StepData_StepModel()
{
  ClearHeader();
}

StepData_StepModel::~StepData_StepModel()
{
  releaseReferences();
}

void StepData_StepModel::ClearEntities()
{
  releaseReferences();
  Interface_InterfaceModel::ClearEntities();
}

void StepData_StepModel::releaseReferences()
{
  for (Standard_Integer aNumber = 1; aNumber <= NbEntities(); ++aNumber)
    if (StepData_Entity* anEntity = dynamic_cast<StepData_Entity*>(Value(aNumber).get()))
      anEntity->SetParts({});
}

void StepData_StepModel::ClearHeader()
{
  myHeader.Description = oneText("");
  myHeader.ImplementationLevel = new TCollection_HAsciiString("2;1");
  myHeader.Name = new TCollection_HAsciiString();
  myHeader.TimeStamp = new TCollection_HAsciiString();
  myHeader.Author = oneText("");
  myHeader.Organization = oneText("");
  myHeader.PreprocessorVersion = new TCollection_HAsciiString("Quorvane");
  myHeader.OriginatingSystem = new TCollection_HAsciiString("Quorvane");
  myHeader.Authorisation = new TCollection_HAsciiString();
  myHeader.Schema = oneText("");
}

void StepData_StepModel::GetFromAnother(const quorvane::handle<Interface_InterfaceModel>& theOther)
{
  if (const StepData_StepModel* anOther = dynamic_cast<const StepData_StepModel*>(theOther.get()))
    myHeader = anOther->myHeader;
}

quorvane::handle<Interface_InterfaceModel> StepData_StepModel::NewEmptyModel() const
{
  return new StepData_StepModel();
}

void StepData_StepModel::DumpHeader(const quorvane::handle<Message_Messenger>& theMessenger, const Standard_Integer) const
{
  dumpList(theMessenger, "FILE_DESCRIPTION:", myHeader.Description);
  theMessenger->Send("FILE_NAME: '" + myHeader.Name->String() + "'", Message_Info);
  dumpList(theMessenger, "  author:", myHeader.Author);
  dumpList(theMessenger, "  organization:", myHeader.Organization);
  theMessenger->Send("  preprocessor: '" + myHeader.PreprocessorVersion->String() + "'", Message_Info);
  theMessenger->Send("  originating system: '" + myHeader.OriginatingSystem->String() + "'", Message_Info);
}

void StepData_StepModel::PrintLabel(const quorvane::handle<Standard_Transient>& theEntity,
                                    const quorvane::handle<Message_Messenger>& theMessenger) const
{
  theMessenger->Send(StringLabel(theEntity)->String(), Message_Info, Standard_False);
}

quorvane::handle<TCollection_HAsciiString> StepData_StepModel::StringLabel(const quorvane::handle<Standard_Transient>& theEntity) const
{
  return new TCollection_HAsciiString(TCollection_AsciiString("#") + Number(theEntity));
}
