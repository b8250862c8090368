#include <NCollection_AlignedAllocator.hxx>

#include <Standard_OutOfMemory.hxx>

#include <cstdlib>

NCollection_AlignedAllocator::NCollection_AlignedAllocator(const Standard_Size theAlignment)
: myAlignment(sizeof(void*))
{
  while (myAlignment < theAlignment && myAlignment < (Standard_Size(1) << 20))
    myAlignment <<= 1;
}

void* NCollection_AlignedAllocator::Allocate(const Standard_Size theSize)
{
  void* aPtr = nullptr;
  if (posix_memalign(&aPtr, myAlignment, theSize != 0 ? theSize : 1) != 0 || aPtr == nullptr)
    throw Standard_OutOfMemory("NCollection_AlignedAllocator::Allocate(): out of memory");
  return aPtr;
}

void NCollection_AlignedAllocator::Free(void* theAddress)
{
  std::free(theAddress);
}
