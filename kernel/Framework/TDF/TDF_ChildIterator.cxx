#include <TDF_ChildIterator.hxx>

#include <TDF_LabelNode.hxx>

void TDF_ChildIterator::Initialize(const TDF_Label& theLabel, const Standard_Boolean theAllLevels)
{
  myStart     = theLabel.myLabelNode;
  myAllLevels = theAllLevels;
  myNode      = (myStart != nullptr && !myStart->Children.empty()) ? myStart->Children.front() : nullptr;
}

void TDF_ChildIterator::Next()
{
  if (myNode == nullptr)
    return;
  if (myAllLevels && !myNode->Children.empty())
  {
    myNode = myNode->Children.front();
    return;
  }
  climb();
}

void TDF_ChildIterator::NextBrother()
{
  if (myNode != nullptr)
    climb();
}

void TDF_ChildIterator::climb()
{
  if (!myAllLevels)
  {
    myNode = myNode->NextBrother();
    return;
  }
  // The current label is a strict descendant of the start, so the climb ends there.
  for (TDF_LabelNode* aNode = myNode; aNode != myStart; aNode = aNode->Father)
  {
    if (TDF_LabelNode* aBrother = aNode->NextBrother())
    {
      myNode = aBrother;
      return;
    }
  }
  myNode = nullptr;
}
