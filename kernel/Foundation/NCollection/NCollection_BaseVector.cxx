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
  myCursorEnd(nullptr)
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

void NCollection_BaseVector::openBlock()
{
  if (myIncrement <= 0)
    throw Standard_ProgramError("NCollection_Vector: block increment is 0, no item can be added");
  const Standard_Integer aBlock = myLength / myIncrement;
  if (aBlock >= myNbBlocks)
  {
    if (myNbBlocks == myCapBlocks)
    {
      const Standard_Integer aNewCap = myCapBlocks < 8 ? 8 : myCapBlocks * 2;
      char** aNew = static_cast<char**>(myAllocator->Allocate(sizeof(char*) * static_cast<Standard_Size>(aNewCap)));
      if (myBlocks != nullptr)
      {
        std::memcpy(aNew, myBlocks, sizeof(char*) * static_cast<Standard_Size>(myNbBlocks));
        myAllocator->Free(myBlocks);
      }
      myBlocks = aNew;
      myCapBlocks = aNewCap;
    }
    myBlocks[myNbBlocks] = static_cast<char*>(myAllocator->Allocate(myItemSize * static_cast<Standard_Size>(myIncrement)));
    ++myNbBlocks;
  }
  myCursor = myBlocks[aBlock];
  myCursorEnd = myCursor + myItemSize * static_cast<Standard_Size>(myIncrement);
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
}

void NCollection_BaseVector::releaseBlocks(const quorvane::handle<NCollection_BaseAllocator>& theAllocator)
{
  for (Standard_Integer i = 0; i < myNbBlocks; ++i)
    myAllocator->Free(myBlocks[i]);
  if (myBlocks != nullptr)
    myAllocator->Free(myBlocks);
  myBlocks = nullptr;
  myNbBlocks = 0;
  myCapBlocks = 0;
  resetLength();
  if (!theAllocator.IsNull() && theAllocator != myAllocator)
    myAllocator = theAllocator;
}
