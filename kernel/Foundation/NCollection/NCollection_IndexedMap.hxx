#ifndef NCollection_IndexedMap_HeaderFile
#define NCollection_IndexedMap_HeaderFile

#include <NCollection_BaseIndexedMap.hxx>
#include <NCollection_DefaultHasher.hxx>
#include <NCollection_StlIterator.hxx>

#include <utility>

namespace NCollection_IndexedMapDetail
{
  template <class TheKeyType>
  struct IndexedMapNode : public NCollection_BaseMap::Node
  {
    template <class K>
    explicit IndexedMapNode(K&& theKey) : myKey(std::forward<K>(theKey)), myIndex(0) {}
    TheKeyType myKey;
    Standard_Integer myIndex;
  };
}

//! Set of keys numbered 1..Extent() in the order they were added. Adding a
//! key already present returns its index and changes nothing.
template <class TheKeyType, class Hasher = NCollection_DefaultHasher<TheKeyType>>
class NCollection_IndexedMap
: public NCollection_BaseIndexedMap<NCollection_IndexedMapDetail::IndexedMapNode<TheKeyType>, TheKeyType, Hasher>
{
  typedef NCollection_IndexedMapDetail::IndexedMapNode<TheKeyType> IndexedMapNode;
  typedef NCollection_BaseIndexedMap<IndexedMapNode, TheKeyType, Hasher> base_type;

public:
  typedef TheKeyType key_type;
  typedef TheKeyType value_type;

  //! Walks the keys by increasing index.
  class Iterator
  {
  public:
    Iterator() : myMap(nullptr), myIndex(0) {}
    explicit Iterator(const NCollection_IndexedMap& theMap) : myMap(&theMap), myIndex(1) {}
    void Initialize(const NCollection_IndexedMap& theMap) { myMap = &theMap; myIndex = 1; }
    Standard_Boolean More() const { return myMap != nullptr && myIndex <= myMap->Extent(); }
    void Next() { ++myIndex; }
    const TheKeyType& Key() const { return myMap->FindKey(myIndex); }
    const TheKeyType& Value() const { return Key(); }
    Standard_Integer Index() const { return myIndex; }
    Standard_Boolean IsEqual(const Iterator& theOther) const
    {
      return myMap == theOther.myMap && myIndex == theOther.myIndex;
    }

  private:
    const NCollection_IndexedMap* myMap;
    Standard_Integer myIndex;
  };

  typedef NCollection_StlIterator<std::forward_iterator_tag, Iterator, TheKeyType, true> const_iterator;
  typedef const_iterator iterator;

  const_iterator begin() const { return Iterator(*this); }
  const_iterator end() const { return Iterator(); }
  const_iterator cbegin() const { return Iterator(*this); }
  const_iterator cend() const { return Iterator(); }

public:
  NCollection_IndexedMap() : base_type("NCollection_IndexedMap", 1, nullptr) {}

  explicit NCollection_IndexedMap(const Standard_Integer theNbBuckets,
                                  const quorvane::handle<NCollection_BaseAllocator>& theAllocator = nullptr)
  : base_type("NCollection_IndexedMap", theNbBuckets, theAllocator) {}

  NCollection_IndexedMap(const NCollection_IndexedMap& theOther)
  : base_type("NCollection_IndexedMap", theOther.NbBuckets(), theOther.Allocator())
  {
    Assign(theOther);
  }

  NCollection_IndexedMap(NCollection_IndexedMap&& theOther) noexcept
  : base_type("NCollection_IndexedMap", 1, theOther.Allocator())
  {
    this->ExchangeIndexed(theOther);
  }

  NCollection_IndexedMap& operator=(const NCollection_IndexedMap& theOther) { return Assign(theOther); }
  NCollection_IndexedMap& operator=(NCollection_IndexedMap&& theOther) noexcept
  {
    if (this != &theOther)
    {
      this->Clear(Standard_True);
      this->ExchangeIndexed(theOther);
    }
    return *this;
  }

  //! Replaces the contents by a copy of theOther, indices included.
  NCollection_IndexedMap& Assign(const NCollection_IndexedMap& theOther)
  {
    if (this == &theOther)
      return *this;
    this->Clear(Standard_False);
    if (theOther.Extent() > 0)
    {
      this->ReSize(theOther.Extent() - 1);
      for (Standard_Integer i = 1; i <= theOther.Extent(); ++i)
        Add(theOther.FindKey(i));
    }
    return *this;
  }

  void Exchange(NCollection_IndexedMap& theOther) { this->ExchangeIndexed(theOther); }

  //! Adds theKey if absent; returns its index either way.
  Standard_Integer Add(const TheKeyType& theKey)
  {
    if (IndexedMapNode* aNode = this->lookup(theKey))
      return aNode->myIndex;
    return this->appendNode(theKey, theKey)->myIndex;
  }

  //! The key of theIndex; raises Standard_OutOfRange "NCollection_IndexedMap::FindKey" outside 1..Extent().
  const TheKeyType& FindKey(const Standard_Integer theIndex) const
  {
    return this->checkedNode(theIndex, "::FindKey")->myKey;
  }
  const TheKeyType& operator()(const Standard_Integer theIndex) const { return FindKey(theIndex); }

  //! Replaces the key of theIndex by theKey.
  //! Raises Standard_OutOfRange for a bad index, Standard_DomainError when theKey is held by another index.
  void Substitute(const Standard_Integer theIndex, const TheKeyType& theKey)
  {
    this->substituteKey(theIndex, theKey);
  }
};

#endif
