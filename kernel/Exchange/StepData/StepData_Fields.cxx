#include <StepData_Fields.hxx>

#include <StepData_Blocks.pxx>

#include <new>
#include <stdexcept>

static_assert(sizeof(StepData_Fields) == 16, "a part's fields take two words");

namespace
{
  StepData_Field* heapRoom(const std::size_t theCount)
  {
    return static_cast<StepData_Field*>(::operator new(theCount * sizeof(StepData_Field)));
  }
}

StepData_Fields& StepData_Fields::operator=(const StepData_Fields& theOther)
{
  if (this != &theOther)
    assign(theOther.begin(), theOther.end());
  return *this;
}

StepData_Fields& StepData_Fields::operator=(StepData_Fields&& theOther) noexcept
{
  if (this != &theOther)
  {
    // theOther may live inside one of these fields' items: taken out first.
    StepData_Fields aTaken;
    aTaken.take(theOther);
    release();
    take(aTaken);
  }
  return *this;
}

StepData_Fields& StepData_Fields::operator=(std::initializer_list<StepData_Field> theFields)
{
  assign(theFields.begin(), theFields.end());
  return *this;
}

StepData_Fields& StepData_Fields::operator=(std::vector<StepData_Field>&& theFields)
{
  std::vector<StepData_Field> aFields = std::move(theFields);
  StepData_Fields aNew;
  aNew.insertMoved(0, aFields.data(), aFields.size());
  return *this = std::move(aNew);
}

StepData_Field& StepData_Fields::at(const size_type theIndex)
{
  if (theIndex >= mySize)
    throw std::out_of_range("StepData_Fields::at");
  return myItems[theIndex];
}

const StepData_Field& StepData_Fields::at(const size_type theIndex) const
{
  if (theIndex >= mySize)
    throw std::out_of_range("StepData_Fields::at");
  return myItems[theIndex];
}

void StepData_Fields::clear()
{
  StepData_Fields aGone;
  aGone.take(*this);
}

void StepData_Fields::reserve(const size_type theCapacity)
{
  if (theCapacity > capacity())
    grow(theCapacity);
}

void StepData_Fields::resize(const size_type theSize)
{
  if (theSize > capacity())
    grow(theSize);
  for (; mySize < theSize; ++mySize)
    new (myItems + mySize) StepData_Field();
  for (; mySize > theSize; --mySize)
    myItems[mySize - 1].~StepData_Field();
}

void StepData_Fields::release() noexcept
{
  StepData_Field* anItems = myItems;
  const std::uint32_t aSize = mySize;
  const bool isInBlock = IsInBlock();
  myItems = nullptr;
  mySize = 0;
  myCapacity = 0;
  if (anItems == nullptr)
    return;
  for (std::uint32_t anIndex = 0; anIndex < aSize; ++anIndex)
    anItems[anIndex].~StepData_Field();
  if (isInBlock)
    StepData_Blocks::Release(anItems);
  else
    ::operator delete(anItems);
}

void StepData_Fields::take(StepData_Fields& theOther) noexcept
{
  myItems = theOther.myItems;
  mySize = theOther.mySize;
  myCapacity = theOther.myCapacity;
  theOther.myItems = nullptr;
  theOther.mySize = 0;
  theOther.myCapacity = 0;
}

void StepData_Fields::grow(const size_type theCapacity)
{
  if (theCapacity >= THE_IN_BLOCK)
    throw std::length_error("StepData_Fields: too many fields");
  // Doubling, as a vector does: the writer builds parts field by field.
  size_type aCapacity = capacity() * 2;
  if (aCapacity < theCapacity)
    aCapacity = theCapacity;
  if (aCapacity >= THE_IN_BLOCK)
    aCapacity = THE_IN_BLOCK - 1;
  StepData_Field* anItems = heapRoom(aCapacity);
  for (std::uint32_t anIndex = 0; anIndex < mySize; ++anIndex)
    new (anItems + anIndex) StepData_Field(std::move(myItems[anIndex]));
  const std::uint32_t aSize = mySize;
  release();
  myItems = anItems;
  mySize = aSize;
  myCapacity = static_cast<std::uint32_t>(aCapacity);
}

void StepData_Fields::insertMoved(const size_type theAt, StepData_Field* theFirst, const size_type theCount)
{
  if (theCount == 0)
    return;
  if (mySize + theCount > capacity())
    grow(mySize + theCount);
  // Unset fields at the end, then the tail moved back to make the gap.
  for (size_type anIndex = 0; anIndex < theCount; ++anIndex)
    new (myItems + mySize + anIndex) StepData_Field();
  mySize += static_cast<std::uint32_t>(theCount);
  for (size_type anIndex = mySize - 1; anIndex >= theAt + theCount; --anIndex)
    myItems[anIndex] = std::move(myItems[anIndex - theCount]);
  for (size_type anIndex = 0; anIndex < theCount; ++anIndex)
    myItems[theAt + anIndex] = std::move(theFirst[anIndex]);
}

void StepData_Fields::MoveFrom(StepData_Field* theFirst, const size_type theCount, StepData_Blocks& theBlocks)
{
  void* aRoom = theCount == 0 ? nullptr : theBlocks.Allocate(theCount * sizeof(StepData_Field));
  if (aRoom == nullptr)
  {
    StepData_Fields aNew;
    aNew.insertMoved(0, theFirst, theCount);
    *this = std::move(aNew);
    return;
  }
  StepData_Fields aNew;
  aNew.myItems = static_cast<StepData_Field*>(aRoom);
  for (size_type anIndex = 0; anIndex < theCount; ++anIndex)
    new (aNew.myItems + anIndex) StepData_Field(std::move(theFirst[anIndex]));
  aNew.mySize = static_cast<std::uint32_t>(theCount);
  aNew.myCapacity = static_cast<std::uint32_t>(theCount) | THE_IN_BLOCK;
  *this = std::move(aNew);
}
