#ifndef NCollection_AlignedAllocator_HeaderFile
#define NCollection_AlignedAllocator_HeaderFile

#include <NCollection_BaseAllocator.hxx>

//! Heap allocator whose blocks start at a multiple of a given alignment
//! (a power of two, at least the size of a pointer), for SIMD data and GPU uploads.
class NCollection_AlignedAllocator : public NCollection_BaseAllocator
{
public:
  //! theAlignment is rounded up to a power of two not below sizeof(void*).
  explicit NCollection_AlignedAllocator(const Standard_Size theAlignment);

  void* Allocate(const Standard_Size theSize) override;
  void Free(void* theAddress) override;

  Standard_Size Alignment() const { return myAlignment; }

  QRV_DEFINE_RTTI(NCollection_AlignedAllocator, NCollection_BaseAllocator)

private:
  Standard_Size myAlignment;
};

#endif
