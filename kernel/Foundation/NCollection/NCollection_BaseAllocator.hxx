#ifndef NCollection_BaseAllocator_HeaderFile
#define NCollection_BaseAllocator_HeaderFile

#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>

//! Memory source of the collections. The base class takes memory from the
//! C heap; subclasses (arenas, aligned blocks) override both operations.
//! Collections keep a handle to their allocator, so an arena lives as long
//! as the last collection that draws from it.
class NCollection_BaseAllocator : public Standard_Transient
{
public:
  //! Returns theSize bytes; raises Standard_OutOfMemory when the heap is exhausted.
  virtual void* Allocate(const Standard_Size theSize);

  //! Returns memory obtained from Allocate of the same allocator; null is ignored.
  virtual void Free(void* theAddress);

  //! The process-wide heap allocator that collections use when none is given.
  static const quorvane::handle<NCollection_BaseAllocator>& CommonBaseAllocator();

  QRV_DEFINE_RTTI(NCollection_BaseAllocator, Standard_Transient)

protected:
  NCollection_BaseAllocator() {}
  NCollection_BaseAllocator(const NCollection_BaseAllocator&) = delete;
  NCollection_BaseAllocator& operator=(const NCollection_BaseAllocator&) = delete;
};

typedef quorvane::handle<NCollection_BaseAllocator> Handle_NCollection_BaseAllocator;

#endif
