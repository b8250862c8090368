#include <NCollection_BaseMap.hxx>

#include <cstring>

namespace
{
  // Primes roughly doubling, each the first prime above twice the previous plus one.
  const Standard_Integer THE_PRIMES[] = {
    11, 23, 47, 97, 197, 397, 797, 1597, 3203, 6421, 12853, 25717, 51437, 102877,
    205759, 411527, 823117, 1646237, 3292489, 6584983, 13169977, 26339969, 52679969,
    105359939, 210719881, 421439783, 842879579, 1685759167 };
  const int THE_NB_PRIMES = sizeof(THE_PRIMES) / sizeof(THE_PRIMES[0]);

  // Pool blocks start small (many maps hold a handful of keys) and double
  // up to a cap, so a big map wastes at most one block.
  const Standard_Size THE_POOL_FIRST = 8;
  const Standard_Size THE_POOL_MAX = 8192;

  struct PoolBlock
  {
    void* Next;
  };
  const Standard_Size THE_POOL_HEADER = alignof(std::max_align_t) > sizeof(PoolBlock)
                                      ? alignof(std::max_align_t) : sizeof(PoolBlock);

  Standard_Size roundNodeSize(const Standard_Size theSize)
  {
    const Standard_Size anAlign = alignof(std::max_align_t);
    const Standard_Size aSize = theSize < sizeof(void*) ? sizeof(void*) : theSize;
    // Nodes hold pointers first; align to the pointer size, or to the
    // maximal alignment when the node is big enough to need it.
    const Standard_Size aUnit = aSize >= anAlign ? anAlign : sizeof(void*);
    return (aSize + aUnit - 1) / aUnit * aUnit;
  }
}

Standard_Integer NCollection_BaseMap::NextPrimeForMap(const Standard_Integer theN)
{
  for (int i = 0; i < THE_NB_PRIMES; ++i)
    if (THE_PRIMES[i] > theN)
      return THE_PRIMES[i];
  return THE_PRIMES[THE_NB_PRIMES - 1];
}

NCollection_BaseMap::NCollection_BaseMap(const Standard_Integer theNbBuckets,
                                         const Standard_Boolean theIsDouble,
                                         const Standard_Size theNodeSize,
                                         const NodeDestructor theDestructor,
                                         const quorvane::handle<NCollection_BaseAllocator>& theAllocator)
: myAllocator(theAllocator.IsNull() ? NCollection_BaseAllocator::CommonBaseAllocator() : theAllocator),
  myData1(nullptr),
  myData2(nullptr),
  myNbBuckets(theNbBuckets > 0 ? theNbBuckets : 1),
  mySize(0),
  myIsDouble(theIsDouble),
  myNodeSize(roundNodeSize(theNodeSize)),
  myDestructor(theDestructor),
  myFreeNodes(nullptr),
  myPoolCursor(nullptr),
  myPoolEnd(nullptr),
  myPoolBlocks(nullptr),
  myPoolGrowth(THE_POOL_FIRST)
{
}

NCollection_BaseMap::~NCollection_BaseMap()
{
  destroyNodes();
  ResetStorage(Standard_True);
}

void NCollection_BaseMap::destroyNodes()
{
  if (myData1 == nullptr || mySize == 0)
    return;
  if (myDestructor != nullptr)
  {
    for (Standard_Integer i = 1; i <= myNbBuckets; ++i)
      for (Node* aNode = myData1[i]; aNode != nullptr;)
      {
        Node* aNext = aNode->Next;
        myDestructor(aNode);
        aNode = aNext;
      }
  }
  // The pool is released or reused as a whole by the caller; only the
  // bucket heads (and the count) must forget the nodes.
  mySize = 0;
}

void NCollection_BaseMap::BeginResize(const Standard_Integer theN, Standard_Integer& theNewBuckets,
                                      Node**& theData1, Node**& theData2) const
{
  theNewBuckets = NextPrimeForMap(theN);
  const Standard_Size aBytes = sizeof(Node*) * (static_cast<Standard_Size>(theNewBuckets) + 1);
  theData1 = static_cast<Node**>(myAllocator->Allocate(aBytes));
  std::memset(theData1, 0, aBytes);
  theData2 = nullptr;
  if (myIsDouble)
  {
    theData2 = static_cast<Node**>(myAllocator->Allocate(aBytes));
    std::memset(theData2, 0, aBytes);
  }
}

