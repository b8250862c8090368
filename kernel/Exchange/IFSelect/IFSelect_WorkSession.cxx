#include <IFSelect_WorkSession.hxx>

#include <IFSelect_CheckCounter.hxx>
#include <Interface_Category.hxx>
#include <Interface_CheckTool.hxx>
#include <Message.hxx>
#include <OSD_FileTransaction.hxx>
#include <Standard_NoSuchObject.hxx>

#include <cctype>
#include <cstdlib>

IFSelect_WorkSession::IFSelect_WorkSession()
: myErrorHandle(Standard_True),
  myCheckDone(Standard_False)
{
}

void IFSelect_WorkSession::reportFailure(const Standard_CString theWhat, const Standard_CString theMessage)
{
  const quorvane::handle<Message_Messenger>& aMsgr = Message::DefaultMessenger();
  aMsgr->Send(TCollection_AsciiString("    ****    Interruption ") + theWhat + " par Exception :   ****\n",
              Message_Info, Standard_False);
  aMsgr->Send(theMessage != nullptr ? theMessage : "", Message_Info, Standard_False);
  aMsgr->Send("\n    Abandon", Message_Info, Standard_False);
  aMsgr->Send("", Message_Info, Standard_True);
}

void IFSelect_WorkSession::SetProtocol(const quorvane::handle<Interface_Protocol>& theProtocol)
{
  myProtocol = theProtocol;
  Interface_Protocol::SetActive(theProtocol);
}

void IFSelect_WorkSession::SetModel(const quorvane::handle<Interface_InterfaceModel>& theModel,
                                    const Standard_Boolean theToClearPointed)
{
  myModel = theModel;
  if (!myModel.IsNull() && myModel->Protocol().IsNull() && !myProtocol.IsNull())
    myModel->SetProtocol(myProtocol);
  ClearData(2);
  if (theToClearPointed)
    myLoadedFile.Clear();
}

IFSelect_ReturnStatus IFSelect_WorkSession::readModel(
  const Standard_CString theWhat,
  const Standard_CString theName,
  const std::function<Standard_Integer(quorvane::handle<Interface_InterfaceModel>&)>& theRead)
{
  if (myLibrary.IsNull() || myProtocol.IsNull())
    return IFSelect_RetVoid;
  quorvane::handle<Interface_InterfaceModel> aModel;
  Standard_Integer aStatus = 0;
  try
  {
    aStatus = theRead(aModel);
  }
  catch (const Standard_Failure& theFailure)
  {
    if (!myErrorHandle)
      throw;
    reportFailure(theWhat, theFailure.GetMessageString());
    return IFSelect_RetFail;
  }
  if (aStatus < 0)
    return IFSelect_RetError;
  if (aStatus > 0)
    return IFSelect_RetFail;
  if (aModel.IsNull())
    return IFSelect_RetVoid;
  SetModel(aModel);
  SetLoadedFile(theName);
  return IFSelect_RetDone;
}

IFSelect_ReturnStatus IFSelect_WorkSession::ReadFile(const Standard_CString theFileName)
{
  return readModel("ReadFile", theFileName, [&](quorvane::handle<Interface_InterfaceModel>& theModel) {
    return myLibrary->ReadFile(theFileName, theModel, myProtocol);
  });
}

IFSelect_ReturnStatus IFSelect_WorkSession::ReadStream(const Standard_CString theName, std::istream& theStream)
{
  return readModel("ReadStream", theName, [&](quorvane::handle<Interface_InterfaceModel>& theModel) {
    return myLibrary->ReadStream(theName, theStream, theModel, myProtocol);
  });
}

quorvane::handle<Standard_Transient> IFSelect_WorkSession::StartingEntity(const Standard_Integer theNum) const
{
  if (myModel.IsNull() || theNum < 1 || theNum > myModel->NbEntities())
    return quorvane::handle<Standard_Transient>();
  return myModel->Value(theNum);
}

Standard_Integer IFSelect_WorkSession::StartingNumber(const quorvane::handle<Standard_Transient>& theEntity) const
{
  return myModel.IsNull() ? 0 : myModel->Number(theEntity);
}

