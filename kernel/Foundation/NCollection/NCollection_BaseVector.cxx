#include <NCollection_BaseVector.hxx>

#include <Standard_ProgramError.hxx>

#include <cstring>

NCollection_BaseVector::NCollection_BaseVector(const quorvane::handle<NCollection_BaseAllocator>& theAllocator,
                                               const Standard_Size theItemSize,
                                               const Standard_Integer theIncrement)
: myAllocator(theAllocator.IsNull() ? NCollection_BaseAllocator::CommonBaseAllocator() : theAllocator),
  myItemSize(theItemSize),
  myIncrement(0),
  myShift(-1),
  myMask(0),
  myLength(0),
  myBlocks(nullptr),
  myNbBlocks(0),
  myCapBlocks(0),
  myCursor(nullptr),
  myCursorEnd(nullptr),
  mySlabs(nullptr),
  myNbSlabs(0),
  myCapSlabs(0),
  mySlabFree(0),
  myLastSlabCount(0)
{
  if (theIncrement > 0)
    setIncrementRaw(theIncrement);
}

NCollection_BaseVector::~NCollection_BaseVector()
{
  releaseBlocks(myAllocator);
}

void NCollection_BaseVector::setIncrementRaw(const Standard_Integer theIncrement)
{
  myIncrement = theIncrement;
  myShift = -1;
  myMask = 0;
  if ((theIncrement & (theIncrement - 1)) == 0)
  {
    Standard_Integer aShift = 0;
    while ((1 << aShift) < theIncrement)
      ++aShift;
    myShift = aShift;
    myMask = theIncrement - 1;
  }
}

namespace
{
  // Slabs stop doubling at this size; a single block may still be larger.
  const Standard_Size THE_MAX_SLAB_BYTES = Standard_Size(16) << 20;

  template <class T>
  void growArray(const quorvane::handle<NCollection_BaseAllocator>& theAllocator,
                 T*& theArray, const Standard_Integer theCount, Standard_Integer& theCapacity)
  {
    if (theCount < theCapacity)
      return;
    const Standard_Integer aNewCap = theCapacity < 8 ? 8 : theCapacity * 2;
    T* aNew = static_cast<T*>(theAllocator->Allocate(sizeof(T) * static_cast<Standard_Size>(aNewCap)));
    if (theArray != nullptr)
    {
      std::memcpy(aNew, theArray, sizeof(T) * static_cast<Standard_Size>(theCount));
      theAllocator->Free(theArray);
    }
    theArray = aNew;
    theCapacity = aNewCap;
  }
}

void NCollection_BaseVector::openBlock()
{
  if (myIncrement <= 0)
    throw Standard_ProgramError("NCollection_Vector: block increment is 0, no item can be added");
  const Standard_Integer aBlock = myLength / myIncrement;
  const Standard_Size aBlockBytes = myItemSize * static_cast<Standard_Size>(myIncrement);
  if (aBlock >= myNbBlocks)
  {
    growArray(myAllocator, myBlocks, myNbBlocks, myCapBlocks);
    if (mySlabFree == 0)
    {
      // The new slab holds as many blocks as exist already: capacity doubles.
      Standard_Integer aCount = myNbBlocks > 0 ? myNbBlocks : 1;
      const Standard_Size aMaxCount = THE_MAX_SLAB_BYTES / aBlockBytes;
      if (static_cast<Standard_Size>(aCount) > aMaxCount)
        aCount = aMaxCount > 0 ? static_cast<Standard_Integer>(aMaxCount) : 1;
      growArray(myAllocator, mySlabs, myNbSlabs, myCapSlabs);
      mySlabs[myNbSlabs++] = myAllocator->Allocate(aBlockBytes * static_cast<Standard_Size>(aCount));
      mySlabFree = aCount;
      myLastSlabCount = aCount;
    }
    char* aSlab = static_cast<char*>(mySlabs[myNbSlabs - 1]);
    myBlocks[myNbBlocks] = aSlab + aBlockBytes * static_cast<Standard_Size>(myLastSlabCount - mySlabFree);
    --mySlabFree;
    ++myNbBlocks;
  }
  myCursor = myBlocks[aBlock];
  myCursorEnd = myCursor + aBlockBytes;
}

void NCollection_BaseVector::resetLength()
{
  myLength = 0;
  myCursor = nullptr;
  myCursorEnd = nullptr;
}

void NCollection_BaseVector::swapStorage(NCollection_BaseVector& theOther)
{
  std::swap(myAllocator, theOther.myAllocator);
  std::swap(myItemSize, theOther.myItemSize);
  std::swap(myIncrement, theOther.myIncrement);
  std::swap(myShift, theOther.myShift);
  std::swap(myMask, theOther.myMask);
  std::swap(myLength, theOther.myLength);
  std::swap(myBlocks, theOther.myBlocks);
  std::swap(myNbBlocks, theOther.myNbBlocks);
  std::swap(myCapBlocks, theOther.myCapBlocks);
  std::swap(myCursor, theOther.myCursor);
  std::swap(myCursorEnd, theOther.myCursorEnd);
  std::swap(mySlabs, theOther.mySlabs);
  std::swap(myNbSlabs, theOther.myNbSlabs);
  std::swap(myCapSlabs, theOther.myCapSlabs);
  std::swap(mySlabFree, theOther.mySlabFree);
  std::swap(myLastSlabCount, theOther.myLastSlabCount);
}

void NCollection_BaseVector::releaseBlocks(const quorvane::handle<NCollection_BaseAllocator>& theAllocator)
{
  for (Standard_Integer i = 0; i < myNbSlabs; ++i)
    myAllocator->Free(mySlabs[i]);
  if (mySlabs != nullptr)
    myAllocator->Free(mySlabs);
  if (myBlocks != nullptr)
    myAllocator->Free(myBlocks);
  mySlabs = nullptr;
  myNbSlabs = 0;
  myCapSlabs = 0;
  mySlabFree = 0;
  myLastSlabCount = 0;
  myBlocks = nullptr;
  myNbBlocks = 0;
  myCapBlocks = 0;
  resetLength();
  if (!theAllocator.IsNull() && theAllocator != myAllocator)
    myAllocator = theAllocator;
}
