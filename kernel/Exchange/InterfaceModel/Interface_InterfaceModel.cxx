#include <Interface_InterfaceModel.hxx>

#include <Interface_CheckIterator.hxx>
#include <Interface_GeneralLib.hxx>
#include <Interface_ReportEntity.hxx>
#include <NCollection_Map.hxx>
#include <Standard_OutOfRange.hxx>

#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <utility>

namespace
{
  struct Templates
  {
    std::mutex Mutex;
    std::map<std::string, quorvane::handle<Interface_InterfaceModel>> Models;
  };

  Templates& templates()
  {
    static Templates THE_TEMPLATES;
    return THE_TEMPLATES;
  }
}

Interface_InterfaceModel::Interface_InterfaceModel()
: mySynGlobalCheck(new Interface_Check()),
  mySemGlobalCheck(new Interface_Check())
{
}

Interface_InterfaceModel::~Interface_InterfaceModel()
{
}

void Interface_InterfaceModel::Clear()
{
  ClearEntities();
  ClearHeader();
  ClearLabels();
}

void Interface_InterfaceModel::ClearEntities()
{
  myEntities.Clear();
  mySynReports.Clear();
  mySemReports.Clear();
  myCategories.clear();
  mySynGlobalCheck = new Interface_Check();
  mySemGlobalCheck = new Interface_Check();
  if (!myGTool.IsNull())
    myGTool->ClearEntities();
}

void Interface_InterfaceModel::SetProtocol(const quorvane::handle<Interface_Protocol>& theProtocol)
{
  myProtocol = theProtocol;
  if (theProtocol.IsNull())
    myGTool.Nullify();
  else if (myGTool.IsNull())
    myGTool = new Interface_GTool(theProtocol);
  else
    myGTool->SetProtocol(theProtocol);
}

quorvane::handle<Interface_Protocol> Interface_InterfaceModel::Protocol() const
{
  return myProtocol;
}

void Interface_InterfaceModel::Reservate(const Standard_Integer theNbEntities)
{
  myEntities.Reserve(theNbEntities);
  if (!myGTool.IsNull())
    myGTool->Reservate(theNbEntities);
}

Standard_Boolean Interface_InterfaceModel::Contains(const quorvane::handle<Standard_Transient>& theEntity) const
{
  return !theEntity.IsNull() && myEntities.Contains(theEntity);
}

Standard_Integer Interface_InterfaceModel::Number(const quorvane::handle<Standard_Transient>& theEntity) const
{
  return theEntity.IsNull() ? 0 : myEntities.FindIndex(theEntity);
}

const quorvane::handle<Standard_Transient>& Interface_InterfaceModel::Value(const Standard_Integer theNum) const
{
  if (theNum < 1 || theNum > myEntities.Extent())
    throw Standard_OutOfRange("Interface_InterfaceModel::Value");
  return myEntities.FindKey(theNum);
}

Standard_Integer Interface_InterfaceModel::NbTypes(const quorvane::handle<Standard_Transient>& theEntity) const
{
  const quorvane::handle<Interface_Protocol> aProtocol = Protocol();
  return aProtocol.IsNull() ? 1 : aProtocol->NbTypes(theEntity);
}

quorvane::handle<Standard_Type> Interface_InterfaceModel::Type(const quorvane::handle<Standard_Transient>& theEntity,
                                                               const Standard_Integer theNum) const
{
  const quorvane::handle<Interface_Protocol> aProtocol = Protocol();
  if (!aProtocol.IsNull())
    return aProtocol->Type(theEntity, theNum);
  return theEntity.IsNull() ? quorvane::handle<Standard_Type>() : theEntity->DynamicType();
}

Standard_CString Interface_InterfaceModel::TypeName(const quorvane::handle<Standard_Transient>& theEntity,
                                                    const Standard_Boolean theComplete) const
{
  if (theEntity.IsNull())
    return "";
  const Standard_CString aName = theEntity->DynamicType()->Name();
  return theComplete ? aName : ClassName(aName);
}

Standard_CString Interface_InterfaceModel::ClassName(const Standard_CString theTypeName)
{
  if (theTypeName == nullptr)
    return "";
  const char* anUnderscore = std::strchr(theTypeName, '_');
  return anUnderscore != nullptr && anUnderscore[1] != '\0' ? anUnderscore + 1 : theTypeName;
}