Standard_Integer IFSelect_WorkSession::NumberFromLabel(const Standard_CString theText,
                                                       const Standard_Integer theAfterNum) const
{
  if (theText == nullptr || theText[0] == '\0' || myModel.IsNull())
    return 0;
  const char* aDigits = theText[0] == '#' ? theText + 1 : theText;
  bool isNumber = aDigits[0] != '\0';
  for (const char* aChar = aDigits; *aChar != '\0'; ++aChar)
    isNumber = isNumber && std::isdigit(static_cast<unsigned char>(*aChar)) != 0;
  if (isNumber)
  {
    const long aNum = std::strtol(aDigits, nullptr, 10);
    return (aNum >= 1 && aNum <= myModel->NbEntities()) ? Standard_Integer(aNum) : 0;
  }
  return myModel->NextNumberForLabel(theText, theAfterNum, Standard_False);
}

quorvane::handle<TCollection_HAsciiString> IFSelect_WorkSession::EntityLabel(const quorvane::handle<Standard_Transient>& theEntity) const
{
  if (myModel.IsNull() || theEntity.IsNull() || !myModel->Contains(theEntity))
    return quorvane::handle<TCollection_HAsciiString>();
  return myModel->StringLabel(theEntity);
}

quorvane::handle<TCollection_HAsciiString> IFSelect_WorkSession::EntityName(const quorvane::handle<Standard_Transient>& theEntity) const
{
  if (myModel.IsNull() || theEntity.IsNull() || !myModel->Contains(theEntity))
    return quorvane::handle<TCollection_HAsciiString>();
  if (!myGraph.IsNull())
    return myGraph->Graph().Name(theEntity);
  return Interface_Graph(myModel, myProtocol).Name(theEntity);
}

Standard_Integer IFSelect_WorkSession::CategoryNumber(const quorvane::handle<Standard_Transient>& theEntity) const
{
  return myModel.IsNull() ? 0 : myModel->CategoryNumber(StartingNumber(theEntity));
}

Standard_CString IFSelect_WorkSession::CategoryName(const quorvane::handle<Standard_Transient>& theEntity) const
{
  return Interface_Category::Name(CategoryNumber(theEntity));
}

void IFSelect_WorkSession::ClearData(const Standard_Integer theMode)
{
  switch (theMode)
  {
    case 1:
      myModel.Nullify();
      myLoadedFile.Clear();
      [[fallthrough]];
    case 2:
      myGraph.Nullify();
      [[fallthrough]];
    case 3:
      myCheckDone = Standard_False;
      myCheckAna.Clear();
      break;
    case 4:
      ClearItems();
      break;
    default:
      break;
  }
}

Standard_Boolean IFSelect_WorkSession::ComputeGraph(const Standard_Boolean theToEnforce)
{
  if (myModel.IsNull())
    return Standard_False;
  if (!myGraph.IsNull() && !theToEnforce && myGraph->Graph().Size() == myModel->NbEntities())
    return Standard_True;
  myCheckDone = Standard_False;
  try
  {
    myGraph = new Interface_HGraph(myModel, myProtocol);
  }
  catch (const Standard_Failure& theFailure)
  {
    if (!myErrorHandle)
      throw;
    reportFailure("ComputeGraph", theFailure.GetMessageString());
    myGraph.Nullify();
    return Standard_False;
  }
  myGraph->CGraph().GetFromModel();
  const Interface_ShareTool aShares(myGraph);
  Interface_Category aCategory(myProtocol);
  for (Standard_Integer i = 1; i <= myModel->NbEntities(); ++i)
    myModel->SetCategoryNumber(i, aCategory.CatNum(myModel->Value(i), aShares));
  return Standard_True;
}

quorvane::handle<Interface_HGraph> IFSelect_WorkSession::HGraph()
{
  ComputeGraph();
  return myGraph;
}

const Interface_Graph& IFSelect_WorkSession::Graph()
{
  ComputeGraph();
  if (myGraph.IsNull())
    throw Standard_NoSuchObject("IFSelect_WorkSession::Graph : no graph");
  return myGraph->Graph();
}

Interface_EntityIterator IFSelect_WorkSession::Shareds(const quorvane::handle<Standard_Transient>& theEntity)
{
  return ComputeGraph() ? myGraph->Graph().Shareds(theEntity) : Interface_EntityIterator();
}

Interface_EntityIterator IFSelect_WorkSession::Sharings(const quorvane::handle<Standard_Transient>& theEntity)
{
  return ComputeGraph() ? myGraph->Graph().Sharings(theEntity) : Interface_EntityIterator();
}

