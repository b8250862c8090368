#include <XCAFDoc_GraphNode.hxx>

#include <Standard_OutOfRange.hxx>
#include <TDF_DataSet.hxx>
#include <TDF_RelocationTable.hxx>

namespace
{
  Standard_Integer indexOf(const TDF_LabelSequence& theList, const TDF_Label& theLabel)
  {
    if (theLabel.IsNull())
      return 0;
    for (Standard_Integer i = 1; i <= theList.Length(); ++i)
    {
      if (theList.Value(i) == theLabel)
        return i;
    }
    return 0;
  }

  TDF_Label labelOf(const quorvane::handle<XCAFDoc_GraphNode>& theNode)
  {
    return theNode.IsNull() ? TDF_Label() : theNode->Label();
  }
}

const Standard_GUID& XCAFDoc_GraphNode::GetDefaultGraphID()
{
  static const Standard_GUID THE_ID("0550C5EC-E0AE-4CB2-AEDC-F5B66FF2A7E8");
  return THE_ID;
}

quorvane::handle<XCAFDoc_GraphNode> XCAFDoc_GraphNode::Set(const TDF_Label& theLabel)
{
  return Set(theLabel, GetDefaultGraphID());
}

quorvane::handle<XCAFDoc_GraphNode> XCAFDoc_GraphNode::Set(const TDF_Label& theLabel, const Standard_GUID& theGraphID)
{
  quorvane::handle<XCAFDoc_GraphNode> aNode;
  if (!theLabel.FindAttribute(theGraphID, aNode))
  {
    aNode = new XCAFDoc_GraphNode();
    aNode->myGraphID = theGraphID;
    theLabel.AddAttribute(aNode);
  }
  return aNode;
}

Standard_Boolean XCAFDoc_GraphNode::Find(const TDF_Label& theLabel, quorvane::handle<XCAFDoc_GraphNode>& theNode)
{
  return theLabel.FindAttribute(GetDefaultGraphID(), theNode);
}

XCAFDoc_GraphNode::XCAFDoc_GraphNode()
: myGraphID(GetDefaultGraphID())
{
}

void XCAFDoc_GraphNode::SetGraphID(const Standard_GUID& theGraphID)
{
  if (myGraphID == theGraphID)
    return;
  Backup();
  myGraphID = theGraphID;
}

quorvane::handle<XCAFDoc_GraphNode> XCAFDoc_GraphNode::nodeOn(const TDF_Label& theLabel) const
{
  quorvane::handle<XCAFDoc_GraphNode> aNode;
  if (!theLabel.IsNull())
    theLabel.FindAttribute(myGraphID, aNode);
  return aNode;
}

Standard_Integer XCAFDoc_GraphNode::SetFather(const quorvane::handle<XCAFDoc_GraphNode>& theFather)
{
  Backup();
  myFathers.Append(labelOf(theFather));
  return myFathers.Length();
}

Standard_Integer XCAFDoc_GraphNode::SetChild(const quorvane::handle<XCAFDoc_GraphNode>& theChild)
{
  Backup();
  myChildren.Append(labelOf(theChild));
  return myChildren.Length();
}

void XCAFDoc_GraphNode::removeFrom(TDF_LabelSequence& theList, const TDF_Label& theLabel)
{
  const Standard_Integer anIndex = indexOf(theList, theLabel);
  if (anIndex == 0)
    return;
  Backup();
  theList.Remove(anIndex);
}

void XCAFDoc_GraphNode::UnSetFather(const quorvane::handle<XCAFDoc_GraphNode>& theFather)
{
  UnSetFather(FatherIndex(theFather));
}

void XCAFDoc_GraphNode::UnSetFather(const Standard_Integer theIndex)
{
  if (theIndex < 1 || theIndex > myFathers.Length())
    return;
  const quorvane::handle<XCAFDoc_GraphNode> aFather = nodeOn(myFathers.Value(theIndex));
  Backup();
  myFathers.Remove(theIndex);
  if (!aFather.IsNull())
    aFather->removeFrom(aFather->myChildren, Label());
}

void XCAFDoc_GraphNode::UnSetChild(const quorvane::handle<XCAFDoc_GraphNode>& theChild)
{
  UnSetChild(ChildIndex(theChild));
}

