#ifndef NCollection_IndexedDataMap_HeaderFile
#define NCollection_IndexedDataMap_HeaderFile

#include <NCollection_BaseIndexedMap.hxx>
#include <NCollection_DefaultHasher.hxx>
#include <NCollection_StlIterator.hxx>
#include <Standard_NoSuchObject.hxx>

#include <utility>

namespace NCollection_IndexedDataMapDetail
{
  template <class TheKeyType, class TheItemType>
  struct IndexedDataMapNode : public NCollection_BaseMap::Node
  {
    template <class K, class V>
    IndexedDataMapNode(K&& theKey, V&& theItem)
    : myKey(std::forward<K>(theKey)), myValue(std::forward<V>(theItem)), myIndex(0) {}
    TheKeyType myKey;
    TheItemType myValue;
    Standard_Integer myIndex;
  };
}

//! Map from keys to values whose keys are numbered 1..Extent() in the
//! order they were added. Adding a key already present keeps its first value
//! and returns its index.
template <class TheKeyType, class TheItemType, class Hasher = NCollection_DefaultHasher<TheKeyType>>
class NCollection_IndexedDataMap
: public NCollection_BaseIndexedMap<NCollection_IndexedDataMapDetail::IndexedDataMapNode<TheKeyType, TheItemType>,
                                    TheKeyType, Hasher>
{
  typedef NCollection_IndexedDataMapDetail::IndexedDataMapNode<TheKeyType, TheItemType> IndexedDataMapNode;
  typedef NCollection_BaseIndexedMap<IndexedDataMapNode, TheKeyType, Hasher> base_type;

public:
  typedef TheKeyType key_type;
  typedef TheItemType value_type;

  //! Walks the entries by increasing index.
  class Iterator
  {
  public:
    Iterator() : myMap(nullptr), myIndex(0) {}
    explicit Iterator(const NCollection_IndexedDataMap& theMap) : myMap(&theMap), myIndex(1) {}
    void Initialize(const NCollection_IndexedDataMap& theMap) { myMap = &theMap; myIndex = 1; }
    Standard_Boolean More() const { return myMap != nullptr && myIndex <= myMap->Extent(); }
    void Next() { ++myIndex; }
    const TheKeyType& Key() const { return myMap->FindKey(myIndex); }
    const TheItemType& Value() const { return myMap->FindFromIndex(myIndex); }
    TheItemType& ChangeValue() const
    {
      return const_cast<NCollection_IndexedDataMap*>(myMap)->ChangeFromIndex(myIndex);
    }
    Standard_Integer Index() const { return myIndex; }
    Standard_Boolean IsEqual(const Iterator& theOther) const
    {
      return myMap == theOther.myMap && myIndex == theOther.myIndex;
    }

  private:
    const NCollection_IndexedDataMap* myMap;
    Standard_Integer myIndex;
  };

  typedef NCollection_StlIterator<std::forward_iterator_tag, Iterator, TheItemType, false> iterator;
  typedef NCollection_StlIterator<std::forward_iterator_tag, Iterator, TheItemType, true> const_iterator;

  iterator begin() const { return Iterator(*this); }
  iterator end() const { return Iterator(); }
  const_iterator cbegin() const { return Iterator(*this); }
  const_iterator cend() const { return Iterator(); }

public:
  NCollection_IndexedDataMap() : base_type("NCollection_IndexedDataMap", 1, nullptr) {}

  explicit NCollection_IndexedDataMap(const Standard_Integer theNbBuckets,
                                      const quorvane::handle<NCollection_BaseAllocator>& theAllocator = nullptr)
  : base_type("NCollection_IndexedDataMap", theNbBuckets, theAllocator) {}

  NCollection_IndexedDataMap(const NCollection_IndexedDataMap& theOther)
  : base_type("NCollection_IndexedDataMap", theOther.NbBuckets(), theOther.Allocator())
  {
    Assign(theOther);
  }

  NCollection_IndexedDataMap(NCollection_IndexedDataMap&& theOther) noexcept
  : base_type("NCollection_IndexedDataMap", 1, theOther.Allocator())
  {
    this->ExchangeIndexed(theOther);
  }

  NCollection_IndexedDataMap& operator=(const NCollection_IndexedDataMap& theOther) { return Assign(theOther); }
  NCollection_IndexedDataMap& operator=(NCollection_IndexedDataMap&& theOther) noexcept
  {
    if (this != &theOther)
    {
      this->Clear(Standard_True);
      this->ExchangeIndexed(theOther);
    }
    return *this;
  }

  //! Replaces the contents by a copy of theOther, indices included.
  NCollection_IndexedDataMap& Assign(const NCollection_IndexedDataMap& theOther)
  {
    if (this == &theOther)
      return *this;
    this->Clear(Standard_False);
    if (theOther.Extent() > 0)
    {
      this->ReSize(theOther.Extent() - 1);
      for (Standard_Integer i = 1; i <= theOther.Extent(); ++i)
        Add(theOther.FindKey(i), theOther.FindFromIndex(i));
    }
    return *this;
  }

  void Exchange(NCollection_IndexedDataMap& theOther) { this->ExchangeIndexed(theOther); }

  //! Adds theKey with theItem when theKey is absent; an existing key keeps
  //! its value. Returns the key's index.
  Standard_Integer Add(const TheKeyType& theKey, const TheItemType& theItem)
  {
    if (IndexedDataMapNode* aNode = this->lookup(theKey))
      return aNode->myIndex;
    return this->appendNode(theKey, theKey, theItem)->myIndex;
  }
  Standard_Integer Add(TheKeyType&& theKey, TheItemType&& theItem)
  {
    if (IndexedDataMapNode* aNode = this->lookup(theKey))
      return aNode->myIndex;
    const TheKeyType& aKey = theKey;
    return this->appendNode(aKey, std::move(theKey), std::move(theItem))->myIndex;
  }

  //! The key of theIndex; raises Standard_OutOfRange outside 1..Extent().
  const TheKeyType& FindKey(const Standard_Integer theIndex) const
  {
    return this->checkedNode(theIndex, "::FindKey")->myKey;
  }

  //! The value of theIndex; raises Standard_OutOfRange outside 1..Extent().
  const TheItemType& FindFromIndex(const Standard_Integer theIndex) const
  {
    return this->checkedNode(theIndex, "::FindFromIndex")->myValue;
  }
  const TheItemType& operator()(const Standard_Integer theIndex) const { return FindFromIndex(theIndex); }

  TheItemType& ChangeFromIndex(const Standard_Integer theIndex)
  {
    return this->checkedNode(theIndex, "::ChangeFromIndex")->myValue;
  }
  TheItemType& operator()(const Standard_Integer theIndex) { return ChangeFromIndex(theIndex); }

  //! The value of theKey; raises Standard_NoSuchObject if absent.
  const TheItemType& FindFromKey(const TheKeyType& theKey) const
  {
    const IndexedDataMapNode* aNode = this->lookup(theKey);
    if (aNode == nullptr)
      throw Standard_NoSuchObject("NCollection_IndexedDataMap::FindFromKey");
    return aNode->myValue;
  }

  TheItemType& ChangeFromKey(const TheKeyType& theKey)
  {
    IndexedDataMapNode* aNode = this->lookup(theKey);
    if (aNode == nullptr)
      throw Standard_NoSuchObject("NCollection_IndexedDataMap::ChangeFromKey");
    return aNode->myValue;
  }

  //! Copies the value of theKey into theValue; false if absent.
  Standard_Boolean FindFromKey(const TheKeyType& theKey, TheItemType& theValue) const
  {
    const IndexedDataMapNode* aNode = this->lookup(theKey);
    if (aNode == nullptr)
      return Standard_False;
    theValue = aNode->myValue;
    return Standard_True;
  }

  //! The value of theKey, or null.
  const TheItemType* Seek(const TheKeyType& theKey) const
  {
    const IndexedDataMapNode* aNode = this->lookup(theKey);
    return aNode != nullptr ? &aNode->myValue : nullptr;
  }
  TheItemType* ChangeSeek(const TheKeyType& theKey)
  {
    IndexedDataMapNode* aNode = this->lookup(theKey);
    return aNode != nullptr ? &aNode->myValue : nullptr;
  }

  //! Replaces the key and value of theIndex.
  //! Raises Standard_OutOfRange for a bad index, Standard_DomainError when theKey is held by another index.
  void Substitute(const Standard_Integer theIndex, const TheKeyType& theKey, const TheItemType& theItem)
  {
    this->substituteKey(theIndex, theKey)->myValue = theItem;
  }
};

#endif
