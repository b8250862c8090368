#include <BinMDF_DocumentTree.hxx>

#include <CDM_Application.hxx>
#include <Message.hxx>
#include <Standard_Failure.hxx>
#include <TDF_AttributeIterator.hxx>
#include <TDF_ChildIterator.hxx>
#include <TDocStd_Owner.hxx>

#include <algorithm>

BinMDF_DocumentTree::BinMDF_DocumentTree(const quorvane::handle<TDF_Data>& theData,
                                         const quorvane::handle<BinMDF_ADriverTable>& theTable,
                                         const quorvane::handle<Message_Messenger>& theMessenger)
: myTable(theTable), myMessenger(theMessenger)
{
  const TDF_Label aRoot = theData->Root();
  TDF_LabelIntegerMap anIndices;
  myLabels.push_back(aRoot);
  myFathers.push_back(-1);
  anIndices.Bind(aRoot, 0);
  for (TDF_ChildIterator anIter(aRoot, Standard_True); anIter.More(); anIter.Next())
  {
    const TDF_Label aLabel = anIter.Value();
    myFathers.push_back(anIndices.Find(aLabel.Father()));
    anIndices.Bind(aLabel, static_cast<Standard_Integer>(myLabels.size()));
    myLabels.push_back(aLabel);
  }
}

quorvane::handle<Message_Messenger> BinMDF_DocumentTree::Messenger(const quorvane::handle<CDM_Application>& theApplication)
{
  return theApplication.IsNull() ? Message::DefaultMessenger() : theApplication->MessageDriver();
}

std::vector<BinMDF_DocumentTree::StoredAttribute> BinMDF_DocumentTree::Attributes(const Standard_Integer theIndex)
{
  std::vector<StoredAttribute> anAttributes;
  for (TDF_AttributeIterator anIter(Label(theIndex)); anIter.More(); anIter.Next())
  {
    const quorvane::handle<TDF_Attribute> anAttribute = anIter.Value();
    // The owner ties the data to its document object; a read document has its own.
    if (anAttribute->IsInstance(QRV_TYPE(TDocStd_Owner)))
      continue;
    quorvane::handle<BinMDF_ADriver> aDriver;
    if (myTable->GetDriver(anAttribute->DynamicType(), aDriver) != 0)
    {
      anAttributes.emplace_back(anAttribute, aDriver);
      continue;
    }
    if (std::find(myReported.begin(), myReported.end(), anAttribute->DynamicType()) == myReported.end())
    {
      myReported.push_back(anAttribute->DynamicType());
      if (!myMessenger.IsNull())
        myMessenger->Send(TCollection_AsciiString("Attributes of type ") + anAttribute->DynamicType()->Name()
                            + " have no storage driver and are not stored",
                          Message_Warning);
    }
  }
  return anAttributes;
}

BinMDF_DocumentTreeReader::BinMDF_DocumentTreeReader(const quorvane::handle<TDF_Data>& theData,
                                                     const quorvane::handle<BinMDF_ADriverTable>& theTable,
                                                     const quorvane::handle<Message_Messenger>& theMessenger)
: myData(theData), myTable(theTable), myMessenger(theMessenger)
{
}

Standard_Boolean BinMDF_DocumentTreeReader::AddLabel(const Standard_Integer theFather, const Standard_Integer theTag,
                                                     const char*& theError)
{
  TDF_Label aLabel;
  if (myLabels.empty())
  {
    if (theFather != -1 || theTag != 0)
    {
      theError = "the first label is not the root";
      return Standard_False;
    }
    aLabel = myData->Root();
  }
  else
  {
    if (theFather < 0 || theFather >= NbLabels() || theTag < 0)
    {
      theError = "invalid label record";
      return Standard_False;
    }
    aLabel = Label(theFather).FindChild(theTag, Standard_True);
  }
  if (myIndices.IsBound(aLabel))
  {
    theError = "label stored twice";
    return Standard_False;
  }
  myIndices.Bind(aLabel, NbLabels());
  myLabels.push_back(aLabel);
  return Standard_True;
}

quorvane::handle<BinMDF_ADriver> BinMDF_DocumentTreeReader::Driver(const TCollection_AsciiString& theTypeName)
{
  const quorvane::handle<BinMDF_ADriver> aDriver = myTable->DriverByName(theTypeName);
  if (aDriver.IsNull() && std::find(myReported.begin(), myReported.end(), theTypeName) == myReported.end())
  {
    myReported.push_back(theTypeName);
    if (!myMessenger.IsNull())
      myMessenger->Send(TCollection_AsciiString("Attributes of type ") + theTypeName
                          + " have no retrieval driver and are skipped",
                        Message_Warning);
  }
  return aDriver;
}

Standard_Boolean BinMDF_DocumentTreeReader::Attach(const Standard_Integer theIndex,
                                                   const quorvane::handle<TDF_Attribute>& theAttribute,
                                                   const char*& theError)
{
  try
  {
    Label(theIndex).AddAttribute(theAttribute);
  }
  catch (const Standard_Failure&)
  {
    theError = "attribute stored twice on a label";
    return Standard_False;
  }
  myAttached.push_back(theAttribute);
  return Standard_True;
}

Standard_Boolean BinMDF_DocumentTreeReader::Finish(const char*& theError)
{
  try
  {
    for (const std::function<Standard_Boolean()>& anAction : myDeferred)
    {
      if (!anAction())
      {
        theError = "broken link between attributes";
        return Standard_False;
      }
    }
    for (const quorvane::handle<TDF_Attribute>& anAttribute : myAttached)
      anAttribute->AfterRetrieval();
  }
  catch (const Standard_Failure&)
  {
    theError = "attributes cannot be linked";
    return Standard_False;
  }
  return Standard_True;
}
