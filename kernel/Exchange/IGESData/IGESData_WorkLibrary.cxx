#include <IGESData_WorkLibrary.hxx>

#include <IGESData_IGESReader.hxx>
#include <IGESData_IGESWriter.hxx>

#include <iterator>
#include <vector>

namespace
{
  //! The status of a read: -1 not read, 0 read. Faulty entities stay in the
  //! model with their checks and are skipped by the transfer: the rest of
  //! the file is read all the same.
  Standard_Integer readStatus(const Standard_Boolean theIsRead)
  {
    return theIsRead ? 0 : -1;
  }

  quorvane::handle<IGESData_IGESModel> igesModel(quorvane::handle<Interface_InterfaceModel>& theModel)
  {
    quorvane::handle<IGESData_IGESModel> aModel = quorvane::handle<IGESData_IGESModel>::DownCast(theModel);
    if (aModel.IsNull())
      aModel = new IGESData_IGESModel();
    theModel = aModel;
    return aModel;
  }
}

IGESData_WorkLibrary::IGESData_WorkLibrary()
{
  SetDumpLevels(0, 1);
  SetDumpHelp(0, "type, form and directory number");
  SetDumpHelp(1, "with the number of parameters");
}

Standard_Integer IGESData_WorkLibrary::ReadFile(const Standard_CString theName, quorvane::handle<Interface_InterfaceModel>& theModel,
                                                const quorvane::handle<Interface_Protocol>&) const
{
  const quorvane::handle<IGESData_IGESModel> aModel = igesModel(theModel);
  return readStatus(IGESData_IGESReader::ReadFile(theName, aModel));
}

Standard_Integer IGESData_WorkLibrary::ReadStream(const Standard_CString theName, std::istream& theStream,
                                                  quorvane::handle<Interface_InterfaceModel>& theModel,
                                                  const quorvane::handle<Interface_Protocol>&) const
{
  const quorvane::handle<IGESData_IGESModel> aModel = igesModel(theModel);
  const std::vector<char> aData((std::istreambuf_iterator<char>(theStream)), std::istreambuf_iterator<char>());
  return readStatus(IGESData_IGESReader::ReadBuffer(aData.data(), aData.size(), theName, aModel));
}

Standard_Boolean IGESData_WorkLibrary::WriteFile(IFSelect_ContextWrite& theContext) const
{
  const quorvane::handle<IGESData_IGESModel> aModel = quorvane::handle<IGESData_IGESModel>::DownCast(theContext.Model());
  if (aModel.IsNull())
  {
    theContext.CCheck(0)->AddFail("the model to write is not an IGES model");
    return Standard_False;
  }
  IGESData_IGESWriter::StampGlobal(aModel, theContext.TargetName());
  TCollection_AsciiString anError;
  if (!IGESData_IGESWriter::WriteFile(aModel, theContext.FileName(), anError))
  {
    theContext.CCheck(0)->AddFail(anError.ToCString());
    return Standard_False;
  }
  return Standard_True;
}

void IGESData_WorkLibrary::DumpEntity(const quorvane::handle<Interface_InterfaceModel>& theModel,
                                      const quorvane::handle<Interface_Protocol>&,
                                      const quorvane::handle<Standard_Transient>& theEntity,
                                      const quorvane::handle<Message_Messenger>& theMessenger, const Standard_Integer theLevel) const
{
  const quorvane::handle<IGESData_IGESEntity> anEntity = quorvane::handle<IGESData_IGESEntity>::DownCast(theEntity);
  if (anEntity.IsNull() || theMessenger.IsNull())
    return;
  const Standard_Integer aDirNumber = theModel.IsNull() ? 0 : theModel->Number(theEntity) * 2 - 1;
  TCollection_AsciiString aText = TCollection_AsciiString("D") + aDirNumber + " type " + anEntity->TypeNumber() + " form "
                                + anEntity->FormNumber();
  if (theLevel > 0)
    aText += TCollection_AsciiString(", ") + anEntity->NbParams() + " parameters";
  theMessenger->Send(aText, Message_Info);
}
