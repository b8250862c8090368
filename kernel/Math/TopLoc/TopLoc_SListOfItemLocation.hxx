#ifndef TopLoc_SListOfItemLocation_HeaderFile
#define TopLoc_SListOfItemLocation_HeaderFile

#include <TopLoc_SListNodeOfItemLocation.hxx>
#include <Standard_NoSuchObject.hxx>

//! An immutable singly linked list of location factors. Lists share their
//! tails, so prepending is cheap and a copy costs one reference count. Each
//! node keeps the product of the list from there on, so the transformation of
//! any list is available without recomputation.
class TopLoc_SListOfItemLocation
{
public:
  //! The empty list.
  TopLoc_SListOfItemLocation() {}
  //! theItem followed by theTail.
  TopLoc_SListOfItemLocation(const TopLoc_ItemLocation& theItem, const TopLoc_SListOfItemLocation& theTail)
  : myNode(new TopLoc_SListNodeOfItemLocation(theItem, theTail.myNode))
  {
  }

  Standard_Boolean IsEmpty() const { return myNode.IsNull(); }
  void Clear() { myNode.Nullify(); }

  //! The first factor; Standard_NoSuchObject on the empty list.
  const TopLoc_ItemLocation& Value() const
  {
    if (myNode.IsNull())
      throw Standard_NoSuchObject("TopLoc_SListOfItemLocation::Value");
    return myNode->Item();
  }
  //! The list without its first factor (empty for the empty list).
  TopLoc_SListOfItemLocation Tail() const
  {
    return myNode.IsNull() ? TopLoc_SListOfItemLocation() : TopLoc_SListOfItemLocation(myNode->Tail());
  }
  //! The product of all factors, the first factor leftmost (applied last).
  const gp_Trsf& Transformation() const
  {
    static const gp_Trsf THE_IDENTITY;
    return myNode.IsNull() ? THE_IDENTITY : myNode->Product();
  }
  //! Prepends theItem.
  void Construct(const TopLoc_ItemLocation& theItem) { myNode = new TopLoc_SListNodeOfItemLocation(theItem, myNode); }
  //! Drops the first factor.
  void ToTail()
  {
    if (!myNode.IsNull())
    {
      Handle(TopLoc_SListNodeOfItemLocation) aTail = myNode->Tail();
      myNode = aTail;
    }
  }

  // Iteration that consumes a copy: while (aList.More()) { aList.Value(); aList.Next(); }
  Standard_Boolean More() const { return !IsEmpty(); }
  void Next() { ToTail(); }

  //! True when both lists are the very same nodes.
  Standard_Boolean IsSame(const TopLoc_SListOfItemLocation& theOther) const { return myNode == theOther.myNode; }

private:
  explicit TopLoc_SListOfItemLocation(const Handle(TopLoc_SListNodeOfItemLocation)& theNode) : myNode(theNode) {}

  Handle(TopLoc_SListNodeOfItemLocation) myNode;
};

#endif