void NCollection_BaseMap::EndResize(const Standard_Integer theNewBuckets, Node** theData1, Node** theData2)
{
  if (myData1 != nullptr)
    myAllocator->Free(myData1);
  if (myData2 != nullptr)
    myAllocator->Free(myData2);
  myNbBuckets = theNewBuckets;
  myData1 = theData1;
  myData2 = theData2;
}

void NCollection_BaseMap::growPool()
{
  Standard_Size aCount = myPoolGrowth;
  const Standard_Size aBytes = THE_POOL_HEADER + aCount * myNodeSize;
  void* aMem = myAllocator->Allocate(aBytes);
  static_cast<PoolBlock*>(aMem)->Next = myPoolBlocks;
  myPoolBlocks = aMem;
  myPoolCursor = static_cast<char*>(aMem) + THE_POOL_HEADER;
  myPoolEnd = myPoolCursor + aCount * myNodeSize;
  if (myPoolGrowth < THE_POOL_MAX)
    myPoolGrowth *= 2;
}

void NCollection_BaseMap::ResetStorage(const Standard_Boolean theDoReleaseMemory)
{
  for (void* aBlock = myPoolBlocks; aBlock != nullptr;)
  {
    void* aNext = static_cast<PoolBlock*>(aBlock)->Next;
    myAllocator->Free(aBlock);
    aBlock = aNext;
  }
  myPoolBlocks = nullptr;
  myPoolCursor = nullptr;
  myPoolEnd = nullptr;
  myFreeNodes = nullptr;
  myPoolGrowth = THE_POOL_FIRST;
  mySize = 0;

  if (theDoReleaseMemory)
  {
    if (myData1 != nullptr)
      myAllocator->Free(myData1);
    if (myData2 != nullptr)
      myAllocator->Free(myData2);
    myData1 = nullptr;
    myData2 = nullptr;
    // Released buckets start small again: keeping the count would make the
    // next fill allocate the next prime above it, so a map cleared and
    // refilled over and over would double its buckets every time.
    myNbBuckets = 1;
  }
  else
  {
    const Standard_Size aBytes = sizeof(Node*) * (static_cast<Standard_Size>(myNbBuckets) + 1);
    if (myData1 != nullptr)
      std::memset(myData1, 0, aBytes);
    if (myData2 != nullptr)
      std::memset(myData2, 0, aBytes);
  }
}

void NCollection_BaseMap::ExchangeBase(NCollection_BaseMap& theOther)
{
  std::swap(myAllocator, theOther.myAllocator);
  std::swap(myData1, theOther.myData1);
  std::swap(myData2, theOther.myData2);
  std::swap(myNbBuckets, theOther.myNbBuckets);
  std::swap(mySize, theOther.mySize);
  std::swap(myIsDouble, theOther.myIsDouble);
  std::swap(myNodeSize, theOther.myNodeSize);
  std::swap(myDestructor, theOther.myDestructor);
  std::swap(myFreeNodes, theOther.myFreeNodes);
  std::swap(myPoolCursor, theOther.myPoolCursor);
  std::swap(myPoolEnd, theOther.myPoolEnd);
  std::swap(myPoolBlocks, theOther.myPoolBlocks);
  std::swap(myPoolGrowth, theOther.myPoolGrowth);
}

void NCollection_BaseMap::SetAllocator(const quorvane::handle<NCollection_BaseAllocator>& theAllocator)
{
  ResetStorage(Standard_True);
  myAllocator = theAllocator.IsNull() ? NCollection_BaseAllocator::CommonBaseAllocator() : theAllocator;
}

void NCollection_BaseMap::Statistics(Standard_OStream& theStream) const
{
  theStream << "Buckets: " << myNbBuckets << ", keys: " << mySize << "\n";
  if (myData1 == nullptr)
    return;
  Standard_Integer aLongest = 0, anEmpty = 0;
  for (Standard_Integer i = 1; i <= myNbBuckets; ++i)
  {
    Standard_Integer aLen = 0;
    for (const Node* aNode = myData1[i]; aNode != nullptr; aNode = aNode->Next)
      ++aLen;
    if (aLen == 0)
      ++anEmpty;
    if (aLen > aLongest)
      aLongest = aLen;
  }
  theStream << "Empty buckets: " << anEmpty << ", longest chain: " << aLongest << "\n";
}