void Interface_InterfaceModel::AddEntity(const quorvane::handle<Standard_Transient>& theEntity)
{
  if (theEntity.IsNull())
    return;
  const quorvane::handle<Interface_ReportEntity> aReport = quorvane::handle<Interface_ReportEntity>::DownCast(theEntity);
  if (aReport.IsNull())
  {
    myEntities.Add(theEntity);
    return;
  }
  if (aReport->Concerned().IsNull())
    return;
  const Standard_Integer aNum = myEntities.Add(aReport->Concerned());
  mySynReports.Bind(aNum, aReport);
}

void Interface_InterfaceModel::addWithRefs(const quorvane::handle<Standard_Transient>& theEntity,
                                           const Interface_GeneralLib* theLib,
                                           const Standard_Integer theLevel,
                                           const Standard_Boolean theToListAll)
{
  if (theEntity.IsNull())
    return;
  // Depth-first with an explicit stack: long chains of references would
  // otherwise exhaust the call stack. Children are pushed in reverse so
  // that they are visited in the order their module lists them.
  std::vector<std::pair<quorvane::handle<Standard_Transient>, Standard_Integer>> aStack;
  NCollection_Map<quorvane::handle<Standard_Transient>> aVisited;
  aStack.emplace_back(theEntity, 1);
  while (!aStack.empty())
  {
    const quorvane::handle<Standard_Transient> anEnt = aStack.back().first;
    const Standard_Integer aDepth = aStack.back().second;
    aStack.pop_back();
    if (!aVisited.Add(anEnt))
      continue;
    if (Contains(anEnt))
    {
      if (!theToListAll)
        continue;
    }
    else
    {
      AddEntity(anEnt);
    }
    if (theLib == nullptr || (theLevel > 0 && aDepth >= theLevel))
      continue;
    quorvane::handle<Interface_GeneralModule> aModule;
    Standard_Integer aCase = 0;
    if (!theLib->Select(anEnt, aModule, aCase))
      continue;
    Interface_EntityIterator aShared;
    aModule->FillShared(this, aCase, anEnt, aShared);
    const quorvane::handle<TColStd_HSequenceOfTransient> aList = aShared.Content();
    for (Standard_Integer i = aList->Length(); i >= 1; --i)
    {
      if (!aVisited.Contains(aList->Value(i)))
        aStack.emplace_back(aList->Value(i), aDepth + 1);
    }
  }
}

void Interface_InterfaceModel::AddWithRefs(const quorvane::handle<Standard_Transient>& theEntity,
                                           const quorvane::handle<Interface_Protocol>& theProtocol,
                                           const Standard_Integer theLevel,
                                           const Standard_Boolean theToListAll)
{
  if (theProtocol.IsNull())
  {
    addWithRefs(theEntity, nullptr, theLevel, theToListAll);
    return;
  }
  const Interface_GeneralLib aLib(theProtocol);
  addWithRefs(theEntity, &aLib, theLevel, theToListAll);
}

void Interface_InterfaceModel::AddWithRefs(const quorvane::handle<Standard_Transient>& theEntity,
                                           const Standard_Integer theLevel,
                                           const Standard_Boolean theToListAll)
{
  if (!myGTool.IsNull())
  {
    addWithRefs(theEntity, &myGTool->Lib(), theLevel, theToListAll);
    return;
  }
  quorvane::handle<Interface_Protocol> aProtocol = Protocol();
  if (aProtocol.IsNull())
    aProtocol = Interface_Protocol::Active();
  AddWithRefs(theEntity, aProtocol, theLevel, theToListAll);
}

void Interface_InterfaceModel::AddWithRefs(const quorvane::handle<Standard_Transient>& theEntity,
                                           const Interface_GeneralLib& theLib,
                                           const Standard_Integer theLevel,
                                           const Standard_Boolean theToListAll)
{
  addWithRefs(theEntity, &theLib, theLevel, theToListAll);
}

void Interface_InterfaceModel::ReplaceEntity(const Standard_Integer theNum,
                                             const quorvane::handle<Standard_Transient>& theEntity)
{
  if (theNum < 1 || theNum > myEntities.Extent() || theEntity.IsNull())
    throw Standard_OutOfRange("Interface_InterfaceModel::ReplaceEntity");
  const Standard_Integer anOther = myEntities.FindIndex(theEntity);
  if (anOther == theNum)
    return;
  if (anOther != 0)
    throw Standard_OutOfRange("Interface_InterfaceModel::ReplaceEntity, entity already in the model");
  myEntities.Substitute(theNum, theEntity);
}