Standard_Boolean IFSelect_WorkSession::ComputeCheck(const Standard_Boolean theToEnforce)
{
  if (!ComputeGraph())
    return Standard_False;
  if (myCheckDone && !theToEnforce)
    return Standard_True;
  try
  {
    Interface_CheckTool aTool(myGraph);
    myCheckAna = aTool.AnalyseCheckList();
    myModel->FillSemanticChecks(myCheckAna, Standard_True);
  }
  catch (const Standard_Failure& theFailure)
  {
    if (!myErrorHandle)
      throw;
    reportFailure("ComputeCheck", theFailure.GetMessageString());
    return Standard_False;
  }
  myCheckDone = Standard_True;
  return Standard_True;
}

Interface_CheckIterator IFSelect_WorkSession::ModelCheckList(const Standard_Boolean theComplete)
{
  Interface_CheckIterator aList;
  aList.SetModel(myModel);
  if (!ComputeGraph())
  {
    aList.CCheck(0)->AddFail("DATA NOT LOADED");
    return aList;
  }
  Interface_CheckTool aTool(myGraph);
  if (theComplete)
  {
    ComputeCheck();
    aList = aTool.CheckList();
    aList.Merge(myCheckAna);
    aList.SetName("Model Complete Check List");
  }
  else
  {
    aList = aTool.CheckList();
    aList.SetName("Model Syntactic Check List");
  }
  return aList;
}

Interface_CheckIterator IFSelect_WorkSession::CheckOne(const quorvane::handle<Standard_Transient>& theEntity,
                                                       const Standard_Boolean theComplete)
{
  if (theEntity.IsNull())
    return ModelCheckList(theComplete);
  Interface_CheckIterator aList;
  aList.SetModel(myModel);
  const Standard_Integer aNum = StartingNumber(theEntity);
  if (aNum == 0 || !ComputeGraph())
  {
    aList.CCheck(0)->AddFail("Entity not in the model");
    return aList;
  }
  Interface_CheckTool aTool(myGraph);
  quorvane::handle<Interface_Check> aCheck = new Interface_Check(theEntity);
  aCheck->GetMessages(myModel->Check(aNum, Standard_True));
  if (theComplete)
    aTool.FillCheck(theEntity, aCheck);
  aList.Add(aCheck, aNum);
  aList.SetName("Entity Check List");
  return aList;
}

quorvane::handle<Standard_Transient> IFSelect_WorkSession::Item(const Standard_Integer theIdent) const
{
  if (theIdent < 1 || theIdent > MaxIdent())
    return quorvane::handle<Standard_Transient>();
  return myItems[theIdent - 1].Item;
}

Standard_Integer IFSelect_WorkSession::ItemIdent(const quorvane::handle<Standard_Transient>& theItem) const
{
  const Standard_Integer* anIdent = theItem.IsNull() ? nullptr : myIdents.Seek(theItem);
  return anIdent != nullptr ? *anIdent : 0;
}

quorvane::handle<Standard_Transient> IFSelect_WorkSession::NamedItem(const Standard_CString theName) const
{
  quorvane::handle<Standard_Transient> anItem;
  if (theName != nullptr)
    myNames.Find(TCollection_AsciiString(theName), anItem);
  return anItem;
}

Standard_Integer IFSelect_WorkSession::NameIdent(const Standard_CString theName) const
{
  return ItemIdent(NamedItem(theName));
}

Standard_Boolean IFSelect_WorkSession::HasName(const quorvane::handle<Standard_Transient>& theItem) const
{
  return !Name(theItem).IsNull();
}

quorvane::handle<TCollection_HAsciiString> IFSelect_WorkSession::Name(const quorvane::handle<Standard_Transient>& theItem) const
{
  const Standard_Integer anIdent = ItemIdent(theItem);
  return anIdent > 0 ? myItems[anIdent - 1].Name : quorvane::handle<TCollection_HAsciiString>();
}

Standard_Integer IFSelect_WorkSession::AddItem(const quorvane::handle<Standard_Transient>& theItem,
                                               const Standard_Boolean theIsActive)
{
  if (theItem.IsNull())
    return 0;
  const Standard_Integer anIdent = ItemIdent(theItem);
  if (anIdent > 0)
    return anIdent;
  ItemInfo anInfo;
  anInfo.Item = theItem;
  anInfo.IsActive = theIsActive;
  myItems.push_back(anInfo);
  myIdents.Bind(theItem, MaxIdent());
  return MaxIdent();
}

