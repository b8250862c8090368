#include <TDF_AttributeIterator.hxx>

#include <TDF_LabelNode.hxx>

void TDF_AttributeIterator::Initialize(const TDF_Label& theLabel, const Standard_Boolean theWithoutForgotten)
{
  myNode             = theLabel.myLabelNode;
  myIndex            = 0;
  myWithoutForgotten = theWithoutForgotten;
  skipForgotten();
}

Standard_Boolean TDF_AttributeIterator::More() const
{
  return myNode != nullptr && myIndex < myNode->Attributes.size();
}

void TDF_AttributeIterator::Next()
{
  if (!More())
    return;
  ++myIndex;
  skipForgotten();
}

quorvane::handle<TDF_Attribute> TDF_AttributeIterator::Value() const
{
  return More() ? myNode->Attributes[myIndex] : quorvane::handle<TDF_Attribute>();
}

void TDF_AttributeIterator::skipForgotten()
{
  if (!myWithoutForgotten || myNode == nullptr)
    return;
  while (myIndex < myNode->Attributes.size() && myNode->Attributes[myIndex]->IsForgotten())
    ++myIndex;
}
