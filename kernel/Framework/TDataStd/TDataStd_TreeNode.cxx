#include <TDataStd_TreeNode.hxx>

#include <Standard_DomainError.hxx>
#include <TDF_DataSet.hxx>
#include <TDF_RelocationTable.hxx>
#include <TDF_Tool.hxx>

#include <vector>

const Standard_GUID& TDataStd_TreeNode::GetDefaultTreeID()
{
  static const Standard_GUID THE_ID("8deebf53-fa07-4324-8a4d-cacbe051e4d8");
  return THE_ID;
}

Standard_Boolean TDataStd_TreeNode::Find(const TDF_Label& theLabel, quorvane::handle<TDataStd_TreeNode>& theNode)
{
  return theLabel.FindAttribute(GetDefaultTreeID(), theNode);
}

quorvane::handle<TDataStd_TreeNode> TDataStd_TreeNode::Set(const TDF_Label& theLabel)
{
  return Set(theLabel, GetDefaultTreeID());
}

quorvane::handle<TDataStd_TreeNode> TDataStd_TreeNode::Set(const TDF_Label& theLabel, const Standard_GUID& theTreeID)
{
  quorvane::handle<TDataStd_TreeNode> aNode;
  if (!theLabel.FindAttribute(theTreeID, aNode))
  {
    aNode = new TDataStd_TreeNode();
    aNode->myTreeID = theTreeID;
    theLabel.AddAttribute(aNode);
  }
  return aNode;
}

TDataStd_TreeNode::TDataStd_TreeNode()
: myFather(nullptr),
  myPrevious(nullptr),
  myNext(nullptr),
  myFirst(nullptr),
  myLast(nullptr),
  myTreeID(GetDefaultTreeID())
{
}

Standard_Boolean TDataStd_TreeNode::canAttach(const TDataStd_TreeNode* theFather, const TDataStd_TreeNode* theNode)
{
  if (theNode == nullptr || theFather == nullptr || theNode == theFather)
    return Standard_False;
  if (theNode->myTreeID != theFather->myTreeID)
    throw Standard_DomainError("TDataStd_TreeNode: the nodes belong to different trees");
  // A node cannot go below itself.
  for (const TDataStd_TreeNode* anAncestor = theFather->myFather; anAncestor != nullptr; anAncestor = anAncestor->myFather)
  {
    if (anAncestor == theNode)
      return Standard_False;
  }
  return Standard_True;
}

void TDataStd_TreeNode::unlink()
{
  if (myFather == nullptr)
    return;
  Backup();
  if (myPrevious != nullptr)
  {
    myPrevious->Backup();
    myPrevious->myNext = myNext;
  }
  else
  {
    myFather->Backup();
    myFather->myFirst = myNext;
  }
  if (myNext != nullptr)
  {
    myNext->Backup();
    myNext->myPrevious = myPrevious;
  }
  else
  {
    myFather->Backup();
    myFather->myLast = myPrevious;
  }
  myFather   = nullptr;
  myPrevious = nullptr;
  myNext     = nullptr;
}

void TDataStd_TreeNode::link(TDataStd_TreeNode* theChild, TDataStd_TreeNode* thePrevious, TDataStd_TreeNode* theNext)
{
  Backup();
  theChild->Backup();
  theChild->myFather   = this;
  theChild->myPrevious = thePrevious;
  theChild->myNext     = theNext;
  if (thePrevious != nullptr)
  {
    thePrevious->Backup();
    thePrevious->myNext = theChild;
  }
  else
  {
    myFirst = theChild;
  }
  if (theNext != nullptr)
  {
    theNext->Backup();
    theNext->myPrevious = theChild;
  }
  else
  {
    myLast = theChild;
  }
}

Standard_Boolean TDataStd_TreeNode::Append(const quorvane::handle<TDataStd_TreeNode>& theChild)
{
  if (!canAttach(this, theChild.get()))
    return Standard_False;
  theChild->unlink();
  link(theChild.get(), FindLast().get(), nullptr);
  return Standard_True;
}

Standard_Boolean TDataStd_TreeNode::Prepend(const quorvane::handle<TDataStd_TreeNode>& theChild)
{
  if (!canAttach(this, theChild.get()))
    return Standard_False;
  theChild->unlink();
  link(theChild.get(), nullptr, myFirst);
  return Standard_True;
}

Standard_Boolean TDataStd_TreeNode::InsertBefore(const quorvane::handle<TDataStd_TreeNode>& theNode)
{
  return insertBeside(theNode, Standard_True);
}

Standard_Boolean TDataStd_TreeNode::InsertAfter(const quorvane::handle<TDataStd_TreeNode>& theNode)
{
  return insertBeside(theNode, Standard_False);
}

Standard_Boolean TDataStd_TreeNode::insertBeside(const quorvane::handle<TDataStd_TreeNode>& theNode,
                                                 const Standard_Boolean theIsBefore)
{
  if (myFather == nullptr || theNode.get() == this || !canAttach(myFather, theNode.get()))
    return Standard_False;
  // Unlinked first: it may be one of this node's brothers.
  theNode->unlink();
  if (theIsBefore)
    myFather->link(theNode.get(), myPrevious, this);
  else
    myFather->link(theNode.get(), this, myNext);
  return Standard_True;
}

Standard_Boolean TDataStd_TreeNode::Remove()
{
  unlink();
  return Standard_True;
}

Standard_Integer TDataStd_TreeNode::Depth() const
{
  Standard_Integer aDepth = 0;
  for (const TDataStd_TreeNode* aNode = myFather; aNode != nullptr; aNode = aNode->myFather)
    ++aDepth;
  return aDepth;
}

