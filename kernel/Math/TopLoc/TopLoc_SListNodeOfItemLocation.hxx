#ifndef TopLoc_SListNodeOfItemLocation_HeaderFile
#define TopLoc_SListNodeOfItemLocation_HeaderFile

#include <TopLoc_ItemLocation.hxx>

//! A node of TopLoc_SListOfItemLocation: a factor, the rest of the list and
//! the product of the factor with the rest (the transformation of the list
//! that starts here).
class TopLoc_SListNodeOfItemLocation : public Standard_Transient
{
public:
  TopLoc_SListNodeOfItemLocation(const TopLoc_ItemLocation& theItem, const Handle(TopLoc_SListNodeOfItemLocation)& theTail)
  : myItem(theItem),
    myTail(theTail),
    myProduct(theTail.IsNull() ? theItem.Transformation() : theItem.Transformation().Multiplied(theTail->myProduct))
  {
  }

  //! Releases a long chain iteratively: letting each node release the next
  //! would recurse once per node.
  ~TopLoc_SListNodeOfItemLocation() override
  {
    Handle(TopLoc_SListNodeOfItemLocation) aNext = std::move(myTail);
    while (!aNext.IsNull() && aNext->GetRefCount() == 1)
    {
      Handle(TopLoc_SListNodeOfItemLocation) aFollowing = std::move(aNext->myTail);
      aNext = std::move(aFollowing);
    }
  }

  const TopLoc_ItemLocation& Item() const { return myItem; }
  const Handle(TopLoc_SListNodeOfItemLocation)& Tail() const { return myTail; }
  const gp_Trsf& Product() const { return myProduct; }

  QRV_DEFINE_RTTI(TopLoc_SListNodeOfItemLocation, Standard_Transient)

private:
  TopLoc_ItemLocation myItem;
  Handle(TopLoc_SListNodeOfItemLocation) myTail;
  gp_Trsf myProduct;
};

#endif
