#ifndef NCollection_BaseIndexedMap_HeaderFile
#define NCollection_BaseIndexedMap_HeaderFile

#include <NCollection_BaseMap.hxx>
#include <Standard_DomainError.hxx>
#include <Standard_OutOfRange.hxx>

#include <cstring>
#include <string>

//! Common part of NCollection_IndexedMap and NCollection_IndexedDataMap:
//! keys numbered 1..Extent() in insertion order. Keys are found through the
//! hash chains, indices through a flat array of node pointers, so both
//! lookups take constant time.
//!
//! NodeType derives from NCollection_BaseMap::Node and has members myKey
//! and myIndex.
template <class NodeType, class TheKeyType, class Hasher>
class NCollection_BaseIndexedMap : public NCollection_BaseMap
{
public:
  //! Index of theKey, 0 when it is absent.
  Standard_Integer FindIndex(const TheKeyType& theKey) const
  {
    const NodeType* aNode = LookupNode<NodeType, Hasher>(theKey);
    return aNode != nullptr ? aNode->myIndex : 0;
  }

  Standard_Boolean Contains(const TheKeyType& theKey) const { return LookupNode<NodeType, Hasher>(theKey) != nullptr; }

  //! Sets the bucket count to the next prime above theN and rehashes.
  void ReSize(const Standard_Integer theN)
  {
    RehashNodes<NodeType, Hasher>(theN);
    reserveIndices(theN + 1);
  }

  //! Removes the key of the highest index.
  void RemoveLast()
  {
    if (mySize == 0)
      throw Standard_OutOfRange(message("::RemoveLast"));
    NodeType* aNode = myIndices[mySize - 1];
    UnlinkNode(aNode, BucketOf<Hasher>(aNode->myKey, myNbBuckets));
    myIndices[mySize - 1] = nullptr;
    DestroyNode(aNode);
  }

  //! Exchanges the keys (and values) of two indices.
  void Swap(const Standard_Integer theIndex1, const Standard_Integer theIndex2)
  {
    if (theIndex1 < 1 || theIndex1 > mySize || theIndex2 < 1 || theIndex2 > mySize)
      throw Standard_OutOfRange(message("::Swap"));
    if (theIndex1 == theIndex2)
      return;
    NodeType* aNode1 = myIndices[theIndex1 - 1];
    NodeType* aNode2 = myIndices[theIndex2 - 1];
    myIndices[theIndex1 - 1] = aNode2;
    myIndices[theIndex2 - 1] = aNode1;
    aNode1->myIndex = theIndex2;
    aNode2->myIndex = theIndex1;
  }

  //! Removes the key of theIndex; the last key takes its index.
  void RemoveFromIndex(const Standard_Integer theIndex)
  {
    if (theIndex < 1 || theIndex > mySize)
      throw Standard_OutOfRange(message("::RemoveFromIndex"));
    if (theIndex != mySize)
      Swap(theIndex, mySize);
    RemoveLast();
  }

  //! Removes theKey (the last key takes its index); false if it was absent.
  Standard_Boolean RemoveKey(const TheKeyType& theKey)
  {
    const Standard_Integer anIndex = FindIndex(theKey);
    if (anIndex == 0)
      return Standard_False;
    RemoveFromIndex(anIndex);
    return Standard_True;
  }

  //! Removes every key. With theDoReleaseMemory false the buckets are kept.
  void Clear(const Standard_Boolean theDoReleaseMemory = Standard_False)
  {
    NCollection_BaseMap::Clear(theDoReleaseMemory);
    if (theDoReleaseMemory)
      releaseIndices();
  }

  //! Removes every key and takes theAllocator for the future ones.
  void Clear(const quorvane::handle<NCollection_BaseAllocator>& theAllocator)
  {
    NCollection_BaseMap::Clear(Standard_False);
    releaseIndices();
    SetAllocator(theAllocator);
  }

protected:
  //! theClassName prefixes the exception messages ("NCollection_IndexedMap").
  NCollection_BaseIndexedMap(const char* theClassName, const Standard_Integer theNbBuckets,
                             const quorvane::handle<NCollection_BaseAllocator>& theAllocator)
  : NCollection_BaseMap(theNbBuckets, Standard_False, sizeof(NodeType), DestructorOf<NodeType>(), theAllocator),
    myClassName(theClassName),
    myIndices(nullptr),
    myIndexCapacity(0)
  {
  }

