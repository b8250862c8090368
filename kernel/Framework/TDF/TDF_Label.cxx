#include <TDF_Label.hxx>

#include <Standard_NullObject.hxx>
#include <Standard_Overflow.hxx>
#include <TDF_Attribute.hxx>
#include <TDF_Data.hxx>
#include <TDF_LabelNode.hxx>
#include <TDF_Tool.hxx>

#include <climits>
#include <functional>

quorvane::handle<TDF_Data> TDF_Label::Data() const
{
  return myLabelNode != nullptr ? quorvane::handle<TDF_Data>(myLabelNode->Data) : quorvane::handle<TDF_Data>();
}

Standard_Integer TDF_Label::Tag() const
{
  return myLabelNode != nullptr ? myLabelNode->Tag : -1;
}

const TDF_Label TDF_Label::Father() const
{
  return TDF_Label(myLabelNode != nullptr ? myLabelNode->Father : nullptr);
}

const TDF_Label TDF_Label::Root() const
{
  return TDF_Label(myLabelNode != nullptr ? myLabelNode->Data->myRoot : nullptr);
}

Standard_Boolean TDF_Label::IsRoot() const
{
  return myLabelNode != nullptr && myLabelNode->Father == nullptr;
}

Standard_Integer TDF_Label::Depth() const
{
  return myLabelNode != nullptr ? myLabelNode->Depth : -1;
}

Standard_Boolean TDF_Label::IsDescendant(const TDF_Label& theLabel) const
{
  const TDF_LabelNode* anAncestor = theLabel.myLabelNode;
  if (myLabelNode == nullptr || anAncestor == nullptr)
    return Standard_False;
  const TDF_LabelNode* aNode = myLabelNode;
  while (aNode != nullptr && aNode->Depth > anAncestor->Depth)
    aNode = aNode->Father;
  return aNode == anAncestor;
}

void TDF_Label::Imported(const Standard_Boolean theStatus) const
{
  if (myLabelNode == nullptr)
    return;
  std::vector<TDF_LabelNode*> aStack(1, myLabelNode);
  while (!aStack.empty())
  {
    TDF_LabelNode* aNode = aStack.back();
    aStack.pop_back();
    aNode->IsImported = theStatus;
    aStack.insert(aStack.end(), aNode->Children.begin(), aNode->Children.end());
  }
}

Standard_Boolean TDF_Label::IsImported() const
{
  return myLabelNode != nullptr && myLabelNode->IsImported;
}

Standard_Boolean TDF_Label::HasChild() const
{
  return myLabelNode != nullptr && !myLabelNode->Children.empty();
}

Standard_Integer TDF_Label::NbChildren() const
{
  return myLabelNode != nullptr ? static_cast<Standard_Integer>(myLabelNode->Children.size()) : 0;
}

TDF_Label TDF_Label::FindChild(const Standard_Integer theTag, const Standard_Boolean theCreate) const
{
  if (myLabelNode == nullptr)
  {
    if (theCreate)
      throw Standard_NullObject("TDF_Label::FindChild: a null label has no child");
    return TDF_Label();
  }
  if (theTag < 0)
    return TDF_Label();
  std::vector<TDF_LabelNode*>& aChildren = myLabelNode->Children;
  const std::size_t anIndex = myLabelNode->LowerChild(theTag);
  if (anIndex < aChildren.size() && aChildren[anIndex]->Tag == theTag)
    return TDF_Label(aChildren[anIndex]);
  if (!theCreate)
    return TDF_Label();

  TDF_LabelNode* aChild = new TDF_LabelNode();
  aChild->Father     = myLabelNode;
  aChild->Data       = myLabelNode->Data;
  aChild->Tag        = theTag;
  aChild->Depth      = myLabelNode->Depth + 1;
  aChild->IsImported = myLabelNode->IsImported;
  try
  {
    aChildren.insert(aChildren.begin() + static_cast<std::ptrdiff_t>(anIndex), aChild);
  }
  catch (...)
  {
    delete aChild;
    throw;
  }
  return TDF_Label(aChild);
}

TDF_Label TDF_Label::NewChild() const
{
  if (myLabelNode == nullptr)
    throw Standard_NullObject("TDF_Label::NewChild: a null label has no child");
  const std::vector<TDF_LabelNode*>& aChildren = myLabelNode->Children;
  if (aChildren.empty())
    return FindChild(1, Standard_True);
  const Standard_Integer aLast = aChildren.back()->Tag;
  if (aLast == INT_MAX)
    throw Standard_Overflow("TDF_Label::NewChild: no tag left after the last child");
  return FindChild(aLast + 1, Standard_True);
}

Standard_Boolean TDF_Label::IsAttribute(const Standard_GUID& theID) const
{
  quorvane::handle<TDF_Attribute> anAttribute;
  return FindAttribute(theID, anAttribute);
}

