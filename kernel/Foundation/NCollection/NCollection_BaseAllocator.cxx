#include <NCollection_BaseAllocator.hxx>

#include <Standard_OutOfMemory.hxx>

#include <cstdlib>

void* NCollection_BaseAllocator::Allocate(const Standard_Size theSize)
{
  // malloc(0) may return null; a zero-size request still gets a unique address.
  void* aPtr = std::malloc(theSize != 0 ? theSize : 1);
  if (aPtr == nullptr)
    throw Standard_OutOfMemory("NCollection_BaseAllocator::Allocate(): out of memory");
  return aPtr;
}

void NCollection_BaseAllocator::Free(void* theAddress)
{
  std::free(theAddress);
}

namespace
{
  class CommonAllocator : public NCollection_BaseAllocator
  {
  public:
    CommonAllocator() {}
  };
}

const quorvane::handle<NCollection_BaseAllocator>& NCollection_BaseAllocator::CommonBaseAllocator()
{
  // Leaked on purpose: static containers may release memory after exit handlers ran.
  static const quorvane::handle<NCollection_BaseAllocator>* THE_ALLOC =
    new quorvane::handle<NCollection_BaseAllocator>(new CommonAllocator());
  return *THE_ALLOC;
}
