#include "AcisData_WorkLibrary.h"

#include "AcisData_InterfaceModel.h"

#include <IFSelect_ContextWrite.hxx>
#include <Interface_Check.hxx>

#include <fstream>

namespace
{
  //! Lists the records of theAcis in theModel; a model that read nothing
  //! usable is a failed read.
  Standard_Integer loaded(const quorvane::handle<AcisData_AcisModel>& theAcis,
                          quorvane::handle<Interface_InterfaceModel>& theModel)
  {
    quorvane::handle<AcisData_InterfaceModel> aModel = quorvane::handle<AcisData_InterfaceModel>::DownCast(theModel);
    if (aModel.IsNull())
      aModel = new AcisData_InterfaceModel();
    aModel->LoadData(theAcis);
    theModel = aModel;
    return theAcis->ReadStatus() == 0 && theAcis->NbRecords() > 0 ? 0 : -1;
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