void XCAFDoc_GraphNode::UnSetChild(const Standard_Integer theIndex)
{
  if (theIndex < 1 || theIndex > myChildren.Length())
    return;
  const quorvane::handle<XCAFDoc_GraphNode> aChild = nodeOn(myChildren.Value(theIndex));
  Backup();
  myChildren.Remove(theIndex);
  if (!aChild.IsNull())
    aChild->removeFrom(aChild->myFathers, Label());
}

quorvane::handle<XCAFDoc_GraphNode> XCAFDoc_GraphNode::GetFather(const Standard_Integer theIndex) const
{
  if (theIndex < 1 || theIndex > myFathers.Length())
    throw Standard_OutOfRange("XCAFDoc_GraphNode::GetFather");
  return nodeOn(myFathers.Value(theIndex));
}

quorvane::handle<XCAFDoc_GraphNode> XCAFDoc_GraphNode::GetChild(const Standard_Integer theIndex) const
{
  if (theIndex < 1 || theIndex > myChildren.Length())
    throw Standard_OutOfRange("XCAFDoc_GraphNode::GetChild");
  return nodeOn(myChildren.Value(theIndex));
}

Standard_Integer XCAFDoc_GraphNode::FatherIndex(const quorvane::handle<XCAFDoc_GraphNode>& theFather) const
{
  return indexOf(myFathers, labelOf(theFather));
}

Standard_Integer XCAFDoc_GraphNode::ChildIndex(const quorvane::handle<XCAFDoc_GraphNode>& theChild) const
{
  return indexOf(myChildren, labelOf(theChild));
}

void XCAFDoc_GraphNode::Restore(const quorvane::handle<TDF_Attribute>& theWith)
{
  const XCAFDoc_GraphNode* aWith = dynamic_cast<const XCAFDoc_GraphNode*>(theWith.get());
  if (aWith == nullptr)
    return;
  myFathers = aWith->myFathers;
  myChildren = aWith->myChildren;
  myGraphID = aWith->myGraphID;
}

quorvane::handle<TDF_Attribute> XCAFDoc_GraphNode::NewEmpty() const
{
  quorvane::handle<XCAFDoc_GraphNode> aNode = new XCAFDoc_GraphNode();
  aNode->myGraphID = myGraphID;
  return aNode;
}

void XCAFDoc_GraphNode::Paste(const quorvane::handle<TDF_Attribute>& theInto,
                              const quorvane::handle<TDF_RelocationTable>& theRelocationTable) const
{
  XCAFDoc_GraphNode* anInto = dynamic_cast<XCAFDoc_GraphNode*>(theInto.get());
  if (anInto == nullptr)
    return;
  anInto->Backup();
  anInto->myGraphID = myGraphID;
  const auto relocate = [&theRelocationTable](const TDF_LabelSequence& theFrom, TDF_LabelSequence& theTo) {
    theTo.Clear();
    for (TDF_LabelSequence::Iterator anIt(theFrom); anIt.More(); anIt.Next())
    {
      TDF_Label aTarget;
      if (!theRelocationTable.IsNull() && theRelocationTable->HasRelocation(anIt.Value(), aTarget) && !aTarget.IsNull())
        theTo.Append(aTarget);
    }
  };
  relocate(myFathers, anInto->myFathers);
  relocate(myChildren, anInto->myChildren);
}

void XCAFDoc_GraphNode::References(const quorvane::handle<TDF_DataSet>& theDataSet) const
{
  for (const TDF_LabelSequence* aList : {&myFathers, &myChildren})
  {
    for (TDF_LabelSequence::Iterator anIt(*aList); anIt.More(); anIt.Next())
    {
      const quorvane::handle<XCAFDoc_GraphNode> aNode = nodeOn(anIt.Value());
      if (!aNode.IsNull())
        theDataSet->AddAttribute(aNode);
    }
  }
}

void XCAFDoc_GraphNode::BeforeForget()
{
  while (myFathers.Length() > 0)
    UnSetFather(1);
  while (myChildren.Length() > 0)
    UnSetChild(1);
}

Standard_OStream& XCAFDoc_GraphNode::Dump(Standard_OStream& theStream) const
{
  TDF_Attribute::Dump(theStream);
  theStream << " fathers " << myFathers.Length() << " children " << myChildren.Length();
  return theStream;
}
