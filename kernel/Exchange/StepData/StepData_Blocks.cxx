#include <StepData_Blocks.pxx>

#include <sys/mman.h>

#include <cstdint>
#include <new>

// The leak checker scans the heap, not the blocks mapped here: the heap
// memory only objects in a block point to (long texts, field vectors) would
// look leaked. Blocks are shown to it as roots.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_LEAK__)
  #define STEPDATA_BLOCKS_LEAK_ROOTS 1
#elif defined(__has_feature)
  #if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
    #define STEPDATA_BLOCKS_LEAK_ROOTS 1
  #endif
#endif
#ifdef STEPDATA_BLOCKS_LEAK_ROOTS
  #include <sanitizer/lsan_interface.h>
#endif
#if defined(__SANITIZE_ADDRESS__)
  #define STEPDATA_BLOCKS_OFF 1
#elif defined(__has_feature)
  #if __has_feature(address_sanitizer)
    #define STEPDATA_BLOCKS_OFF 1
  #endif
#endif

namespace
{
  std::uintptr_t alignUp(const std::uintptr_t theValue, const std::size_t theAlignment)
  {
    return (theValue + theAlignment - 1) & ~static_cast<std::uintptr_t>(theAlignment - 1);
  }
}

StepData_Blocks::~StepData_Blocks()
{
  retire();
}

bool StepData_Blocks::IsUsed()
{
#ifdef STEPDATA_BLOCKS_OFF
  return false;
#else
  return true;
#endif
}

void* StepData_Blocks::Allocate(const std::size_t theBytes)
{
  if (!IsUsed() || theBytes > THE_MAX_OBJECT_SIZE)
    return nullptr;
  const std::size_t aBytes = alignUp(theBytes == 0 ? 1 : theBytes, THE_ALIGNMENT);
  if (static_cast<std::size_t>(myEnd - myCur) < aBytes && !newBlock(aBytes))
    return nullptr;
  void* anObject = myCur;
  myCur += aBytes;
  ++myNbObjects;
  return anObject;
}

void StepData_Blocks::Release(const void* theObject)
{
  Block* aBlock = reinterpret_cast<Block*>(reinterpret_cast<std::uintptr_t>(theObject)
                                           & ~static_cast<std::uintptr_t>(THE_MAX_BLOCK_SIZE - 1));
  if (aBlock->Users.fetch_sub(1, std::memory_order_acq_rel) == 1)
    free(aBlock);
}

bool StepData_Blocks::newBlock(const std::size_t theBytes)
{
  retire();
  const std::size_t aSize = myNextSize;
  if (myNextSize < THE_MAX_BLOCK_SIZE)
    myNextSize *= 2;
  if (sizeof(Block) + theBytes > aSize)
    return newBlock(theBytes); // a larger block next; the sizes end at one that fits
  // Mapped with room to align it, the rest given back at once.
  const std::size_t aReserved = aSize + THE_MAX_BLOCK_SIZE;
  void* aMapped = mmap(nullptr, aReserved, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (aMapped == MAP_FAILED)
    return false;
  const std::uintptr_t aFirst = reinterpret_cast<std::uintptr_t>(aMapped);
  const std::uintptr_t aStart = alignUp(aFirst, THE_MAX_BLOCK_SIZE);
  if (aStart > aFirst)
    munmap(aMapped, aStart - aFirst);
  if (aFirst + aReserved > aStart + aSize)
    munmap(reinterpret_cast<void*>(aStart + aSize), aFirst + aReserved - aStart - aSize);
  // Full blocks on huge pages: a 4 KB page fault per page touched is a
  // large part of a parse's time otherwise.
  if (aSize == THE_MAX_BLOCK_SIZE)
    madvise(reinterpret_cast<void*>(aStart), aSize, MADV_HUGEPAGE);
#ifdef STEPDATA_BLOCKS_LEAK_ROOTS
  __lsan_register_root_region(reinterpret_cast<void*>(aStart), aSize);
#endif
  myBlock = new (reinterpret_cast<void*>(aStart)) Block{ { THE_OPEN_BIAS }, aSize };
  myCur = reinterpret_cast<char*>(aStart) + sizeof(Block);
  myEnd = reinterpret_cast<char*>(aStart) + aSize;
  myNbObjects = 0;
  return true;
}

void StepData_Blocks::retire()
{
  if (myBlock == nullptr)
    return;
  Block* aBlock = myBlock;
  myBlock = nullptr;
  myCur = myEnd = nullptr;
  // From THE_OPEN_BIAS less the releases to the objects still alive.
  if (aBlock->Users.fetch_sub(THE_OPEN_BIAS - myNbObjects, std::memory_order_acq_rel) == THE_OPEN_BIAS - myNbObjects)
    free(aBlock);
}

void StepData_Blocks::free(Block* theBlock)
{
  const std::size_t aSize = theBlock->Size;
  theBlock->~Block();
#ifdef STEPDATA_BLOCKS_LEAK_ROOTS
  __lsan_unregister_root_region(static_cast<void*>(theBlock), aSize);
#endif
  munmap(static_cast<void*>(theBlock), aSize);
}