Standard_Integer IFSelect_WorkSession::AddNamedItem(const Standard_CString theName,
                                                    const quorvane::handle<Standard_Transient>& theItem,
                                                    const Standard_Boolean theIsActive)
{
  if (theItem.IsNull() || theName == nullptr || theName[0] == '\0' || theName[0] == '#'
      || std::isdigit(static_cast<unsigned char>(theName[0])) != 0)
    return 0;
  const TCollection_AsciiString aName(theName);
  const quorvane::handle<Standard_Transient> anOther = NamedItem(theName);
  if (!anOther.IsNull() && anOther != theItem)
    return 0;
  const Standard_Integer anIdent = AddItem(theItem, theIsActive);
  ItemInfo& anInfo = myItems[anIdent - 1];
  if (!anInfo.Name.IsNull())
    myNames.UnBind(anInfo.Name->String());
  anInfo.Name = new TCollection_HAsciiString(aName);
  anInfo.IsActive = theIsActive;
  myNames.Bind(aName, theItem);
  return anIdent;
}

Standard_Boolean IFSelect_WorkSession::SetActive(const quorvane::handle<Standard_Transient>& theItem,
                                                 const Standard_Boolean theMode)
{
  const Standard_Integer anIdent = ItemIdent(theItem);
  if (anIdent == 0)
    return Standard_False;
  myItems[anIdent - 1].IsActive = theMode;
  return Standard_True;
}

Standard_Boolean IFSelect_WorkSession::IsActive(const quorvane::handle<Standard_Transient>& theItem) const
{
  const Standard_Integer anIdent = ItemIdent(theItem);
  return anIdent > 0 && myItems[anIdent - 1].IsActive;
}

Standard_Boolean IFSelect_WorkSession::RemoveNamedItem(const Standard_CString theName)
{
  return RemoveItem(NamedItem(theName));
}

Standard_Boolean IFSelect_WorkSession::RemoveName(const Standard_CString theName)
{
  const quorvane::handle<Standard_Transient> anItem = NamedItem(theName);
  if (anItem.IsNull())
    return Standard_False;
  myNames.UnBind(TCollection_AsciiString(theName));
  myItems[ItemIdent(anItem) - 1].Name.Nullify();
  return Standard_True;
}

Standard_Boolean IFSelect_WorkSession::RemoveItem(const quorvane::handle<Standard_Transient>& theItem)
{
  const Standard_Integer anIdent = ItemIdent(theItem);
  if (anIdent == 0)
    return Standard_False;
  ItemInfo& anInfo = myItems[anIdent - 1];
  if (!anInfo.Name.IsNull())
    myNames.UnBind(anInfo.Name->String());
  myIdents.UnBind(theItem);
  anInfo = ItemInfo();
  return Standard_True;
}

void IFSelect_WorkSession::ClearItems()
{
  myItems.clear();
  myIdents.Clear();
  myNames.Clear();
}

quorvane::handle<TCollection_HAsciiString> IFSelect_WorkSession::ItemLabel(const Standard_Integer theIdent) const
{
  const quorvane::handle<Standard_Transient> anItem = Item(theIdent);
  if (anItem.IsNull())
    return quorvane::handle<TCollection_HAsciiString>();
  TCollection_AsciiString aLabel("#");
  aLabel += theIdent;
  const quorvane::handle<TCollection_HAsciiString>& aName = myItems[theIdent - 1].Name;
  if (!aName.IsNull())
    aLabel += TCollection_AsciiString(" ") + aName->String();
  aLabel += TCollection_AsciiString(" (") + anItem->DynamicType()->Name() + ")";
  return new TCollection_HAsciiString(aLabel);
}

quorvane::handle<TColStd_HSequenceOfInteger> IFSelect_WorkSession::ItemIdents(const quorvane::handle<Standard_Type>& theType) const
{
  quorvane::handle<TColStd_HSequenceOfInteger> aList = new TColStd_HSequenceOfInteger();
  for (Standard_Integer i = 1; i <= MaxIdent(); ++i)
  {
    const quorvane::handle<Standard_Transient>& anItem = myItems[i - 1].Item;
    if (!anItem.IsNull() && anItem->IsKind(theType))
      aList->Append(i);
  }
  return aList;
}

quorvane::handle<TColStd_HSequenceOfHAsciiString> IFSelect_WorkSession::ItemNames(const quorvane::handle<Standard_Type>& theType) const
{
  quorvane::handle<TColStd_HSequenceOfHAsciiString> aList = new TColStd_HSequenceOfHAsciiString();
  for (const ItemInfo& anInfo : myItems)
  {
    if (!anInfo.Item.IsNull() && !anInfo.Name.IsNull() && anInfo.Item->IsKind(theType))
      aList->Append(anInfo.Name);
  }
  return aList;
}