Standard_Boolean TDF_Label::HasAttribute() const
{
  return NbAttributes() > 0;
}

Standard_Integer TDF_Label::NbAttributes() const
{
  if (myLabelNode == nullptr)
    return 0;
  Standard_Integer aNb = 0;
  for (const quorvane::handle<TDF_Attribute>& anAttribute : myLabelNode->Attributes)
  {
    if (!anAttribute->IsForgotten())
      ++aNb;
  }
  return aNb;
}

Standard_Boolean TDF_Label::FindAttribute(const Standard_GUID& theID, quorvane::handle<TDF_Attribute>& theAttribute) const
{
  if (myLabelNode != nullptr)
  {
    for (const quorvane::handle<TDF_Attribute>& anAttribute : myLabelNode->Attributes)
    {
      if (!anAttribute->IsForgotten() && anAttribute->ID() == theID)
      {
        theAttribute = anAttribute;
        return Standard_True;
      }
    }
  }
  theAttribute.Nullify();
  return Standard_False;
}

void TDF_Label::AddAttribute(const quorvane::handle<TDF_Attribute>& theAttribute, const Standard_Boolean theAppend) const
{
  if (myLabelNode == nullptr)
    throw Standard_NullObject("TDF_Label::AddAttribute: a null label has no attribute");
  myLabelNode->Data->addAttribute(myLabelNode, theAttribute, theAppend);
}

void TDF_Label::ForgetAttribute(const quorvane::handle<TDF_Attribute>& theAttribute) const
{
  if (myLabelNode == nullptr)
    throw Standard_NullObject("TDF_Label::ForgetAttribute: a null label has no attribute");
  myLabelNode->Data->forgetAttribute(myLabelNode, theAttribute);
}

Standard_Boolean TDF_Label::ForgetAttribute(const Standard_GUID& theID) const
{
  quorvane::handle<TDF_Attribute> anAttribute;
  if (!FindAttribute(theID, anAttribute))
    return Standard_False;
  ForgetAttribute(anAttribute);
  return Standard_True;
}

void TDF_Label::forgetNodeAttributes(TDF_LabelNode* theNode)
{
  // A copy: hooks may change the list while it is being walked.
  const std::vector<quorvane::handle<TDF_Attribute>> anAttributes = theNode->Attributes;
  for (const quorvane::handle<TDF_Attribute>& anAttribute : anAttributes)
  {
    if (anAttribute->myLabelNode == theNode && !anAttribute->IsForgotten())
      theNode->Data->forgetAttribute(theNode, anAttribute);
  }
}

void TDF_Label::ForgetAllAttributes(const Standard_Boolean theClearChildren) const
{
  if (myLabelNode == nullptr)
    return;
  forgetNodeAttributes(myLabelNode);
  if (!theClearChildren)
    return;
  std::vector<TDF_LabelNode*> aStack(myLabelNode->Children.rbegin(), myLabelNode->Children.rend());
  while (!aStack.empty())
  {
    TDF_LabelNode* aNode = aStack.back();
    aStack.pop_back();
    forgetNodeAttributes(aNode);
    aStack.insert(aStack.end(), aNode->Children.rbegin(), aNode->Children.rend());
  }
}

void TDF_Label::ResumeAttribute(const quorvane::handle<TDF_Attribute>& theAttribute) const
{
  if (myLabelNode == nullptr)
    throw Standard_NullObject("TDF_Label::ResumeAttribute: a null label has no attribute");
  myLabelNode->Data->resumeAttribute(myLabelNode, theAttribute);
}

Standard_Integer TDF_Label::Transaction() const
{
  return myLabelNode != nullptr ? myLabelNode->Data->Transaction() : 0;
}

void TDF_Label::EntryDump(Standard_OStream& theStream) const
{
  if (myLabelNode == nullptr)
  {
    theStream << "This label is null.";
    return;
  }
  theStream << TDF_Tool::Entry(*this);
}

Standard_OStream& TDF_Label::Dump(Standard_OStream& theStream) const
{
  EntryDump(theStream);
  theStream << "\n";
  if (myLabelNode != nullptr)
  {
    for (const quorvane::handle<TDF_Attribute>& anAttribute : myLabelNode->Attributes)
    {
      theStream << "  ";
      anAttribute->Dump(theStream);
      theStream << "\n";
    }
  }
  return theStream;
}

Standard_Integer TDF_Label::HashCode(const Standard_Integer theUpperBound) const
{
  if (theUpperBound < 1)
    return 0;
  const std::size_t aKey = std::hash<const void*>()(static_cast<const void*>(myLabelNode));
  return static_cast<Standard_Integer>((aKey >> 4) % static_cast<std::size_t>(theUpperBound)) + 1;
}
