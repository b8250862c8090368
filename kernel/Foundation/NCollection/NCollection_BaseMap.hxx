#ifndef NCollection_BaseMap_HeaderFile
#define NCollection_BaseMap_HeaderFile

#include <NCollection_BaseAllocator.hxx>

#include <new>
#include <type_traits>
#include <utility>

//! Common part of the hash maps: the bucket arrays and a pool of nodes.
//!
//! Buckets are indexed 1..NbBuckets (slot 0 unused) so that a hasher's
//! HashCode(key, NbBuckets) is the slot itself. The bucket count is a prime
//! from a doubling table; a map grows when its size reaches the bucket count.
//!
//! Nodes are carved out of blocks taken from the allocator, and removed nodes
//! go to a free list, so that filling a map costs one allocation per block
//! rather than one per key. Blocks are released by Clear() and the destructor.
class NCollection_BaseMap
{
public:
  //! Slot-0-based list link shared by every node type.
  struct Node
  {
    Node* Next;
  };

  //! Walks the nodes of chain 1 in bucket order; maps derive their iterators from it.
  class Iterator
  {
  public:
    Standard_Boolean More() const { return myNode != nullptr; }
    void Next()
    {
      myNode = myNode->Next;
      if (myNode == nullptr)
        findNext();
    }
    void Reset()
    {
      if (myMap != nullptr)
        Initialize(*myMap);
    }
    Standard_Boolean IsEqual(const Iterator& theOther) const { return myNode == theOther.myNode; }

  protected:
    Iterator() : myMap(nullptr), myBucket(0), myNode(nullptr) {}
    explicit Iterator(const NCollection_BaseMap& theMap) { Initialize(theMap); }

    void Initialize(const NCollection_BaseMap& theMap)
    {
      myMap = &theMap;
      myBucket = 0;
      myNode = nullptr;
      findNext();
    }

  private:
    void findNext()
    {
      if (myMap->myData1 == nullptr)
        return;
      while (myNode == nullptr && myBucket < myMap->myNbBuckets)
        myNode = myMap->myData1[++myBucket];
    }

  protected:
    const NCollection_BaseMap* myMap;
    Standard_Integer myBucket;
    Node* myNode;
  };

  Standard_Integer NbBuckets() const { return myNbBuckets; }
  Standard_Integer Extent() const { return mySize; }
  Standard_Integer Size() const { return mySize; }
  Standard_Boolean IsEmpty() const { return mySize == 0; }

  const quorvane::handle<NCollection_BaseAllocator>& Allocator() const { return myAllocator; }

  //! The smallest prime of the table that is greater than theN.
  static Standard_Integer NextPrimeForMap(const Standard_Integer theN);

  //! Writes bucket statistics (sizes, longest chain).
  void Statistics(Standard_OStream& theStream) const;

  //! Removes every entry. With theDoReleaseMemory false the buckets are kept.
  void Clear(const Standard_Boolean theDoReleaseMemory = Standard_False)
  {
    destroyNodes();
    ResetStorage(theDoReleaseMemory);
  }

  //! Removes every entry and takes theAllocator for the future ones.
  void Clear(const quorvane::handle<NCollection_BaseAllocator>& theAllocator)
  {
    destroyNodes();
    SetAllocator(theAllocator);
  }

protected:
  //! Destroys one node in place (the memory stays in the pool).
  typedef void (*NodeDestructor)(Node* theNode);

  //! The destructor to give the constructor for nodes of NodeType; null when there is nothing to run.
  template <class NodeType>
  static NodeDestructor DestructorOf()
  {
    return std::is_trivially_destructible<NodeType>::value ? nullptr : &destroyNodeAs<NodeType>;
  }

  NCollection_BaseMap(const Standard_Integer theNbBuckets, const Standard_Boolean theIsDouble,
                      const Standard_Size theNodeSize, const NodeDestructor theDestructor,
                      const quorvane::handle<NCollection_BaseAllocator>& theAllocator);
  ~NCollection_BaseMap();

