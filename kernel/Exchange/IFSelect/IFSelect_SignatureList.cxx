#include <IFSelect_SignatureList.hxx>

#include <cstdio>

IFSelect_SignatureList::IFSelect_SignatureList(const Standard_Boolean theWithList)
: myWithList(theWithList),
  mySignOnly(Standard_False),
  myNbNulls(0),
  myName("...")
{
}

void IFSelect_SignatureList::Clear()
{
  myItems.clear();
  myNbNulls = 0;
  myLastValue.Clear();
}

void IFSelect_SignatureList::Add(const quorvane::handle<Standard_Transient>& theEntity, const Standard_CString theSign)
{
  myLastValue = theSign != nullptr ? theSign : "";
  if (mySignOnly)
    return;
  if (myLastValue.IsEmpty())
  {
    ++myNbNulls;
    return;
  }
  Item& anItem = myItems[myLastValue.ToStdString()];
  ++anItem.Count;
  if (!myWithList || theEntity.IsNull())
    return;
  if (anItem.Entities.IsNull())
    anItem.Entities = new TColStd_HSequenceOfTransient();
  anItem.Entities->Append(theEntity);
}

void IFSelect_SignatureList::Init(const Standard_CString theName,
                                  const std::map<std::string, Standard_Integer>& theCounts,
                                  const Standard_Integer theNbNulls)
{
  Clear();
  SetName(theName);
  myNbNulls = theNbNulls;
  for (const auto& aCount : theCounts)
    myItems[aCount.first].Count = aCount.second;
}

Standard_Integer IFSelect_SignatureList::NbTimes(const Standard_CString theSign) const
{
  const auto anIter = myItems.find(theSign != nullptr ? theSign : "");
  return anIter != myItems.end() ? anIter->second.Count : 0;
}

quorvane::handle<TColStd_HSequenceOfHAsciiString> IFSelect_SignatureList::List(const Standard_CString theRoot) const
{
  const std::string aRoot(theRoot != nullptr ? theRoot : "");
  quorvane::handle<TColStd_HSequenceOfHAsciiString> aList = new TColStd_HSequenceOfHAsciiString();
  for (auto anIter = myItems.lower_bound(aRoot); anIter != myItems.end(); ++anIter)
  {
    if (anIter->first.compare(0, aRoot.size(), aRoot) != 0)
      break;
    aList->Append(new TCollection_HAsciiString(anIter->first.c_str()));
  }
  return aList;
}

quorvane::handle<TColStd_HSequenceOfTransient> IFSelect_SignatureList::Entities(const Standard_CString theSign) const
{
  quorvane::handle<TColStd_HSequenceOfTransient> aList = new TColStd_HSequenceOfTransient();
  const auto anIter = myItems.find(theSign != nullptr ? theSign : "");
  if (anIter != myItems.end() && !anIter->second.Entities.IsNull())
  {
    for (Standard_Integer i = 1; i <= anIter->second.Entities->Length(); ++i)
      aList->Append(anIter->second.Entities->Value(i));
  }
  return aList;
}

void IFSelect_SignatureList::PrintCount(const quorvane::handle<Message_Messenger>& theMessenger) const
{
  if (theMessenger.IsNull())
    return;
  theMessenger->Send(TCollection_AsciiString(" Count\t") + myName, Message_Info);
  theMessenger->Send(" -----\t-----------", Message_Info);
  for (const auto& anItem : myItems)
  {
    char aCount[16];
    std::snprintf(aCount, sizeof(aCount), "%6d", anItem.second.Count);
    theMessenger->Send(TCollection_AsciiString(aCount) + "\t" + anItem.first.c_str(), Message_Info);
  }
  PrintSum(theMessenger);
}

void IFSelect_SignatureList::PrintList(const quorvane::handle<Message_Messenger>& theMessenger,
                                       const quorvane::handle<Interface_InterfaceModel>& theModel,
                                       const IFSelect_PrintCount theMode) const
{
  if (theMessenger.IsNull() || theMode == IFSelect_ItemsByEntity)
    return;
  if (theMode == IFSelect_CountByItem)
  {
    PrintCount(theMessenger);
    return;
  }
  if (theMode == IFSelect_CountSummary)
  {
    PrintSum(theMessenger);
    return;
  }
  if (!HasEntities())
  {
    theMessenger->Send(TCollection_AsciiString(" SignatureList ") + myName + " : no list of entities kept", Message_Info);
    PrintCount(theMessenger);
    return;
  }
  theMessenger->Send(TCollection_AsciiString(" List of ") + myName, Message_Info);
  for (const auto& anItem : myItems)
  {
    theMessenger->Send(TCollection_AsciiString("Sign : ") + anItem.first.c_str() + "  (" + anItem.second.Count
                         + " times)", Message_Info);
    if (anItem.second.Entities.IsNull())
      continue;
    const TColStd_HSequenceOfTransient& anEnts = *anItem.second.Entities;
    TCollection_AsciiString aLine(" ");
    for (Standard_Integer i = 1; i <= anEnts.Length(); ++i)
    {
      const Standard_Integer aNum = theModel.IsNull() ? 0 : theModel->Number(anEnts.Value(i));
      if (theMode == IFSelect_EntitiesByItem && !theModel.IsNull())
      {
        theMessenger->Send(TCollection_AsciiString("  #") + aNum + " ", Message_Info, Standard_False);
        theModel->PrintLabel(anEnts.Value(i), theMessenger);
        theMessenger->Send("", Message_Info);
        continue;
      }
      aLine += theMode == IFSelect_ShortByItem ? TCollection_AsciiString(" ") + aNum
                                               : TCollection_AsciiString(" #") + aNum;
    }
    if (theMode != IFSelect_EntitiesByItem || theModel.IsNull())
      theMessenger->Send(aLine, Message_Info);
  }
  PrintSum(theMessenger);
}

void IFSelect_SignatureList::PrintSum(const quorvane::handle<Message_Messenger>& theMessenger) const
{
  if (theMessenger.IsNull())
    return;
  Standard_Integer aTotal = 0;
  for (const auto& anItem : myItems)
    aTotal += anItem.second.Count;
  TCollection_AsciiString aLine("    Nbr Sign : ");
  aLine += Standard_Integer(myItems.size());
  aLine += "    Total : ";
  aLine += aTotal;
  if (myNbNulls > 0)
  {
    aLine += "    Nulls : ";
    aLine += myNbNulls;
  }
  theMessenger->Send(aLine, Message_Info);
}
