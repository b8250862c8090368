#ifndef NCollection_List_HeaderFile
#define NCollection_List_HeaderFile

#include <NCollection_BaseAllocator.hxx>
#include <NCollection_StlIterator.hxx>
#include <Standard_NoSuchObject.hxx>

#include <new>
#include <utility>

//! Singly linked list with constant-time Append, Prepend and RemoveFirst.
//! An iterator stands on one item and can remove it or insert around it.
template <class TheItemType>
class NCollection_List
{
  struct ListNode
  {
    template <class V>
    explicit ListNode(V&& theItem) : myNext(nullptr), myValue(std::forward<V>(theItem)) {}
    ListNode* myNext;
    TheItemType myValue;
  };

public:
  typedef TheItemType value_type;

  //! Walks the items from first to last.
  class Iterator
  {
  public:
    Iterator() : myPrevious(nullptr), myCurrent(nullptr) {}
    explicit Iterator(const NCollection_List& theList) { Init(theList); }

    void Init(const NCollection_List& theList)
    {
      myPrevious = nullptr;
      myCurrent = theList.myFirst;
    }
    Standard_Boolean More() const { return myCurrent != nullptr; }
    void Next()
    {
      myPrevious = myCurrent;
      myCurrent = myCurrent->myNext;
    }
    const TheItemType& Value() const
    {
      if (myCurrent == nullptr)
        throw Standard_NoSuchObject("NCollection_List::Iterator::Value");
      return myCurrent->myValue;
    }
    TheItemType& ChangeValue() const
    {
      if (myCurrent == nullptr)
        throw Standard_NoSuchObject("NCollection_List::Iterator::ChangeValue");
      return myCurrent->myValue;
    }
    Standard_Boolean IsEqual(const Iterator& theOther) const { return myCurrent == theOther.myCurrent; }

  private:
    friend class NCollection_List;
    ListNode* myPrevious; //!< node before the current one, null at the head
    ListNode* myCurrent;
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
  NCollection_List() : myAllocator(NCollection_BaseAllocator::CommonBaseAllocator()) {}

  explicit NCollection_List(const quorvane::handle<NCollection_BaseAllocator>& theAllocator)
  : myAllocator(theAllocator.IsNull() ? NCollection_BaseAllocator::CommonBaseAllocator() : theAllocator) {}

  NCollection_List(const NCollection_List& theOther) : myAllocator(theOther.myAllocator) { Assign(theOther); }

  NCollection_List(NCollection_List&& theOther) noexcept : myAllocator(theOther.myAllocator)
  {
    swapContents(theOther);
  }

  ~NCollection_List() { Clear(); }

  NCollection_List& operator=(const NCollection_List& theOther) { return Assign(theOther); }
  NCollection_List& operator=(NCollection_List&& theOther) noexcept
  {
    if (this != &theOther)
    {
      Clear();
      myAllocator = theOther.myAllocator;
      swapContents(theOther);
    }
    return *this;
  }

  //! Replaces the contents by copies of theOther's items.
  NCollection_List& Assign(const NCollection_List& theOther)
  {
    if (this == &theOther)
      return *this;
    Clear();
    for (const ListNode* aNode = theOther.myFirst; aNode != nullptr; aNode = aNode->myNext)
      Append(aNode->myValue);
    return *this;
  }

  Standard_Integer Extent() const { return mySize; }
  Standard_Integer Size() const { return mySize; }
  Standard_Boolean IsEmpty() const { return mySize == 0; }

  const quorvane::handle<NCollection_BaseAllocator>& Allocator() const { return myAllocator; }

  void Clear()
  {
    for (ListNode* aNode = myFirst; aNode != nullptr;)
    {
      ListNode* aNext = aNode->myNext;
      deleteNode(aNode);
      aNode = aNext;
    }
    myFirst = myLast = nullptr;
    mySize = 0;
  }

  //! Removes every item and takes theAllocator for the future ones.
  void Clear(const quorvane::handle<NCollection_BaseAllocator>& theAllocator)
  {
    Clear();
    if (!theAllocator.IsNull())
      myAllocator = theAllocator;
  }

  const TheItemType& First() const
  {
    if (myFirst == nullptr)
      throw Standard_NoSuchObject("NCollection_List::First");
    return myFirst->myValue;
  }
  TheItemType& First()
  {
    if (myFirst == nullptr)
      throw Standard_NoSuchObject("NCollection_List::First");
    return myFirst->myValue;
  }
  const TheItemType& Last() const
  {
    if (myLast == nullptr)
      throw Standard_NoSuchObject("NCollection_List::Last");
    return myLast->myValue;
  }
  TheItemType& Last()
  {
    if (myLast == nullptr)
      throw Standard_NoSuchObject("NCollection_List::Last");
    return myLast->myValue;
  }

  //! Appends theItem and returns the stored copy.
  TheItemType& Append(const TheItemType& theItem) { return linkAfter(myLast, newNode(theItem))->myValue; }
  TheItemType& Append(TheItemType&& theItem) { return linkAfter(myLast, newNode(std::move(theItem)))->myValue; }

  //! Appends theItem; theIter is set on the new item.
  void Append(const TheItemType& theItem, Iterator& theIter)
  {
    ListNode* aPrev = myLast;
    ListNode* aNode = linkAfter(myLast, newNode(theItem));
    theIter.myPrevious = aPrev;
    theIter.myCurrent = aNode;
  }

