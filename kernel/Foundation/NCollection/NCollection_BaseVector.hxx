#ifndef NCollection_BaseVector_HeaderFile
#define NCollection_BaseVector_HeaderFile

#include <NCollection_BaseAllocator.hxx>
#include <Standard_OutOfRange.hxx>

//! Storage of NCollection_Vector, independent of the item type.
//!
//! Items live in blocks of Increment() items each, so they never move when
//! the vector grows. The increment is fixed by the constructor or, when that
//! gave 0, by the first SetIncrement() with a positive count; a vector whose
//! increment is 0 accepts no item. Blocks are kept by Clear() for reuse and
//! released by the destructor.
//!
//! Blocks are carved from slabs that double in size (one block, one, two,
//! four... up to a few megabytes), so a long vector makes few trips to the
//! heap and a vector whose increment equals its final length makes one.
class NCollection_BaseVector
{
public:
  Standard_Integer Length() const { return myLength; }
  Standard_Integer Size() const { return myLength; }
  Standard_Integer Lower() const { return 0; }
  Standard_Integer Upper() const { return myLength - 1; }
  Standard_Boolean IsEmpty() const { return myLength == 0; }

  //! Items per block; 0 while unset.
  Standard_Integer Increment() const { return myIncrement; }

  //! Sets the items per block. Acts only while the increment is 0 and theIncrement is positive.
  void SetIncrement(const Standard_Integer theIncrement)
  {
    if (myIncrement == 0 && theIncrement > 0)
      setIncrementRaw(theIncrement);
  }

  const quorvane::handle<NCollection_BaseAllocator>& Allocator() const { return myAllocator; }

protected:
  NCollection_BaseVector(const quorvane::handle<NCollection_BaseAllocator>& theAllocator,
                         const Standard_Size theItemSize, const Standard_Integer theIncrement);
  ~NCollection_BaseVector();

  NCollection_BaseVector(const NCollection_BaseVector&) = delete;
  NCollection_BaseVector& operator=(const NCollection_BaseVector&) = delete;

  //! Address of item theIndex; raises Standard_OutOfRange "NCollection_BaseVector::findV"
  //! outside 0..Length()-1.
  void* findV(const Standard_Integer theIndex) const
  {
    if (static_cast<unsigned int>(theIndex) >= static_cast<unsigned int>(myLength))
      throw Standard_OutOfRange("NCollection_BaseVector::findV");
    return slot(theIndex);
  }

  //! Address of item theIndex without a range check.
  void* slot(const Standard_Integer theIndex) const
  {
    if (myShift >= 0)
      return myBlocks[theIndex >> myShift] + static_cast<Standard_Size>(theIndex & myMask) * myItemSize;
    return myBlocks[theIndex / myIncrement] + static_cast<Standard_Size>(theIndex % myIncrement) * myItemSize;
  }

  //! Raw memory for the item of index Length(); commitSlot() makes it part of the vector.
  void* nextSlot()
  {
    if (myCursor == myCursorEnd)
      openBlock();
    return myCursor;
  }
  void commitSlot()
  {
    myCursor += myItemSize;
    ++myLength;
  }

  //! Makes theCount more items part of the vector without writing them; the
  //! caller sets each before reading it.
  void appendRaw(Standard_Integer theCount)
  {
    while (theCount > 0)
    {
      if (myCursor == myCursorEnd)
        openBlock();
      const Standard_Size aRoom = static_cast<Standard_Size>(myCursorEnd - myCursor) / myItemSize;
      const Standard_Integer aNb = aRoom < static_cast<Standard_Size>(theCount) ? static_cast<Standard_Integer>(aRoom) : theCount;
      myCursor += myItemSize * static_cast<Standard_Size>(aNb);
      myLength += aNb;
      theCount -= aNb;
    }
  }

  //! Drops the count of items (the caller has destroyed them); blocks stay for reuse.
  void resetLength();

  //! Swaps the storage with theOther (same item size).
  void swapStorage(NCollection_BaseVector& theOther);

  //! Releases all blocks (items must be destroyed already) and takes theAllocator.
  void releaseBlocks(const quorvane::handle<NCollection_BaseAllocator>& theAllocator);

  void setIncrementRaw(const Standard_Integer theIncrement);

private:
  void openBlock();

protected:
  quorvane::handle<NCollection_BaseAllocator> myAllocator;
  Standard_Size myItemSize;
  Standard_Integer myIncrement;
  Standard_Integer myShift;     //!< log2 of the increment when it is a power of two, else -1
  Standard_Integer myMask;
  Standard_Integer myLength;
  char** myBlocks;              //!< data of each block
  Standard_Integer myNbBlocks;  //!< blocks allocated (used or kept for reuse)
  Standard_Integer myCapBlocks; //!< slots in myBlocks
  char* myCursor;               //!< where the next item goes
  char* myCursorEnd;            //!< end of the block being filled
  void** mySlabs;               //!< heap allocations that hold the blocks
  Standard_Integer myNbSlabs;
  Standard_Integer myCapSlabs;
  Standard_Integer mySlabFree;  //!< blocks not yet handed out in the last slab
  Standard_Integer myLastSlabCount; //!< blocks the last slab holds
};

#endif