  //! Takes theOther's entries after dropping this map's; theOther ends empty.
  void MoveFrom(NCollection_BaseMap& theOther)
  {
    if (this == &theOther)
      return;
    Clear(Standard_True);
    ExchangeBase(theOther);
  }

  NCollection_BaseMap(const NCollection_BaseMap&) = delete;
  NCollection_BaseMap& operator=(const NCollection_BaseMap&) = delete;

  //! True when adding one more key should first grow the buckets.
  Standard_Boolean Resizable() const { return myData1 == nullptr || mySize >= myNbBuckets; }

  //! Allocates zeroed bucket arrays for the next prime above theN.
  //! Returns the new bucket count in theNewBuckets.
  void BeginResize(const Standard_Integer theN, Standard_Integer& theNewBuckets,
                   Node**& theData1, Node**& theData2) const;
  //! Frees the old arrays and takes the new ones.
  void EndResize(const Standard_Integer theNewBuckets, Node** theData1, Node** theData2);

  //! A raw node of the pool's size; the caller constructs it.
  void* AllocateNode()
  {
    if (myFreeNodes != nullptr)
    {
      Node* aNode = myFreeNodes;
      myFreeNodes = aNode->Next;
      return aNode;
    }
    if (myPoolCursor == myPoolEnd)
      growPool();
    void* aRes = myPoolCursor;
    myPoolCursor += myNodeSize;
    return aRes;
  }

  //! Returns a destroyed node to the pool.
  void ReleaseNode(void* theNode)
  {
    Node* aNode = static_cast<Node*>(theNode);
    aNode->Next = myFreeNodes;
    myFreeNodes = aNode;
  }

  //! Releases every pool block (all nodes must be destroyed already) and,
  //! if asked, the bucket arrays; otherwise the buckets are zeroed.
  void ResetStorage(const Standard_Boolean theDoReleaseMemory);

  //! Swaps every member with theOther.
  void ExchangeBase(NCollection_BaseMap& theOther);

  //! Changes the allocator of an empty map.
  void SetAllocator(const quorvane::handle<NCollection_BaseAllocator>& theAllocator);

  //! Bucket of theKey in 1..theNbBuckets. A hasher that strays out of range
  //! is folded back instead of indexing outside the bucket array.
  template <class Hasher, class KeyType>
  static Standard_Integer BucketOf(const KeyType& theKey, const Standard_Integer theNbBuckets)
  {
    const Standard_Integer k = Hasher::HashCode(theKey, theNbBuckets);
    if (static_cast<unsigned int>(k - 1) < static_cast<unsigned int>(theNbBuckets))
      return k;
    return static_cast<Standard_Integer>(static_cast<unsigned int>(k) % static_cast<unsigned int>(theNbBuckets)) + 1;
  }

  //! The node of chain 1 whose myKey equals theKey, or null.
  template <class NodeType, class Hasher, class KeyType>
  NodeType* LookupNode(const KeyType& theKey) const
  {
    if (mySize == 0)
      return nullptr;
    for (Node* aNode = myData1[BucketOf<Hasher>(theKey, myNbBuckets)]; aNode != nullptr; aNode = aNode->Next)
      if (Hasher::IsEqual(static_cast<NodeType*>(aNode)->myKey, theKey))
        return static_cast<NodeType*>(aNode);
    return nullptr;
  }