Standard_Boolean Interface_InterfaceModel::ChangeOrder(const Standard_Integer theOldNum,
                                                       const Standard_Integer theNewNum,
                                                       const Standard_Integer theCount)
{
  const Standard_Integer aNb = myEntities.Extent();
  if (theCount < 1 || theOldNum < 1 || theNewNum < 1 || theOldNum + theCount - 1 > aNb
      || theNewNum + theCount - 1 > aNb)
    return Standard_False;
  if (theOldNum == theNewNum)
    return Standard_True;

  // The new order as a list of old numbers: the moved block taken out and
  // put back starting at its new place.
  std::vector<Standard_Integer> anOrder;
  anOrder.reserve(aNb);
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    if (i < theOldNum || i >= theOldNum + theCount)
      anOrder.push_back(i);
  }
  std::vector<Standard_Integer> aBlock;
  for (Standard_Integer i = 0; i < theCount; ++i)
    aBlock.push_back(theOldNum + i);
  anOrder.insert(anOrder.begin() + (theNewNum - 1), aBlock.begin(), aBlock.end());

  Interface_EntityIndex anEntities;
  anEntities.Reserve(aNb);
  ReportMap aSyn, aSem;
  std::vector<Standard_Integer> aCategories(myCategories.empty() ? 0 : aNb + 1, 0);
  for (Standard_Integer aNew = 1; aNew <= aNb; ++aNew)
  {
    const Standard_Integer anOld = anOrder[aNew - 1];
    anEntities.Add(myEntities.FindKey(anOld));
    if (const quorvane::handle<Interface_ReportEntity>* aRep = mySynReports.Seek(anOld))
      aSyn.Bind(aNew, *aRep);
    if (const quorvane::handle<Interface_ReportEntity>* aRep = mySemReports.Seek(anOld))
      aSem.Bind(aNew, *aRep);
    if (!myCategories.empty() && anOld < Standard_Integer(myCategories.size()))
      aCategories[aNew] = myCategories[anOld];
  }
  myEntities = std::move(anEntities);
  mySynReports = aSyn;
  mySemReports = aSem;
  myCategories = aCategories;
  return Standard_True;
}

void Interface_InterfaceModel::GetFromTransfer(const Interface_EntityIterator& theIterator)
{
  ClearEntities();
  Interface_EntityIterator anIter = theIterator;
  for (anIter.Start(); anIter.More(); anIter.Next())
    AddEntity(anIter.Value());
}

Standard_Boolean Interface_InterfaceModel::IsReportEntity(const Standard_Integer theNum,
                                                          const Standard_Boolean theSemantic) const
{
  return (theSemantic ? mySemReports : mySynReports).IsBound(theNum);
}

quorvane::handle<Interface_ReportEntity> Interface_InterfaceModel::ReportEntity(const Standard_Integer theNum,
                                                                                const Standard_Boolean theSemantic) const
{
  const quorvane::handle<Interface_ReportEntity>* aRep = (theSemantic ? mySemReports : mySynReports).Seek(theNum);
  return aRep != nullptr ? *aRep : quorvane::handle<Interface_ReportEntity>();
}

Standard_Boolean Interface_InterfaceModel::IsErrorEntity(const Standard_Integer theNum) const
{
  const quorvane::handle<Interface_ReportEntity> aRep = ReportEntity(theNum);
  return !aRep.IsNull() && aRep->IsError();
}

Standard_Boolean Interface_InterfaceModel::IsRedefinedContent(const Standard_Integer theNum) const
{
  const quorvane::handle<Interface_ReportEntity> aRep = ReportEntity(theNum);
  return !aRep.IsNull() && aRep->HasNewContent();
}

Standard_Boolean Interface_InterfaceModel::IsUnknownEntity(const Standard_Integer theNum) const
{
  const quorvane::handle<Interface_ReportEntity> aRep = ReportEntity(theNum);
  if (!aRep.IsNull() && aRep->IsUnknown())
    return Standard_True;
  const quorvane::handle<Interface_Protocol> aProtocol = Protocol();
  return !aProtocol.IsNull() && theNum >= 1 && theNum <= NbEntities() && aProtocol->IsUnknownEntity(Value(theNum));
}

Standard_Boolean Interface_InterfaceModel::ClearReportEntity(const Standard_Integer theNum)
{
  return mySynReports.UnBind(theNum);
}

