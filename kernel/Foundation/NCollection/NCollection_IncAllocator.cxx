#include <NCollection_IncAllocator.hxx>

#include <Standard_OutOfMemory.hxx>

#include <cstddef>
#include <cstdlib>

namespace
{
  const Standard_Size THE_ALIGN = alignof(std::max_align_t);

  inline Standard_Size alignUp(const Standard_Size theSize)
  {
    return (theSize + THE_ALIGN - 1) & ~(THE_ALIGN - 1);
  }
}

struct NCollection_IncAllocator::Block
{
  Block* Next;
  char* Cursor;
  char* End;
  // Data follows the header, aligned.
  char* Data() { return reinterpret_cast<char*>(this) + alignUp(sizeof(Block)); }

  static Block* Create(const Standard_Size theDataSize)
  {
    const Standard_Size aTotal = alignUp(sizeof(Block)) + theDataSize;
    void* aMem = std::malloc(aTotal);
    if (aMem == nullptr)
      throw Standard_OutOfMemory("NCollection_IncAllocator::Allocate(): out of memory");
    Block* aBlock = static_cast<Block*>(aMem);
    aBlock->Next = nullptr;
    aBlock->Cursor = aBlock->Data();
    aBlock->End = aBlock->Cursor + theDataSize;
    return aBlock;
  }
};

NCollection_IncAllocator::NCollection_IncAllocator(const Standard_Size theBlockSize)
: myFirst(nullptr),
  myBlockSize(alignUp(theBlockSize < 256 ? 256 : theBlockSize)),
  myAllocated(0)
{
}

NCollection_IncAllocator::~NCollection_IncAllocator()
{
  resetUnlocked(Standard_True);
}

void NCollection_IncAllocator::SetThreadSafe(const Standard_Boolean theIsThreadSafe)
{
  if (theIsThreadSafe && !myMutex)
    myMutex.reset(new std::mutex());
  else if (!theIsThreadSafe)
    myMutex.reset();
}

void* NCollection_IncAllocator::Allocate(const Standard_Size theSize)
{
  if (myMutex)
  {
    std::lock_guard<std::mutex> aLock(*myMutex);
    return allocateUnlocked(theSize);
  }
  return allocateUnlocked(theSize);
}

void* NCollection_IncAllocator::allocateUnlocked(const Standard_Size theSize)
{
  const Standard_Size aSize = alignUp(theSize != 0 ? theSize : 1);
  if (myFirst != nullptr && static_cast<Standard_Size>(myFirst->End - myFirst->Cursor) >= aSize)
  {
    void* aRes = myFirst->Cursor;
    myFirst->Cursor += aSize;
    return aRes;
  }

  if (aSize > myBlockSize / 2)
  {
    // A big request gets its own block, kept behind the current one so that
    // the space left in the current block is not lost.
    Block* aBlock = Block::Create(aSize);
    myAllocated += aSize;
    aBlock->Cursor = aBlock->End;
    if (myFirst == nullptr)
      myFirst = aBlock;
    else
    {
      aBlock->Next = myFirst->Next;
      myFirst->Next = aBlock;
    }
    return aBlock->Data();
  }

  Block* aBlock = Block::Create(myBlockSize);
  myAllocated += myBlockSize;
  aBlock->Next = myFirst;
  myFirst = aBlock;
  void* aRes = aBlock->Cursor;
  aBlock->Cursor += aSize;
  return aRes;
}

void NCollection_IncAllocator::Reset(const Standard_Boolean theDoReleaseMemory)
{
  if (myMutex)
  {
    std::lock_guard<std::mutex> aLock(*myMutex);
    resetUnlocked(theDoReleaseMemory);
    return;
  }
  resetUnlocked(theDoReleaseMemory);
}

void NCollection_IncAllocator::resetUnlocked(const Standard_Boolean theDoReleaseMemory)
{
  Block* aKeep = nullptr;
  for (Block* aBlock = myFirst; aBlock != nullptr;)
  {
    Block* aNext = aBlock->Next;
    const Standard_Size aSize = static_cast<Standard_Size>(aBlock->End - aBlock->Data());
    if (!theDoReleaseMemory && aKeep == nullptr && aSize == myBlockSize)
    {
      aKeep = aBlock;
    }
    else
    {
      myAllocated -= aSize;
      std::free(aBlock);
    }
    aBlock = aNext;
  }
  myFirst = aKeep;
  if (aKeep != nullptr)
  {
    aKeep->Next = nullptr;
    aKeep->Cursor = aKeep->Data();
  }
}
