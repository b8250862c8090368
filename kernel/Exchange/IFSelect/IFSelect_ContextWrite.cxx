#include <IFSelect_ContextWrite.hxx>

#include <Standard_NoSuchObject.hxx>

IFSelect_ContextWrite::IFSelect_ContextWrite(const quorvane::handle<Interface_InterfaceModel>& theModel,
                                             const quorvane::handle<Interface_Protocol>& theProtocol,
                                             const Standard_CString theFileName,
                                             const Standard_CString theTargetName)
: myModel(theModel),
  myProtocol(theProtocol),
  myFileName(theFileName != nullptr ? theFileName : ""),
  myTargetName(theTargetName != nullptr ? theTargetName : myFileName),
  myCurrent(0)
{
  myChecks.SetModel(theModel);
}

const quorvane::handle<Standard_Transient>& IFSelect_ContextWrite::Value() const
{
  if (!More())
    throw Standard_NoSuchObject("IFSelect_ContextWrite::Value");
  return myModel->Value(myCurrent);
}

quorvane::handle<Interface_Check>& IFSelect_ContextWrite::CCheck(const quorvane::handle<Standard_Transient>& theEntity)
{
  const Standard_Integer aNum = (myModel.IsNull() || theEntity.IsNull()) ? 0 : myModel->Number(theEntity);
  if (aNum == 0 && !theEntity.IsNull())
    return myChecks.CCheck(theEntity);
  return myChecks.CCheck(aNum);
}

void IFSelect_ContextWrite::AddFail(const quorvane::handle<Standard_Transient>& theEntity,
                                    const Standard_CString theMessage, const Standard_CString theOriginal)
{
  CCheck(theEntity)->AddFail(theMessage, theOriginal);
}

void IFSelect_ContextWrite::AddWarning(const quorvane::handle<Standard_Transient>& theEntity,
                                       const Standard_CString theMessage, const Standard_CString theOriginal)
{
  CCheck(theEntity)->AddWarning(theMessage, theOriginal);
}
