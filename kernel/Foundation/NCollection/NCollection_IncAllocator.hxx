#ifndef NCollection_IncAllocator_HeaderFile
#define NCollection_IncAllocator_HeaderFile

#include <NCollection_BaseAllocator.hxx>

#include <memory>
#include <mutex>

//! Arena allocator: hands out memory from large blocks by bumping a pointer.
//! Free() does nothing; everything is released at once by Reset() or when
//! the allocator dies. Suited to maps and meshes that are built, used and
//! dropped as a whole.
class NCollection_IncAllocator : public NCollection_BaseAllocator
{
public:
  //! Block size used when none is given (bytes).
  static constexpr Standard_Size THE_DEFAULT_BLOCK_SIZE = 12300;

  //! theBlockSize: bytes per block; requests larger than half a block get a block of their own.
  explicit NCollection_IncAllocator(const Standard_Size theBlockSize = THE_DEFAULT_BLOCK_SIZE);
  ~NCollection_IncAllocator() override;

  void* Allocate(const Standard_Size theSize) override;

  //! Does nothing: arena memory is released by Reset().
  void Free(void*) override {}

  //! Makes every allocation void. With theDoReleaseMemory false the first
  //! block is kept for reuse; otherwise all memory goes back to the heap.
  void Reset(const Standard_Boolean theDoReleaseMemory = Standard_False);

  //! Serialises Allocate() and Reset() with a mutex when several threads share the arena.
  void SetThreadSafe(const Standard_Boolean theIsThreadSafe = Standard_True);

  Standard_Size BlockSize() const { return myBlockSize; }

  //! Bytes taken from the heap by the blocks held now.
  Standard_Size AllocatedSize() const { return myAllocated; }

  QRV_DEFINE_RTTI(NCollection_IncAllocator, NCollection_BaseAllocator)

private:
  struct Block;
  void* allocateUnlocked(Standard_Size theSize);
  void resetUnlocked(Standard_Boolean theDoReleaseMemory);

private:
  Block* myFirst;     //!< block being filled; older blocks follow it
  Standard_Size myBlockSize;
  Standard_Size myAllocated;
  std::unique_ptr<std::mutex> myMutex;
};

#endif