Standard_Boolean Interface_InterfaceModel::SetReportEntity(const Standard_Integer theNum,
                                                           const quorvane::handle<Interface_ReportEntity>& theReport)
{
  Standard_Integer aNum = theNum;
  if (aNum == 0)
  {
    if (theReport.IsNull())
      return Standard_False;
    aNum = Number(theReport->Concerned());
  }
  if (aNum < 1 || aNum > NbEntities())
    return Standard_False;
  if (theReport.IsNull())
  {
    mySynReports.UnBind(aNum);
    return Standard_True;
  }
  if (!theReport->Concerned().IsNull() && theReport->Concerned() != Value(aNum))
    return Standard_False;
  mySynReports.Bind(aNum, theReport);
  return Standard_True;
}

Standard_Boolean Interface_InterfaceModel::AddReportEntity(const quorvane::handle<Interface_ReportEntity>& theReport,
                                                           const Standard_Boolean theSemantic)
{
  if (theReport.IsNull())
    return Standard_False;
  const Standard_Integer aNum = Number(theReport->Concerned());
  if (aNum == 0)
    return Standard_False;
  (theSemantic ? mySemReports : mySynReports).Bind(aNum, theReport);
  return Standard_True;
}

void Interface_InterfaceModel::FillSemanticChecks(const Interface_CheckIterator& theChecks,
                                                  const Standard_Boolean theToClear)
{
  if (theToClear)
  {
    mySemReports.Clear();
    mySemGlobalCheck = new Interface_Check();
  }
  for (theChecks.Start(); theChecks.More(); theChecks.Next())
  {
    const quorvane::handle<Interface_Check>& aCheck = theChecks.Value();
    const Standard_Integer aNum = theChecks.Number();
    if (aNum < 1 || aNum > NbEntities())
    {
      mySemGlobalCheck->GetMessages(aCheck);
      continue;
    }
    if (quorvane::handle<Interface_ReportEntity>* aRep = mySemReports.ChangeSeek(aNum))
    {
      (*aRep)->CCheck()->GetMessages(aCheck);
      continue;
    }
    quorvane::handle<Interface_Check> aCopy = new Interface_Check(Value(aNum));
    aCopy->GetMessages(aCheck);
    mySemReports.Bind(aNum, new Interface_ReportEntity(aCopy, Value(aNum)));
  }
}

quorvane::handle<Interface_Check> Interface_InterfaceModel::Check(const Standard_Integer theNum,
                                                                  const Standard_Boolean theSyntactic) const
{
  const quorvane::handle<Interface_ReportEntity> aRep = ReportEntity(theNum, !theSyntactic);
  if (!aRep.IsNull())
    return aRep->Check();
  quorvane::handle<Standard_Transient> anEntity;
  if (theNum >= 1 && theNum <= NbEntities())
    anEntity = Value(theNum);
  return new Interface_Check(anEntity);
}

const quorvane::handle<Interface_Check>& Interface_InterfaceModel::GlobalCheck(const Standard_Boolean theSyntactic) const
{
  return theSyntactic ? mySynGlobalCheck : mySemGlobalCheck;
}

void Interface_InterfaceModel::SetGlobalCheck(const quorvane::handle<Interface_Check>& theCheck)
{
  mySynGlobalCheck = theCheck.IsNull() ? new Interface_Check() : theCheck;
}

void Interface_InterfaceModel::VerifyCheck(quorvane::handle<Interface_Check>&) const
{
}

Standard_Boolean Interface_InterfaceModel::SetCategoryNumber(const Standard_Integer theNum,
                                                             const Standard_Integer theValue)
{
  const Standard_Integer aNb = NbEntities();
  if (theNum < 1 || theNum > aNb)
    return Standard_False;
  if (Standard_Integer(myCategories.size()) < aNb + 1)
    myCategories.resize(aNb + 1, 0);
  myCategories[theNum] = theValue;
  return Standard_True;
}

Standard_Integer Interface_InterfaceModel::CategoryNumber(const Standard_Integer theNum) const
{
  return theNum >= 1 && theNum < Standard_Integer(myCategories.size()) ? myCategories[theNum] : 0;
}

void Interface_InterfaceModel::FillIterator(Interface_EntityIterator& theIterator) const
{
  for (Standard_Integer i = 1; i <= NbEntities(); ++i)
    theIterator.AddItem(myEntities.FindKey(i));
}

Interface_EntityIterator Interface_InterfaceModel::Entities() const
{
  Interface_EntityIterator anIter;
  FillIterator(anIter);
  return anIter;
}