Standard_Integer TDataStd_TreeNode::NbChildren(const Standard_Boolean theAllLevels) const
{
  Standard_Integer aNb = 0;
  std::vector<const TDataStd_TreeNode*> aStack(1, this);
  while (!aStack.empty())
  {
    const TDataStd_TreeNode* aNode = aStack.back();
    aStack.pop_back();
    for (const TDataStd_TreeNode* aChild = aNode->myFirst; aChild != nullptr; aChild = aChild->myNext)
    {
      ++aNb;
      if (theAllLevels)
        aStack.push_back(aChild);
    }
  }
  return aNb;
}

Standard_Boolean TDataStd_TreeNode::IsAscendant(const quorvane::handle<TDataStd_TreeNode>& theOther) const
{
  return !theOther.IsNull() && theOther->IsDescendant(this);
}

Standard_Boolean TDataStd_TreeNode::IsDescendant(const quorvane::handle<TDataStd_TreeNode>& theOther) const
{
  for (const TDataStd_TreeNode* aNode = myFather; aNode != nullptr; aNode = aNode->myFather)
  {
    if (aNode == theOther.get())
      return Standard_True;
  }
  return Standard_False;
}

quorvane::handle<TDataStd_TreeNode> TDataStd_TreeNode::Root() const
{
  const TDataStd_TreeNode* aNode = this;
  while (aNode->myFather != nullptr)
    aNode = aNode->myFather;
  return aNode;
}

Standard_Boolean TDataStd_TreeNode::IsFather(const quorvane::handle<TDataStd_TreeNode>& theOther) const
{
  return !theOther.IsNull() && theOther->myFather == this;
}

Standard_Boolean TDataStd_TreeNode::IsChild(const quorvane::handle<TDataStd_TreeNode>& theOther) const
{
  return !theOther.IsNull() && myFather == theOther.get();
}

quorvane::handle<TDataStd_TreeNode> TDataStd_TreeNode::FindLast() const
{
  if (myLast != nullptr || myFirst == nullptr)
    return myLast;
  const TDataStd_TreeNode* aNode = myFirst;
  while (aNode->myNext != nullptr)
    aNode = aNode->myNext;
  return aNode;
}

void TDataStd_TreeNode::SetTreeID(const Standard_GUID& theTreeID)
{
  if (myTreeID == theTreeID)
    return;
  Backup();
  myTreeID = theTreeID;
}

#define TREENODE_SETTER(Name, Member)                                                \
  void TDataStd_TreeNode::Set##Name(const quorvane::handle<TDataStd_TreeNode>& theNode) \
  {                                                                                  \
    if (Member == theNode.get())                                                     \
      return;                                                                        \
    Backup();                                                                        \
    Member = theNode.get();                                                          \
  }

TREENODE_SETTER(Father, myFather)
TREENODE_SETTER(Next, myNext)
TREENODE_SETTER(Previous, myPrevious)
TREENODE_SETTER(First, myFirst)
TREENODE_SETTER(Last, myLast)

void TDataStd_TreeNode::BeforeForget()
{
  unlink();
  while (myFirst != nullptr)
    myFirst->unlink();
}

void TDataStd_TreeNode::Restore(const quorvane::handle<TDF_Attribute>& theWith)
{
  if (const TDataStd_TreeNode* aWith = dynamic_cast<const TDataStd_TreeNode*>(theWith.get()))
  {
    myFather   = aWith->myFather;
    myPrevious = aWith->myPrevious;
    myNext     = aWith->myNext;
    myFirst    = aWith->myFirst;
    myLast     = aWith->myLast;
    myTreeID   = aWith->myTreeID;
  }
}

void TDataStd_TreeNode::Paste(const quorvane::handle<TDF_Attribute>& theInto,
                              const quorvane::handle<TDF_RelocationTable>& theRelocationTable) const
{
  TDataStd_TreeNode* anInto = dynamic_cast<TDataStd_TreeNode*>(theInto.get());
  if (anInto == nullptr)
    return;
  auto aCopyOf = [&theRelocationTable](TDataStd_TreeNode* theNode) -> TDataStd_TreeNode* {
    if (theNode == nullptr || theRelocationTable.IsNull())
      return nullptr;
    const quorvane::handle<TDF_Attribute>* aTarget =
      theRelocationTable->AttributeTable().Seek(quorvane::handle<TDF_Attribute>(theNode));
    if (aTarget == nullptr || aTarget->get() == theNode)
      return nullptr;
    return dynamic_cast<TDataStd_TreeNode*>(aTarget->get());
  };
  anInto->Backup();
  anInto->myTreeID   = myTreeID;
  anInto->myFather   = aCopyOf(myFather);
  anInto->myPrevious = aCopyOf(myPrevious);
  anInto->myNext     = aCopyOf(myNext);
  anInto->myFirst    = aCopyOf(myFirst);
  anInto->myLast     = aCopyOf(myLast);
}

void TDataStd_TreeNode::References(const quorvane::handle<TDF_DataSet>& theDataSet) const
{
  for (TDataStd_TreeNode* aNode : {myFather, myPrevious, myNext, myFirst, myLast})
  {
    if (aNode != nullptr)
      theDataSet->AddAttribute(aNode);
  }
}

Standard_OStream& TDataStd_TreeNode::Dump(Standard_OStream& theStream) const
{
  TDF_Attribute::Dump(theStream);
  theStream << " father " << (myFather != nullptr ? TDF_Tool::Entry(myFather->Label()) : TCollection_AsciiString("none"))
            << ", " << NbChildren() << " children";
  return theStream;
}
