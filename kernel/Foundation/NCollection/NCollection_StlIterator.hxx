#ifndef NCollection_StlIterator_HeaderFile
#define NCollection_StlIterator_HeaderFile

#include <Standard_TypeDef.hxx>

#include <iterator>
#include <type_traits>

//! Forward STL iterator over a kernel iterator (More / Next / Value /
//! ChangeValue), so that collections work in range-for loops and
//! standard algorithms. Two iterators are equal when both are exhausted or
//! the kernel iterators stand on the same item.
template <class Category, class BaseIterator, class ItemType, bool IsConstant>
class NCollection_StlIterator
{
public:
  typedef Category iterator_category;
  typedef ItemType value_type;
  typedef std::ptrdiff_t difference_type;
  typedef typename std::conditional<IsConstant, const ItemType*, ItemType*>::type pointer;
  typedef typename std::conditional<IsConstant, const ItemType&, ItemType&>::type reference;

  NCollection_StlIterator() {}
  NCollection_StlIterator(const BaseIterator& theIterator) : myIterator(theIterator) {}

  //! Conversion from a non-const iterator to a const one.
  template <bool theOtherConst, typename = typename std::enable_if<IsConstant && !theOtherConst>::type>
  NCollection_StlIterator(const NCollection_StlIterator<Category, BaseIterator, ItemType, theOtherConst>& theOther)
  : myIterator(theOther.Iterator()) {}

  const BaseIterator& Iterator() const { return myIterator; }
  BaseIterator& ChangeIterator() { return myIterator; }

  reference operator*() const { return deref(std::integral_constant<bool, IsConstant>()); }
  pointer operator->() const { return &**this; }

  NCollection_StlIterator& operator++()
  {
    myIterator.Next();
    return *this;
  }
  NCollection_StlIterator operator++(int)
  {
    NCollection_StlIterator aCopy(*this);
    myIterator.Next();
    return aCopy;
  }

  template <bool theOtherConst>
  bool operator==(const NCollection_StlIterator<Category, BaseIterator, ItemType, theOtherConst>& theOther) const
  {
    const bool aMore1 = myIterator.More();
    const bool aMore2 = theOther.Iterator().More();
    if (!aMore1 || !aMore2)
      return aMore1 == aMore2;
    return myIterator.IsEqual(theOther.Iterator());
  }
  template <bool theOtherConst>
  bool operator!=(const NCollection_StlIterator<Category, BaseIterator, ItemType, theOtherConst>& theOther) const
  {
    return !(*this == theOther);
  }

private:
  reference deref(std::true_type) const { return myIterator.Value(); }
  reference deref(std::false_type) const { return const_cast<BaseIterator&>(myIterator).ChangeValue(); }

private:
  BaseIterator myIterator;
};

#endif