Interface_EntityIterator Interface_InterfaceModel::Reports(const Standard_Boolean theSemantic) const
{
  Interface_EntityIterator anIter;
  const ReportMap& aMap = theSemantic ? mySemReports : mySynReports;
  for (Standard_Integer i = 1; i <= NbEntities(); ++i)
  {
    if (const quorvane::handle<Interface_ReportEntity>* aRep = aMap.Seek(i))
      anIter.AddItem(*aRep);
  }
  return anIter;
}

Interface_EntityIterator Interface_InterfaceModel::Redefineds() const
{
  Interface_EntityIterator anIter;
  for (Standard_Integer i = 1; i <= NbEntities(); ++i)
  {
    const quorvane::handle<Interface_ReportEntity> aRep = ReportEntity(i);
    if (!aRep.IsNull() && aRep->HasNewContent())
      anIter.AddItem(aRep->Content());
  }
  return anIter;
}

void Interface_InterfaceModel::Print(const quorvane::handle<Standard_Transient>& theEntity,
                                     const quorvane::handle<Message_Messenger>& theMessenger,
                                     const Standard_Integer theMode) const
{
  if (theMessenger.IsNull())
    return;
  if (theMode >= 1)
    theMessenger->Send(TCollection_AsciiString("#") + Number(theEntity), Message_Info, Standard_False);
  if (theMode == 2)
    theMessenger->Send(" ", Message_Info, Standard_False);
  if (theMode != 1)
    PrintLabel(theEntity, theMessenger);
}

void Interface_InterfaceModel::PrintToLog(const quorvane::handle<Standard_Transient>& theEntity,
                                          const quorvane::handle<Message_Messenger>& theMessenger) const
{
  PrintLabel(theEntity, theMessenger);
}

Standard_Integer Interface_InterfaceModel::NextNumberForLabel(const Standard_CString theLabel,
                                                              const Standard_Integer theLastNum,
                                                              const Standard_Boolean theIsExact) const
{
  if (theLabel == nullptr)
    return 0;
  const TCollection_AsciiString aLabel(theLabel);
  for (Standard_Integer i = Max(theLastNum, 0) + 1; i <= NbEntities(); ++i)
  {
    const quorvane::handle<TCollection_HAsciiString> aText = StringLabel(Value(i));
    if (aText.IsNull())
      continue;
    if (theIsExact ? aText->String().IsEqual(aLabel)
                   : TCollection_AsciiString::IsSameString(aText->String(), aLabel, Standard_False))
      return i;
  }
  return 0;
}

Standard_Boolean Interface_InterfaceModel::HasTemplate(const Standard_CString theName)
{
  Templates& aTemplates = templates();
  std::lock_guard<std::mutex> aLock(aTemplates.Mutex);
  return theName != nullptr && aTemplates.Models.count(theName) != 0;
}

quorvane::handle<Interface_InterfaceModel> Interface_InterfaceModel::Template(const Standard_CString theName)
{
  quorvane::handle<Interface_InterfaceModel> aModel;
  {
    Templates& aTemplates = templates();
    std::lock_guard<std::mutex> aLock(aTemplates.Mutex);
    if (theName == nullptr)
      return aModel;
    const auto anIter = aTemplates.Models.find(theName);
    if (anIter == aTemplates.Models.end())
      return aModel;
    aModel = anIter->second;
  }
  quorvane::handle<Interface_InterfaceModel> aNew = aModel->NewEmptyModel();
  if (!aNew.IsNull())
    aNew->GetFromAnother(aModel);
  return aNew;
}

Standard_Boolean Interface_InterfaceModel::SetTemplate(const Standard_CString theName,
                                                       const quorvane::handle<Interface_InterfaceModel>& theModel)
{
  if (theName == nullptr || theName[0] == '\0' || theModel.IsNull())
    return Standard_False;
  Templates& aTemplates = templates();
  std::lock_guard<std::mutex> aLock(aTemplates.Mutex);
  aTemplates.Models[theName] = theModel;
  return Standard_True;
}

quorvane::handle<TColStd_HSequenceOfHAsciiString> Interface_InterfaceModel::ListTemplates()
{
  quorvane::handle<TColStd_HSequenceOfHAsciiString> aList = new TColStd_HSequenceOfHAsciiString();
  Templates& aTemplates = templates();
  std::lock_guard<std::mutex> aLock(aTemplates.Mutex);
  for (const auto& anItem : aTemplates.Models)
    aList->Append(new TCollection_HAsciiString(anItem.first.c_str()));
  return aList;
}
