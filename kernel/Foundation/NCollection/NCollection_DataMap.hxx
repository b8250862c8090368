#ifndef NCollection_DataMap_HeaderFile
#define NCollection_DataMap_HeaderFile

#include <NCollection_BaseMap.hxx>
#include <NCollection_DefaultHasher.hxx>
#include <NCollection_StlIterator.hxx>
#include <Standard_NoSuchObject.hxx>

#include <utility>

//! Hash map from keys to values, hashed with Hasher (static HashCode(key,
//! upper) in 1..upper and static IsEqual). Iteration order is the bucket order.
template <class TheKeyType, class TheItemType, class Hasher = NCollection_DefaultHasher<TheKeyType>>
class NCollection_DataMap : public NCollection_BaseMap
{
public:
  typedef TheKeyType key_type;
  typedef TheItemType value_type;

private:
  struct DataMapNode : public NCollection_BaseMap::Node
  {
    template <class K, class V>
    DataMapNode(K&& theKey, V&& theItem) : myKey(std::forward<K>(theKey)), myValue(std::forward<V>(theItem)) {}
    TheKeyType myKey;
    TheItemType myValue;
  };

public:
  //! Walks the bindings in bucket order.
  class Iterator : public NCollection_BaseMap::Iterator
  {
  public:
    Iterator() {}
    explicit Iterator(const NCollection_DataMap& theMap) : NCollection_BaseMap::Iterator(theMap) {}
    void Initialize(const NCollection_DataMap& theMap) { NCollection_BaseMap::Iterator::Initialize(theMap); }

    const TheKeyType& Key() const { return node()->myKey; }
    const TheItemType& Value() const { return node()->myValue; }
    TheItemType& ChangeValue() const { return node()->myValue; }

  private:
    DataMapNode* node() const { return static_cast<DataMapNode*>(myNode); }
  };

  typedef NCollection_StlIterator<std::forward_iterator_tag, Iterator, TheItemType, false> iterator;
  typedef NCollection_StlIterator<std::forward_iterator_tag, Iterator, TheItemType, true> const_iterator;

  iterator begin() const { return Iterator(*this); }
  iterator end() const { return Iterator(); }
  const_iterator cbegin() const { return Iterator(*this); }
  const_iterator cend() const { return Iterator(); }

public:
  NCollection_DataMap() : NCollection_BaseMap(1, Standard_False, sizeof(DataMapNode), DestructorOf<DataMapNode>(), nullptr) {}

  explicit NCollection_DataMap(const Standard_Integer theNbBuckets,
                               const quorvane::handle<NCollection_BaseAllocator>& theAllocator = nullptr)
  : NCollection_BaseMap(theNbBuckets, Standard_False, sizeof(DataMapNode), DestructorOf<DataMapNode>(), theAllocator) {}

  NCollection_DataMap(const NCollection_DataMap& theOther)
  : NCollection_BaseMap(theOther.myNbBuckets, Standard_False, sizeof(DataMapNode), DestructorOf<DataMapNode>(), theOther.myAllocator)
  {
    Assign(theOther);
  }

  NCollection_DataMap(NCollection_DataMap&& theOther) noexcept
  : NCollection_BaseMap(1, Standard_False, sizeof(DataMapNode), DestructorOf<DataMapNode>(), theOther.myAllocator)
  {
    ExchangeBase(theOther);
  }


  NCollection_DataMap& operator=(const NCollection_DataMap& theOther) { return Assign(theOther); }
  NCollection_DataMap& operator=(NCollection_DataMap&& theOther) noexcept
  {
    MoveFrom(theOther);
    return *this;
  }

  //! Replaces the contents by a copy of theOther's bindings.
  NCollection_DataMap& Assign(const NCollection_DataMap& theOther)
  {
    if (this == &theOther)
      return *this;
    Clear(Standard_False);
    if (theOther.Extent() > 0)
    {
      ReSize(theOther.Extent() - 1);
      for (Iterator anIter(theOther); anIter.More(); anIter.Next())
        Bind(anIter.Key(), anIter.Value());
    }
    return *this;
  }

  void Exchange(NCollection_DataMap& theOther) { ExchangeBase(theOther); }

  //! Sets the bucket count to the next prime above theN and rehashes.
  void ReSize(const Standard_Integer theN) { RehashNodes<DataMapNode, Hasher>(theN); }

