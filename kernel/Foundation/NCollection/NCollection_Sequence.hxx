#ifndef NCollection_Sequence_HeaderFile
#define NCollection_Sequence_HeaderFile

#include <NCollection_BaseAllocator.hxx>
#include <NCollection_StlIterator.hxx>
#include <Standard_NoSuchObject.hxx>
#include <Standard_OutOfRange.hxx>

#include <cstring>
#include <new>
#include <utility>

//! Ordered collection indexed from 1 to Length().
//!
//! Every item lives in its own allocation and the sequence keeps a flat
//! array of pointers to them: indexing is constant time, inserting moves
//! pointers only, and a reference to an item stays valid until that item is
//! removed, whatever else is inserted or removed.
template <class TheItemType>
class NCollection_Sequence
{
public:
  typedef TheItemType value_type;

  //! Walks the items from first to last. Remove(Iterator&) leaves it on the next item.
  class Iterator
  {
  public:
    Iterator() : mySeq(nullptr), myIndex(0) {}
    //! theToEnd starts on the last item instead of the first.
    explicit Iterator(const NCollection_Sequence& theSeq, const Standard_Boolean theToEnd = Standard_False)
    { Init(theSeq, theToEnd); }

    void Init(const NCollection_Sequence& theSeq, const Standard_Boolean theToEnd = Standard_False)
    {
      mySeq = &theSeq;
      myIndex = theToEnd ? theSeq.mySize - 1 : 0;
    }
    Standard_Boolean More() const { return mySeq != nullptr && myIndex >= 0 && myIndex < mySeq->mySize; }
    void Next() { ++myIndex; }
    void Previous() { --myIndex; }
    const TheItemType& Value() const { return *mySeq->myItems[myIndex]; }
    TheItemType& ChangeValue() const { return *mySeq->myItems[myIndex]; }
    //! 1-based position of the current item.
    Standard_Integer Index() const { return myIndex + 1; }
    Standard_Boolean IsEqual(const Iterator& theOther) const
    {
      return mySeq == theOther.mySeq && myIndex == theOther.myIndex;
    }

  private:
    friend class NCollection_Sequence;
    const NCollection_Sequence* mySeq;
    Standard_Integer myIndex; //!< 0-based
  };

  typedef NCollection_StlIterator<std::forward_iterator_tag, Iterator, TheItemType, false> iterator;
  typedef NCollection_StlIterator<std::forward_iterator_tag, Iterator, TheItemType, true> const_iterator;

  iterator begin() { return Iterator(*this); }
  iterator end() { return Iterator(); }
  const_iterator begin() const { return Iterator(*this); }
  const_iterator end() const { return Iterator(); }
  const_iterator cbegin() const { return Iterator(*this); }
  const_iterator cend() const { return Iterator(); }

public:
  NCollection_Sequence() : myAllocator(NCollection_BaseAllocator::CommonBaseAllocator()) {}

  explicit NCollection_Sequence(const quorvane::handle<NCollection_BaseAllocator>& theAllocator)
  : myAllocator(theAllocator.IsNull() ? NCollection_BaseAllocator::CommonBaseAllocator() : theAllocator) {}

  NCollection_Sequence(const NCollection_Sequence& theOther) : myAllocator(theOther.myAllocator)
  {
    Assign(theOther);
  }

  NCollection_Sequence(NCollection_Sequence&& theOther) noexcept : myAllocator(theOther.myAllocator)
  {
    swapContents(theOther);
  }

  ~NCollection_Sequence()
  {
    Clear();
    if (myItems != nullptr)
      myAllocator->Free(myItems);
  }

  NCollection_Sequence& operator=(const NCollection_Sequence& theOther) { return Assign(theOther); }
  NCollection_Sequence& operator=(NCollection_Sequence&& theOther) noexcept
  {
    if (this != &theOther)
    {
      Clear();
      if (myItems != nullptr)
        myAllocator->Free(myItems);
      myItems = nullptr;
      myCapacity = 0;
      myAllocator = theOther.myAllocator;
      swapContents(theOther);
    }
    return *this;
  }

