#include <IGESData_IGESModel.hxx>

#include <Message_Messenger.hxx>

namespace
{
  TCollection_AsciiString textOf(const quorvane::handle<TCollection_HAsciiString>& theText)
  {
    return theText.IsNull() ? TCollection_AsciiString() : theText->String();
  }
}

IGESData_IGESModel::IGESData_IGESModel()
{
  ClearHeader();
}

void IGESData_IGESModel::SetStartSection(const quorvane::handle<TColStd_HSequenceOfHAsciiString>& theLines)
{
  myStartSection = theLines.IsNull() ? new TColStd_HSequenceOfHAsciiString() : theLines;
}

void IGESData_IGESModel::ClearHeader()
{
  myStartSection = new TColStd_HSequenceOfHAsciiString();
  myGlobal = IGESData_GlobalSection();
  myGlobal.SetSendName(new TCollection_HAsciiString("Quorvane"));
  myGlobal.SetAuthorName(new TCollection_HAsciiString());
  myGlobal.SetCompanyName(new TCollection_HAsciiString());
  myGlobal.SetInterfaceVersion(new TCollection_HAsciiString("Quorvane"));
}

void IGESData_IGESModel::GetFromAnother(const quorvane::handle<Interface_InterfaceModel>& theOther)
{
  if (const IGESData_IGESModel* anOther = dynamic_cast<const IGESData_IGESModel*>(theOther.get()))
  {
    myGlobal = anOther->myGlobal;
    myStartSection = new TColStd_HSequenceOfHAsciiString();
    for (Standard_Integer aLine = 1; aLine <= anOther->myStartSection->Length(); ++aLine)
      myStartSection->Append(anOther->myStartSection->Value(aLine));
  }
}

quorvane::handle<Interface_InterfaceModel> IGESData_IGESModel::NewEmptyModel() const
{
  return new IGESData_IGESModel();
}

void IGESData_IGESModel::DumpHeader(const quorvane::handle<Message_Messenger>& theMessenger, const Standard_Integer) const
{
  for (Standard_Integer aLine = 1; aLine <= myStartSection->Length(); ++aLine)
    theMessenger->Send("S: " + myStartSection->Value(aLine)->String(), Message_Info);
  theMessenger->Send("G: sender '" + textOf(myGlobal.SendName()) + "', author '" + textOf(myGlobal.AuthorName())
                       + "', company '" + textOf(myGlobal.CompanyName()) + "'",
                     Message_Info);
}

void IGESData_IGESModel::PrintLabel(const quorvane::handle<Standard_Transient>& theEntity,
                                    const quorvane::handle<Message_Messenger>& theMessenger) const
{
  theMessenger->Send(StringLabel(theEntity)->String(), Message_Info, Standard_False);
}

quorvane::handle<TCollection_HAsciiString> IGESData_IGESModel::StringLabel(const quorvane::handle<Standard_Transient>& theEntity) const
{
  return new TCollection_HAsciiString(TCollection_AsciiString("D") + DirNumber(theEntity));
}

quorvane::handle<IGESData_IGESEntity> IGESData_IGESModel::Entity(const Standard_Integer theNum) const
{
  if (theNum < 1 || theNum > NbEntities())
    return nullptr;
  return quorvane::handle<IGESData_IGESEntity>::DownCast(Value(theNum));
}

quorvane::handle<IGESData_IGESEntity> IGESData_IGESModel::EntityByDirNumber(const Standard_Integer theDirNumber) const
{
  if (theDirNumber < 1 || theDirNumber % 2 == 0)
    return nullptr;
  return Entity(theDirNumber / 2 + 1);
}

Standard_Integer IGESData_IGESModel::DirNumber(const quorvane::handle<Standard_Transient>& theEntity) const
{
  const Standard_Integer aNumber = Number(theEntity);
  return aNumber > 0 ? 2 * aNumber - 1 : 0;
}