  ~NCollection_BaseIndexedMap()
  {
    NCollection_BaseMap::Clear(Standard_False);
    releaseIndices();
  }

  void ExchangeIndexed(NCollection_BaseIndexedMap& theOther)
  {
    ExchangeBase(theOther);
    std::swap(myIndices, theOther.myIndices);
    std::swap(myIndexCapacity, theOther.myIndexCapacity);
  }

  //! Node of theIndex, or null when out of 1..Extent().
  NodeType* nodeAt(const Standard_Integer theIndex) const
  {
    return (theIndex >= 1 && theIndex <= mySize) ? myIndices[theIndex - 1] : nullptr;
  }

  NodeType* lookup(const TheKeyType& theKey) const { return LookupNode<NodeType, Hasher>(theKey); }

  //! Appends a new node for a key known to be absent; returns it.
  template <class... Args>
  NodeType* appendNode(const TheKeyType& theKey, Args&&... theArgs)
  {
    if (Resizable())
      RehashNodes<NodeType, Hasher>(mySize);
    if (mySize == myIndexCapacity)
      reserveIndices(myIndexCapacity < 8 ? 8 : myIndexCapacity * 2);
    const Standard_Integer k = BucketOf<Hasher>(theKey, myNbBuckets);
    NodeType* aNode = CreateNode<NodeType>(k, std::forward<Args>(theArgs)...);
    aNode->myIndex = mySize;
    myIndices[mySize - 1] = aNode;
    return aNode;
  }

  //! Node of theIndex; raises Standard_OutOfRange "<class><theMethod>" when out of range.
  NodeType* checkedNode(const Standard_Integer theIndex, const char* theMethod) const
  {
    NodeType* aNode = nodeAt(theIndex);
    if (aNode == nullptr)
      throw Standard_OutOfRange(message(theMethod));
    return aNode;
  }

  std::string message(const char* theMethod) const { return std::string(myClassName) + theMethod; }

  //! Gives the node of theIndex the key theKey; raises if theKey is held by another index.
  NodeType* substituteKey(const Standard_Integer theIndex, const TheKeyType& theKey)
  {
    NodeType* aNode = checkedNode(theIndex, "::Substitute : Index is out of range");
    if (NodeType* anOther = lookup(theKey))
    {
      if (anOther != aNode)
        throw Standard_DomainError(message("::Substitute : Attempt to substitute existing key"));
      aNode->myKey = theKey;
      return aNode;
    }
    UnlinkNode(aNode, BucketOf<Hasher>(aNode->myKey, myNbBuckets));
    aNode->myKey = theKey;
    const Standard_Integer k = BucketOf<Hasher>(aNode->myKey, myNbBuckets);
    aNode->Next = myData1[k];
    myData1[k] = aNode;
    return aNode;
  }

private:
  void reserveIndices(const Standard_Integer theCapacity)
  {
    if (theCapacity <= myIndexCapacity)
      return;
    NodeType** aNew = static_cast<NodeType**>(myAllocator->Allocate(sizeof(NodeType*) * static_cast<Standard_Size>(theCapacity)));
    if (myIndices != nullptr)
    {
      std::memcpy(aNew, myIndices, sizeof(NodeType*) * static_cast<Standard_Size>(mySize));
      myAllocator->Free(myIndices);
    }
    myIndices = aNew;
    myIndexCapacity = theCapacity;
  }

  void releaseIndices()
  {
    if (myIndices != nullptr)
      myAllocator->Free(myIndices);
    myIndices = nullptr;
    myIndexCapacity = 0;
  }

protected:
  const char* myClassName;
  NodeType** myIndices;          //!< node of index i at slot i - 1
  Standard_Integer myIndexCapacity;
};

#endif