  //! Replaces the contents by copies of theOther's items.
  NCollection_Sequence& Assign(const NCollection_Sequence& theOther)
  {
    if (this == &theOther)
      return *this;
    Clear();
    reserve(theOther.mySize);
    for (Standard_Integer i = 0; i < theOther.mySize; ++i)
      myItems[mySize++] = newItem(*theOther.myItems[i]);
    return *this;
  }

  Standard_Integer Size() const { return mySize; }
  Standard_Integer Length() const { return mySize; }
  Standard_Integer Lower() const { return 1; }
  Standard_Integer Upper() const { return mySize; }
  Standard_Boolean IsEmpty() const { return mySize == 0; }

  const quorvane::handle<NCollection_BaseAllocator>& Allocator() const { return myAllocator; }

  //! Removes every item.
  void Clear()
  {
    for (Standard_Integer i = 0; i < mySize; ++i)
      deleteItem(myItems[i]);
    mySize = 0;
  }

  //! Removes every item and takes theAllocator for the future ones.
  void Clear(const quorvane::handle<NCollection_BaseAllocator>& theAllocator)
  {
    Clear();
    if (myItems != nullptr)
      myAllocator->Free(myItems);
    myItems = nullptr;
    myCapacity = 0;
    if (!theAllocator.IsNull())
      myAllocator = theAllocator;
  }

  //! Reverses the order of the items.
  void Reverse()
  {
    for (Standard_Integer i = 0, j = mySize - 1; i < j; ++i, --j)
      std::swap(myItems[i], myItems[j]);
  }

  //! Swaps the items at positions theIndex1 and theIndex2.
  void Exchange(const Standard_Integer theIndex1, const Standard_Integer theIndex2)
  {
    if (theIndex1 < 1 || theIndex1 > mySize || theIndex2 < 1 || theIndex2 > mySize)
      throw Standard_OutOfRange("NCollection_Sequence::Exchange");
    std::swap(myItems[theIndex1 - 1], myItems[theIndex2 - 1]);
  }

  TheItemType& Append(const TheItemType& theItem) { return *insertAt(mySize, newItem(theItem)); }
  TheItemType& Append(TheItemType&& theItem) { return *insertAt(mySize, newItem(std::move(theItem))); }
  //! Moves every item of theSeq to the end of this sequence; theSeq ends empty.
  void Append(NCollection_Sequence& theSeq) { spliceAt(mySize, theSeq); }

  TheItemType& Prepend(const TheItemType& theItem) { return *insertAt(0, newItem(theItem)); }
  TheItemType& Prepend(TheItemType&& theItem) { return *insertAt(0, newItem(std::move(theItem))); }
  //! Moves every item of theSeq to the front of this sequence; theSeq ends empty.
  void Prepend(NCollection_Sequence& theSeq) { spliceAt(0, theSeq); }

  //! Inserts theItem so that it gets theIndex (1..Length()+1).
  void InsertBefore(const Standard_Integer theIndex, const TheItemType& theItem)
  {
    if (theIndex < 1 || theIndex > mySize + 1)
      throw Standard_OutOfRange("NCollection_Sequence::InsertBefore");
    insertAt(theIndex - 1, newItem(theItem));
  }
  void InsertBefore(const Standard_Integer theIndex, NCollection_Sequence& theSeq)
  {
    if (theIndex < 1 || theIndex > mySize + 1)
      throw Standard_OutOfRange("NCollection_Sequence::InsertBefore");
    spliceAt(theIndex - 1, theSeq);
  }

  //! Inserts theItem after position theIndex (0..Length()).
  void InsertAfter(const Standard_Integer theIndex, const TheItemType& theItem)
  {
    if (theIndex < 0 || theIndex > mySize)
      throw Standard_OutOfRange("NCollection_Sequence::InsertAfter");
    insertAt(theIndex, newItem(theItem));
  }
  void InsertAfter(const Standard_Integer theIndex, NCollection_Sequence& theSeq)
  {
    if (theIndex < 0 || theIndex > mySize)
      throw Standard_OutOfRange("NCollection_Sequence::InsertAfter");
    spliceAt(theIndex, theSeq);
  }
  //! Inserts theItem after the iterator's item (at the end when the iterator is done).
  void InsertAfter(Iterator& thePosition, const TheItemType& theItem)
  {
    const Standard_Integer anIndex = thePosition.More() ? thePosition.myIndex + 1 : mySize;
    insertAt(anIndex, newItem(theItem));
  }