  //! Moves every item of theOther to the end of this list; theOther ends empty.
  void Append(NCollection_List& theOther)
  {
    if (this == &theOther || theOther.IsEmpty())
      return;
    if (theOther.myAllocator != myAllocator)
    {
      for (const ListNode* aNode = theOther.myFirst; aNode != nullptr; aNode = aNode->myNext)
        Append(aNode->myValue);
      theOther.Clear();
      return;
    }
    if (myLast == nullptr)
      myFirst = theOther.myFirst;
    else
      myLast->myNext = theOther.myFirst;
    myLast = theOther.myLast;
    mySize += theOther.mySize;
    theOther.myFirst = theOther.myLast = nullptr;
    theOther.mySize = 0;
  }

  TheItemType& Prepend(const TheItemType& theItem) { return linkAfter(nullptr, newNode(theItem))->myValue; }
  TheItemType& Prepend(TheItemType&& theItem) { return linkAfter(nullptr, newNode(std::move(theItem)))->myValue; }

  //! Moves every item of theOther to the front of this list; theOther ends empty.
  void Prepend(NCollection_List& theOther)
  {
    if (this == &theOther || theOther.IsEmpty())
      return;
    theOther.Append(*this);
    swapContents(theOther);
    std::swap(myAllocator, theOther.myAllocator);
  }

  void RemoveFirst()
  {
    if (myFirst == nullptr)
      return;
    ListNode* aNode = myFirst;
    myFirst = aNode->myNext;
    if (myFirst == nullptr)
      myLast = nullptr;
    deleteNode(aNode);
    --mySize;
  }

  //! Removes the iterator's item; the iterator moves on to the next one.
  void Remove(Iterator& theIter)
  {
    ListNode* aNode = theIter.myCurrent;
    if (aNode == nullptr)
      throw Standard_NoSuchObject("NCollection_List::Remove");
    ListNode* aNext = aNode->myNext;
    if (theIter.myPrevious == nullptr)
      myFirst = aNext;
    else
      theIter.myPrevious->myNext = aNext;
    if (myLast == aNode)
      myLast = theIter.myPrevious;
    deleteNode(aNode);
    --mySize;
    theIter.myCurrent = aNext;
  }

  //! Removes the first item equal to theItem; false if there is none.
  Standard_Boolean Remove(const TheItemType& theItem)
  {
    for (Iterator anIter(*this); anIter.More(); anIter.Next())
    {
      if (anIter.Value() == theItem)
      {
        Remove(anIter);
        return Standard_True;
      }
    }
    return Standard_False;
  }

  //! Inserts theItem before the iterator's item (appends when the iterator is done)
  //! and returns it; the iterator stays on its item.
  TheItemType& InsertBefore(const TheItemType& theItem, Iterator& theIter)
  {
    if (theIter.myCurrent == nullptr)
    {
      TheItemType& aRes = Append(theItem);
      theIter.myPrevious = myLast;
      return aRes;
    }
    ListNode* aNode = linkAfter(theIter.myPrevious, newNode(theItem));
    theIter.myPrevious = aNode;
    return aNode->myValue;
  }

  //! Inserts theItem after the iterator's item (appends when the iterator is done) and returns it.
  TheItemType& InsertAfter(const TheItemType& theItem, Iterator& theIter)
  {
    if (theIter.myCurrent == nullptr)
      return Append(theItem);
    return linkAfter(theIter.myCurrent, newNode(theItem))->myValue;
  }

  //! Reverses the order of the items.
  void Reverse()
  {
    ListNode* aPrev = nullptr;
    ListNode* aNode = myFirst;
    myLast = myFirst;
    while (aNode != nullptr)
    {
      ListNode* aNext = aNode->myNext;
      aNode->myNext = aPrev;
      aPrev = aNode;
      aNode = aNext;
    }
    myFirst = aPrev;
  }

  //! True when an item equal to theItem is in the list.
  Standard_Boolean Contains(const TheItemType& theItem) const
  {
    for (const ListNode* aNode = myFirst; aNode != nullptr; aNode = aNode->myNext)
      if (aNode->myValue == theItem)
        return Standard_True;
    return Standard_False;
  }

private:
  template <class V>
  ListNode* newNode(V&& theItem)
  {
    void* aMem = myAllocator->Allocate(sizeof(ListNode));
    try
    {
      return new (aMem) ListNode(std::forward<V>(theItem));
    }
    catch (...)
    {
      myAllocator->Free(aMem);
      throw;
    }
  }

  void deleteNode(ListNode* theNode)
  {
    theNode->~ListNode();
    myAllocator->Free(theNode);
  }

  //! Links theNode after thePrev (at the head when thePrev is null).
  ListNode* linkAfter(ListNode* thePrev, ListNode* theNode)
  {
    if (thePrev == nullptr)
    {
      theNode->myNext = myFirst;
      myFirst = theNode;
    }
    else
    {
      theNode->myNext = thePrev->myNext;
      thePrev->myNext = theNode;
    }
    if (theNode->myNext == nullptr)
      myLast = theNode;
    ++mySize;
    return theNode;
  }

  void swapContents(NCollection_List& theOther) noexcept
  {
    std::swap(myFirst, theOther.myFirst);
    std::swap(myLast, theOther.myLast);
    std::swap(mySize, theOther.mySize);
  }

private:
  quorvane::handle<NCollection_BaseAllocator> myAllocator;
  ListNode* myFirst = nullptr;
  ListNode* myLast = nullptr;
  Standard_Integer mySize = 0;
};

#endif
