#include <Interface_CheckTool.hxx>

#include <Interface_InterfaceModel.hxx>
#include <Interface_ReportEntity.hxx>

namespace
{
  quorvane::handle<Interface_Protocol> protocolOf(const quorvane::handle<Interface_InterfaceModel>& theModel)
  {
    quorvane::handle<Interface_Protocol> aProtocol = theModel.IsNull() ? nullptr : theModel->Protocol();
    return aProtocol.IsNull() ? Interface_Protocol::Active() : aProtocol;
  }
}

Interface_CheckTool::Interface_CheckTool(const quorvane::handle<Interface_InterfaceModel>& theModel)
: myShares(theModel),
  myLib(protocolOf(theModel)),
  myProtocol(protocolOf(theModel))
{
}

Interface_CheckTool::Interface_CheckTool(const quorvane::handle<Interface_InterfaceModel>& theModel,
                                         const quorvane::handle<Interface_Protocol>& theProtocol)
: myShares(theModel, theProtocol),
  myLib(theProtocol),
  myProtocol(theProtocol)
{
}

Interface_CheckTool::Interface_CheckTool(const quorvane::handle<Interface_HGraph>& theGraph)
: myShares(theGraph),
  myLib(protocolOf(theGraph->Graph().Model())),
  myProtocol(protocolOf(theGraph->Graph().Model()))
{
}

void Interface_CheckTool::FillCheck(const quorvane::handle<Standard_Transient>& theEntity,
                                    quorvane::handle<Interface_Check>& theCheck) const
{
  quorvane::handle<Interface_GeneralModule> aModule;
  Standard_Integer aCase = 0;
  if (theCheck.IsNull())
    theCheck = new Interface_Check(theEntity);
  if (myLib.Select(theEntity, aModule, aCase))
    aModule->CheckCase(aCase, theEntity, myShares, theCheck);
  theCheck->GetEntity(theEntity);
}

quorvane::handle<Interface_Check> Interface_CheckTool::Check(const Standard_Integer theNum) const
{
  const quorvane::handle<Interface_InterfaceModel>& aModel = myShares.Model();
  quorvane::handle<Interface_Check> aCheck = new Interface_Check(aModel->Value(theNum));
  aCheck->GetMessages(aModel->Check(theNum, Standard_True));
  FillCheck(aModel->Value(theNum), aCheck);
  return aCheck;
}

quorvane::handle<Interface_Check> Interface_CheckTool::globalCheck(const Standard_Boolean theSyntactic,
                                                                  const Standard_Boolean theSemantic) const
{
  const quorvane::handle<Interface_InterfaceModel>& aModel = myShares.Model();
  quorvane::handle<Interface_Check> aGlobal = new Interface_Check();
  if (theSyntactic)
    aGlobal->GetMessages(aModel->GlobalCheck(Standard_True));
  if (theSemantic)
  {
    aGlobal->GetMessages(aModel->GlobalCheck(Standard_False));
    aModel->VerifyCheck(aGlobal);
    if (!myProtocol.IsNull())
      myProtocol->GlobalCheck(myShares.Graph(), aGlobal);
  }
  return aGlobal;
}

Interface_CheckIterator Interface_CheckTool::CheckList() const
{
  const quorvane::handle<Interface_InterfaceModel>& aModel = myShares.Model();
  Interface_CheckIterator aList;
  aList.SetModel(aModel);
  aList.Add(globalCheck(Standard_True, Standard_False), 0);
  for (Standard_Integer i = 1; i <= aModel->NbEntities(); ++i)
  {
    const quorvane::handle<Interface_ReportEntity> aRep = aModel->ReportEntity(i);
    if (!aRep.IsNull())
      aList.Add(aRep->Check(), i);
  }
  return aList;
}

Interface_CheckIterator Interface_CheckTool::AnalyseCheckList() const
{
  const quorvane::handle<Interface_InterfaceModel>& aModel = myShares.Model();
  Interface_CheckIterator aList;
  aList.SetModel(aModel);
  aList.Add(globalCheck(Standard_False, Standard_True), 0);
  for (Standard_Integer i = 1; i <= aModel->NbEntities(); ++i)
  {
    quorvane::handle<Interface_Check> aCheck = new Interface_Check(aModel->Value(i));
    FillCheck(aModel->Value(i), aCheck);
    aList.Add(aCheck, i);
  }
  return aList;
}

Interface_CheckIterator Interface_CheckTool::CompleteCheckList() const
{
  Interface_CheckIterator aList = CheckList();
  aList.Merge(AnalyseCheckList());
  return aList;
}