  //! Moves every node of chain 1 into buckets sized for theN keys;
  //! theRelink2(node, newData2, newNbBuckets) relinks the second chain of a double map.
  template <class NodeType, class Hasher, class Relink2>
  void RehashNodes(const Standard_Integer theN, const Relink2& theRelink2)
  {
    Standard_Integer aNewBuckets = 0;
    Node** aNewData = nullptr;
    Node** aNewData2 = nullptr;
    // The first allocation honours the bucket count asked at construction,
    // so a map sized up front never rehashes while it fills.
    const Standard_Integer aTarget = myData1 == nullptr && myNbBuckets > theN ? myNbBuckets : theN;
    BeginResize(aTarget, aNewBuckets, aNewData, aNewData2);
    if (myData1 != nullptr)
    {
      for (Standard_Integer i = 1; i <= myNbBuckets; ++i)
      {
        for (Node* aNode = myData1[i]; aNode != nullptr;)
        {
          Node* aNext = aNode->Next;
          const Standard_Integer k = BucketOf<Hasher>(static_cast<NodeType*>(aNode)->myKey, aNewBuckets);
          aNode->Next = aNewData[k];
          aNewData[k] = aNode;
          theRelink2(static_cast<NodeType*>(aNode), aNewData2, aNewBuckets);
          aNode = aNext;
        }
      }
    }
    EndResize(aNewBuckets, aNewData, aNewData2);
  }

  template <class NodeType, class Hasher>
  void RehashNodes(const Standard_Integer theN)
  {
    RehashNodes<NodeType, Hasher>(theN, [](NodeType*, Node**, Standard_Integer) {});
  }

  //! Constructs a node in pool memory and links it at the head of bucket theBucket of chain 1.
  template <class NodeType, class... Args>
  NodeType* CreateNode(const Standard_Integer theBucket, Args&&... theArgs)
  {
    void* aMem = AllocateNode();
    NodeType* aNode = nullptr;
    try
    {
      aNode = new (aMem) NodeType(std::forward<Args>(theArgs)...);
    }
    catch (...)
    {
      ReleaseNode(aMem);
      throw;
    }
    aNode->Next = myData1[theBucket];
    myData1[theBucket] = aNode;
    ++mySize;
    return aNode;
  }

  //! Unlinks from chain 1 the node of theKey and returns it (not destroyed), or null.
  template <class NodeType, class Hasher, class KeyType>
  NodeType* UnlinkNode(const KeyType& theKey)
  {
    if (mySize == 0)
      return nullptr;
    Node** aLink = &myData1[BucketOf<Hasher>(theKey, myNbBuckets)];
    for (Node* aNode = *aLink; aNode != nullptr; aNode = *aLink)
    {
      if (Hasher::IsEqual(static_cast<NodeType*>(aNode)->myKey, theKey))
      {
        *aLink = aNode->Next;
        return static_cast<NodeType*>(aNode);
      }
      aLink = &aNode->Next;
    }
    return nullptr;
  }

  //! Unlinks theNode from its bucket theBucket of chain 1.
  void UnlinkNode(Node* theNode, const Standard_Integer theBucket)
  {
    for (Node** aLink = &myData1[theBucket]; *aLink != nullptr; aLink = &(*aLink)->Next)
    {
      if (*aLink == theNode)
      {
        *aLink = theNode->Next;
        return;
      }
    }
  }

  //! Destroys theNode and returns its memory to the pool.
  template <class NodeType>
  void DestroyNode(NodeType* theNode)
  {
    theNode->~NodeType();
    ReleaseNode(theNode);
    --mySize;
  }

  void Increment() { ++mySize; }
  void Decrement() { --mySize; }

private:
  void growPool();
  //! Runs the node destructor on every node of chain 1 and empties the buckets.
  void destroyNodes();

  template <class NodeType>
  static void destroyNodeAs(Node* theNode) { static_cast<NodeType*>(theNode)->~NodeType(); }

protected:
  quorvane::handle<NCollection_BaseAllocator> myAllocator;
  Node** myData1;
  Node** myData2;
  Standard_Integer myNbBuckets;
  Standard_Integer mySize;
  Standard_Boolean myIsDouble;

private:
  Standard_Size myNodeSize;
  NodeDestructor myDestructor;
  Node* myFreeNodes;
  char* myPoolCursor;
  char* myPoolEnd;
  void* myPoolBlocks;        //!< chain of pool blocks, newest first
  Standard_Size myPoolGrowth; //!< nodes in the next block
};

#endif
