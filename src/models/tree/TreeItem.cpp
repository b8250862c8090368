#include "TreeItem.h"

namespace
{
  //! The upward walk of one child's full-state change; it stops where the
  //! ancestor's own full state does not flip.
  void updateParents(TreeItem* theItem, int TreeItem::*theCount, bool theIsSet)
  {
    for (TreeItem* anItem = theItem; anItem != nullptr; anItem = anItem->Parent)
    {
      const int anOld = anItem->*theCount;
      const int aMax = anItem->Children.isEmpty() ? 1 : anItem->Children.size();
      const int aNew = theIsSet ? anOld + 1 : anOld - 1;
      if (aNew < 0 || aNew > aMax)
      {
        // A count that already says so: nothing flips.
        return;
      }
      anItem->*theCount = aNew;
      if (anItem->isFull(aNew) == anItem->isFull(anOld))
      {
        return;
      }
    }
  }

  void setState(TreeItem* theItem, int TreeItem::*theCount, bool theIsSet, bool theToParents, bool theToChildren)
  {
    const bool wasFull = theItem->isFull(theItem->*theCount);
    const int aNbChildren = theItem->Children.size();
    theItem->*theCount = theIsSet ? (aNbChildren == 0 ? 1 : aNbChildren) : 0;
    if (theToChildren)
    {
      for (TreeItem* aChild : theItem->Children)
      {
        setState(aChild, theCount, theIsSet, false, true);
      }
    }
    if (theToParents && theItem->Parent != nullptr && wasFull != theIsSet)
    {
      updateParents(theItem->Parent, theCount, theIsSet);
    }
  }
}

TreeItem::TreeItem(const QString& theProductName, const QString& theInstanceName, const QString& theEntry,
                   const quorvane::handle<TCollection_HAsciiString>& thePathId, TreeItem* theParent)
: Parent(theParent),
  ProductName(theProductName),
  InstanceName(theInstanceName),
  Entry(theEntry),
  PathId(thePathId),
  Row(0),
  HiddenCount(0),
  SelectedCount(0)
{
  if (theParent != nullptr)
  {
    Row = theParent->Children.size();
    theParent->Children.append(this);
  }
}

TreeItem::~TreeItem()
{
  qDeleteAll(Children);
}

TreeItem* TreeItem::createEmptyRoot()
{
  return new TreeItem(QString(), QString(), QString(), new TCollection_HAsciiString(), nullptr);
}

int TreeItem::NbLeaves() const
{
  // walked with a stack of its own: trees of hostile files may be deep
  int aNbLeaves = 0;
  QList<const TreeItem*> aStack{this};
  while (!aStack.isEmpty())
  {
    const TreeItem* anItem = aStack.takeLast();
    if (anItem->Children.isEmpty())
    {
      ++aNbLeaves;
    }
    for (const TreeItem* aChild : anItem->Children)
    {
      aStack.append(aChild);
    }
  }
  return aNbLeaves;
}

void TreeItem::setHidden(bool theIsHidden, bool theToParents, bool theToChildren)
{
  setState(this, &TreeItem::HiddenCount, theIsHidden, theToParents, theToChildren);
}

void TreeItem::setSelected(bool theIsSelected, bool theToParents, bool theToChildren)
{
  setState(this, &TreeItem::SelectedCount, theIsSelected, theToParents, theToChildren);
}

void TreeItem::updateParentHidden(bool theIsHidden)
{
  updateParents(this, &TreeItem::HiddenCount, theIsHidden);
}

void TreeItem::updateParentSelection(bool theIsSelected)
{
  updateParents(this, &TreeItem::SelectedCount, theIsSelected);
}