  //! Binds theKey to theItem; an existing binding of theKey takes the new value.
  //! Returns true when the key was new.
  Standard_Boolean Bind(const TheKeyType& theKey, const TheItemType& theItem)
  {
    if (DataMapNode* aNode = LookupNode<DataMapNode, Hasher>(theKey))
    {
      aNode->myValue = theItem;
      return Standard_False;
    }
    insertNew(theKey, theItem);
    return Standard_True;
  }
  Standard_Boolean Bind(TheKeyType&& theKey, TheItemType&& theItem)
  {
    if (DataMapNode* aNode = LookupNode<DataMapNode, Hasher>(theKey))
    {
      aNode->myValue = std::move(theItem);
      return Standard_False;
    }
    insertNew(std::move(theKey), std::move(theItem));
    return Standard_True;
  }

  //! Binds theKey to theItem only when theKey is not bound yet; returns true if it bound.
  Standard_Boolean TryBind(const TheKeyType& theKey, const TheItemType& theItem)
  {
    if (LookupNode<DataMapNode, Hasher>(theKey) != nullptr)
      return Standard_False;
    insertNew(theKey, theItem);
    return Standard_True;
  }

  //! Binds (or rebinds) theKey to theItem and returns the bound value.
  TheItemType* Bound(const TheKeyType& theKey, const TheItemType& theItem)
  {
    if (DataMapNode* aNode = LookupNode<DataMapNode, Hasher>(theKey))
    {
      aNode->myValue = theItem;
      return &aNode->myValue;
    }
    return &insertNew(theKey, theItem)->myValue;
  }

  Standard_Boolean IsBound(const TheKeyType& theKey) const { return LookupNode<DataMapNode, Hasher>(theKey) != nullptr; }
  Standard_Boolean Contains(const TheKeyType& theKey) const { return IsBound(theKey); }

  //! Removes the binding of theKey; false if there was none.
  Standard_Boolean UnBind(const TheKeyType& theKey)
  {
    DataMapNode* aNode = UnlinkNode<DataMapNode, Hasher>(theKey);
    if (aNode == nullptr)
      return Standard_False;
    DestroyNode(aNode);
    return Standard_True;
  }

  //! The value bound to theKey, or null.
  const TheItemType* Seek(const TheKeyType& theKey) const
  {
    const DataMapNode* aNode = LookupNode<DataMapNode, Hasher>(theKey);
    return aNode != nullptr ? &aNode->myValue : nullptr;
  }
  TheItemType* ChangeSeek(const TheKeyType& theKey)
  {
    DataMapNode* aNode = LookupNode<DataMapNode, Hasher>(theKey);
    return aNode != nullptr ? &aNode->myValue : nullptr;
  }

  //! The value bound to theKey; raises Standard_NoSuchObject if it is not bound.
  const TheItemType& Find(const TheKeyType& theKey) const
  {
    const DataMapNode* aNode = LookupNode<DataMapNode, Hasher>(theKey);
    if (aNode == nullptr)
      throw Standard_NoSuchObject("NCollection_DataMap::Find");
    return aNode->myValue;
  }

  //! Copies the value bound to theKey into theValue; false if it is not bound.
  Standard_Boolean Find(const TheKeyType& theKey, TheItemType& theValue) const
  {
    const DataMapNode* aNode = LookupNode<DataMapNode, Hasher>(theKey);
    if (aNode == nullptr)
      return Standard_False;
    theValue = aNode->myValue;
    return Standard_True;
  }

  const TheItemType& operator()(const TheKeyType& theKey) const { return Find(theKey); }

  //! The value bound to theKey for change; raises Standard_NoSuchObject if it is not bound.
  TheItemType& ChangeFind(const TheKeyType& theKey)
  {
    DataMapNode* aNode = LookupNode<DataMapNode, Hasher>(theKey);
    if (aNode == nullptr)
      throw Standard_NoSuchObject("NCollection_DataMap::ChangeFind");
    return aNode->myValue;
  }
  TheItemType& operator()(const TheKeyType& theKey) { return ChangeFind(theKey); }



private:
  template <class K, class V>
  DataMapNode* insertNew(K&& theKey, V&& theItem)
  {
    if (Resizable())
      ReSize(mySize);
    const Standard_Integer k = BucketOf<Hasher>(theKey, myNbBuckets);
    return CreateNode<DataMapNode>(k, std::forward<K>(theKey), std::forward<V>(theItem));
  }
};

#endif