  //! Moves the items from theIndex to the end into theSeq (whose contents are replaced).
  void Split(const Standard_Integer theIndex, NCollection_Sequence& theSeq)
  {
    if (theIndex < 1 || theIndex > mySize + 1)
      throw Standard_OutOfRange("NCollection_Sequence::Split");
    if (&theSeq == this)
      throw Standard_OutOfRange("NCollection_Sequence::Split");
    theSeq.Clear();
    const Standard_Integer aCount = mySize - (theIndex - 1);
    if (theSeq.myAllocator == myAllocator)
    {
      theSeq.reserve(aCount);
      for (Standard_Integer i = 0; i < aCount; ++i)
        theSeq.myItems[i] = myItems[theIndex - 1 + i];
      theSeq.mySize = aCount;
      mySize = theIndex - 1;
    }
    else
    {
      for (Standard_Integer i = theIndex; i <= mySize; ++i)
        theSeq.Append(*myItems[i - 1]);
      Remove(theIndex, mySize);
    }
  }

  //! Removes the item at theIndex.
  void Remove(const Standard_Integer theIndex)
  {
    if (theIndex < 1 || theIndex > mySize)
      throw Standard_OutOfRange("NCollection_Sequence::Remove");
    removeRange(theIndex - 1, 1);
  }

  //! Removes the items theFromIndex..theToIndex.
  void Remove(const Standard_Integer theFromIndex, const Standard_Integer theToIndex)
  {
    if (theFromIndex < 1 || theToIndex > mySize || theFromIndex > theToIndex)
      throw Standard_OutOfRange("NCollection_Sequence::Remove");
    removeRange(theFromIndex - 1, theToIndex - theFromIndex + 1);
  }

  //! Removes the iterator's item; the iterator moves on to the next one.
  void Remove(Iterator& thePosition)
  {
    if (!thePosition.More() || thePosition.mySeq != this)
      throw Standard_NoSuchObject("NCollection_Sequence::Remove");
    removeRange(thePosition.myIndex, 1);
  }

  const TheItemType& First() const
  {
    if (mySize == 0)
      throw Standard_NoSuchObject("NCollection_Sequence::First");
    return *myItems[0];
  }
  TheItemType& ChangeFirst()
  {
    if (mySize == 0)
      throw Standard_NoSuchObject("NCollection_Sequence::ChangeFirst");
    return *myItems[0];
  }
  const TheItemType& Last() const
  {
    if (mySize == 0)
      throw Standard_NoSuchObject("NCollection_Sequence::Last");
    return *myItems[mySize - 1];
  }
  TheItemType& ChangeLast()
  {
    if (mySize == 0)
      throw Standard_NoSuchObject("NCollection_Sequence::ChangeLast");
    return *myItems[mySize - 1];
  }

  //! The item at theIndex; raises Standard_OutOfRange outside 1..Length().
  const TheItemType& Value(const Standard_Integer theIndex) const
  {
    if (theIndex < 1 || theIndex > mySize)
      throw Standard_OutOfRange("NCollection_Sequence::Value");
    return *myItems[theIndex - 1];
  }
  const TheItemType& operator()(const Standard_Integer theIndex) const { return Value(theIndex); }

  TheItemType& ChangeValue(const Standard_Integer theIndex)
  {
    if (theIndex < 1 || theIndex > mySize)
      throw Standard_OutOfRange("NCollection_Sequence::ChangeValue");
    return *myItems[theIndex - 1];
  }
  TheItemType& operator()(const Standard_Integer theIndex) { return ChangeValue(theIndex); }