Standard_CString IFSelect_WorkSession::SignValue(const quorvane::handle<IFSelect_Signature>& theSignature,
                                                 const quorvane::handle<Standard_Transient>& theEntity) const
{
  if (theSignature.IsNull() || theEntity.IsNull())
    return "";
  return theSignature->Value(theEntity, myModel);
}

IFSelect_ReturnStatus IFSelect_WorkSession::SendAll(const Standard_CString theFileName,
                                                    const Standard_Boolean theToComputeGraph)
{
  if (myModel.IsNull() || myLibrary.IsNull())
    return IFSelect_RetVoid;
  if (theToComputeGraph)
    ComputeGraph(Standard_True);
  // The library writes beside the file, which is replaced only by a whole one.
  OSD_FileTransaction aTransaction;
  const TCollection_AsciiString aWritePath = aTransaction.Add(theFileName);
  IFSelect_ContextWrite aContext(myModel, myProtocol, aWritePath.IsEmpty() ? theFileName : aWritePath.ToCString(),
                                 theFileName);
  if (aWritePath.IsEmpty())
  {
    const TCollection_AsciiString aText = OSD_FileTransaction::WithReason(
      TCollection_AsciiString("File '") + theFileName + "' cannot be created", aTransaction.Error());
    Message::DefaultMessenger()->Send(aText, Message_Fail);
    aContext.CCheck(0)->AddFail(aText.ToCString());
    myRunCheck = aContext.CheckList();
    return IFSelect_RetFail;
  }
  Standard_Boolean isDone = Standard_False;
  try
  {
    isDone = myLibrary->WriteFile(aContext);
    if (isDone && !aTransaction.Commit())
    {
      isDone = Standard_False;
      Message::DefaultMessenger()->Send(OSD_FileTransaction::WithReason(TCollection_AsciiString("File '")
                                                                          + theFileName + "' cannot be written",
                                                                        aTransaction.Error()),
                                        Message_Fail);
    }
  }
  catch (const Standard_Failure& theFailure)
  {
    if (!myErrorHandle)
      throw;
    reportFailure("SendAll", theFailure.GetMessageString());
    aContext.CCheck(0)->AddFail(theFailure.GetMessageString());
    isDone = Standard_False;
  }
  myRunCheck = aContext.CheckList();
  return isDone ? IFSelect_RetDone : IFSelect_RetFail;
}

void IFSelect_WorkSession::DumpEntity(const quorvane::handle<Standard_Transient>& theEntity,
                                      const Standard_Integer theLevel,
                                      const quorvane::handle<Message_Messenger>& theMessenger) const
{
  if (myModel.IsNull() || myLibrary.IsNull() || theMessenger.IsNull())
    return;
  myLibrary->DumpEntity(myModel, myProtocol, theEntity, theMessenger, theLevel);
}

void IFSelect_WorkSession::DumpModel(const Standard_Integer theLevel,
                                     const quorvane::handle<Message_Messenger>& theMessenger)
{
  if (theMessenger.IsNull())
    return;
  if (myModel.IsNull())
  {
    theMessenger->Send("        ***  Data for List not available  ***", Message_Info);
    return;
  }
  myModel->DumpHeader(theMessenger, theLevel);
  theMessenger->Send(TCollection_AsciiString("  Nb Entities : ") + myModel->NbEntities(), Message_Info);
  if (theLevel < 1)
    return;
  for (Standard_Integer i = 1; i <= myModel->NbEntities(); ++i)
  {
    theMessenger->Send(TCollection_AsciiString("#") + i + " ", Message_Info, Standard_False);
    myModel->PrintLabel(myModel->Value(i), theMessenger);
    theMessenger->Send(TCollection_AsciiString("  ") + myModel->TypeName(myModel->Value(i)), Message_Info);
  }
}

void IFSelect_WorkSession::PrintCheckList(const quorvane::handle<Message_Messenger>& theMessenger,
                                          const Interface_CheckIterator& theCheckList,
                                          const Standard_Boolean theFailsOnly,
                                          const IFSelect_PrintCount theMode) const
{
  if (theMessenger.IsNull())
    return;
  if (theMode == IFSelect_ItemsByEntity)
  {
    theCheckList.Print(theMessenger, myModel, theFailsOnly);
    return;
  }
  quorvane::handle<IFSelect_CheckCounter> aCounter = new IFSelect_CheckCounter(Standard_True);
  aCounter->Analyse(theCheckList, myModel, Standard_False, theFailsOnly);
  aCounter->PrintList(theMessenger, myModel, theMode);
}