  void SetValue(const Standard_Integer theIndex, const TheItemType& theItem)
  {
    if (theIndex < 1 || theIndex > mySize)
      throw Standard_OutOfRange("NCollection_Sequence::SetValue");
    *myItems[theIndex - 1] = theItem;
  }

  //! True when an item equal to theItem is in the sequence.
  Standard_Boolean Contains(const TheItemType& theItem) const
  {
    for (Standard_Integer i = 0; i < mySize; ++i)
      if (*myItems[i] == theItem)
        return Standard_True;
    return Standard_False;
  }

private:
  template <class V>
  TheItemType* newItem(V&& theItem)
  {
    void* aMem = myAllocator->Allocate(sizeof(TheItemType));
    try
    {
      return new (aMem) TheItemType(std::forward<V>(theItem));
    }
    catch (...)
    {
      myAllocator->Free(aMem);
      throw;
    }
  }

  void deleteItem(TheItemType* theItem)
  {
    theItem->~TheItemType();
    myAllocator->Free(theItem);
  }

  void reserve(const Standard_Integer theCapacity)
  {
    if (theCapacity <= myCapacity)
      return;
    Standard_Integer aNewCap = myCapacity < 8 ? 8 : myCapacity * 2;
    if (aNewCap < theCapacity)
      aNewCap = theCapacity;
    TheItemType** aNew = static_cast<TheItemType**>(myAllocator->Allocate(sizeof(TheItemType*) * static_cast<Standard_Size>(aNewCap)));
    if (myItems != nullptr)
    {
      std::memcpy(aNew, myItems, sizeof(TheItemType*) * static_cast<Standard_Size>(mySize));
      myAllocator->Free(myItems);
    }
    myItems = aNew;
    myCapacity = aNewCap;
  }

  //! Inserts an owned item at 0-based position thePos.
  TheItemType* insertAt(const Standard_Integer thePos, TheItemType* theItem)
  {
    try
    {
      reserve(mySize + 1);
    }
    catch (...)
    {
      deleteItem(theItem);
      throw;
    }
    if (thePos < mySize)
      std::memmove(myItems + thePos + 1, myItems + thePos, sizeof(TheItemType*) * static_cast<Standard_Size>(mySize - thePos));
    myItems[thePos] = theItem;
    ++mySize;
    return theItem;
  }

  //! Moves theSeq's items in at 0-based position thePos (copies when allocators differ).
  void spliceAt(const Standard_Integer thePos, NCollection_Sequence& theSeq)
  {
    if (&theSeq == this || theSeq.mySize == 0)
      return;
    const Standard_Integer aCount = theSeq.mySize;
    reserve(mySize + aCount);
    if (thePos < mySize)
      std::memmove(myItems + thePos + aCount, myItems + thePos, sizeof(TheItemType*) * static_cast<Standard_Size>(mySize - thePos));
    if (theSeq.myAllocator == myAllocator)
    {
      std::memcpy(myItems + thePos, theSeq.myItems, sizeof(TheItemType*) * static_cast<Standard_Size>(aCount));
      theSeq.mySize = 0;
    }
    else
    {
      for (Standard_Integer i = 0; i < aCount; ++i)
        myItems[thePos + i] = newItem(*theSeq.myItems[i]);
      theSeq.Clear();
    }
    mySize += aCount;
  }

  void removeRange(const Standard_Integer thePos, const Standard_Integer theCount)
  {
    for (Standard_Integer i = 0; i < theCount; ++i)
      deleteItem(myItems[thePos + i]);
    std::memmove(myItems + thePos, myItems + thePos + theCount,
                 sizeof(TheItemType*) * static_cast<Standard_Size>(mySize - thePos - theCount));
    mySize -= theCount;
  }

  void swapContents(NCollection_Sequence& theOther) noexcept
  {
    std::swap(myItems, theOther.myItems);
    std::swap(mySize, theOther.mySize);
    std::swap(myCapacity, theOther.myCapacity);
  }

private:
  quorvane::handle<NCollection_BaseAllocator> myAllocator;
  TheItemType** myItems = nullptr;
  Standard_Integer mySize = 0;
  Standard_Integer myCapacity = 0;
};

#endif
