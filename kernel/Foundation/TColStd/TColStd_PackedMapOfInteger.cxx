#include <TColStd_PackedMapOfInteger.hxx>

#include <algorithm>

void TColStd_PackedMapOfInteger::Iterator::Initialize(const TColStd_PackedMapOfInteger& theMap)
{
  myBlocks.clear();
  myBlocks.reserve(static_cast<std::size_t>(theMap.myBlocks.Extent()));
  for (BlockMap::Iterator anIter(theMap.myBlocks); anIter.More(); anIter.Next())
    myBlocks.emplace_back(anIter.Key(), anIter.Value());
  std::sort(myBlocks.begin(), myBlocks.end());
  Reset();
}

void TColStd_PackedMapOfInteger::Iterator::findKey()
{
  while (myBlock < myBlocks.size() && myBits == 0)
  {
    ++myBlock;
    if (myBlock < myBlocks.size())
      myBits = myBlocks[myBlock].second;
  }
  if (myBlock < myBlocks.size())
    myKey = static_cast<Standard_Integer>(static_cast<std::int64_t>(myBlocks[myBlock].first) * 32 + __builtin_ctz(myBits));
}

void TColStd_PackedMapOfInteger::Iterator::Next()
{
  myBits &= myBits - 1; // drop the lowest set bit: the current integer
  findKey();
}

void TColStd_PackedMapOfInteger::Clear()
{
  myBlocks.Clear();
  myExtent = 0;
}

Standard_Boolean TColStd_PackedMapOfInteger::Add(const Standard_Integer theKey)
{
  const Standard_Integer aBlock = blockKey(theKey);
  const std::uint32_t aBit = bitOf(theKey);
  if (std::uint32_t* aMask = myBlocks.ChangeSeek(aBlock))
  {
    if ((*aMask & aBit) != 0)
      return Standard_False;
    *aMask |= aBit;
  }
  else
  {
    myBlocks.Bind(aBlock, aBit);
  }
  ++myExtent;
  return Standard_True;
}

Standard_Boolean TColStd_PackedMapOfInteger::Contains(const Standard_Integer theKey) const
{
  const std::uint32_t* aMask = myBlocks.Seek(blockKey(theKey));
  return aMask != nullptr && (*aMask & bitOf(theKey)) != 0;
}

Standard_Boolean TColStd_PackedMapOfInteger::Remove(const Standard_Integer theKey)
{
  const Standard_Integer aBlock = blockKey(theKey);
  std::uint32_t* aMask = myBlocks.ChangeSeek(aBlock);
  const std::uint32_t aBit = bitOf(theKey);
  if (aMask == nullptr || (*aMask & aBit) == 0)
    return Standard_False;
  *aMask &= ~aBit;
  if (*aMask == 0)
    myBlocks.UnBind(aBlock);
  --myExtent;
  return Standard_True;
}

void TColStd_PackedMapOfInteger::extremes(Standard_Integer& theMin, Standard_Integer& theMax) const
{
  std::int64_t aMin = INT64_MAX, aMax = INT64_MIN;
  for (BlockMap::Iterator anIter(myBlocks); anIter.More(); anIter.Next())
  {
    const std::int64_t aBase = std::int64_t(anIter.Key()) * 32;
    aMin = std::min(aMin, aBase + __builtin_ctz(anIter.Value()));
    aMax = std::max(aMax, aBase + 31 - __builtin_clz(anIter.Value()));
  }
  theMin = myExtent == 0 ? 0 : static_cast<Standard_Integer>(aMin);
  theMax = myExtent == 0 ? 0 : static_cast<Standard_Integer>(aMax);
}

Standard_Integer TColStd_PackedMapOfInteger::GetMinimalMapped() const
{
  Standard_Integer aMin = 0, aMax = 0;
  extremes(aMin, aMax);
  return aMin;
}

Standard_Integer TColStd_PackedMapOfInteger::GetMaximalMapped() const
{
  Standard_Integer aMin = 0, aMax = 0;
  extremes(aMin, aMax);
  return aMax;
}

void TColStd_PackedMapOfInteger::assignBlocks(BlockMap& theBlocks)
{
  myBlocks.Exchange(theBlocks);
  myExtent = 0;
  for (BlockMap::Iterator anIter(myBlocks); anIter.More(); anIter.Next())
    myExtent += popCount(anIter.Value());
}

namespace
{
  typedef NCollection_DataMap<Standard_Integer, std::uint32_t> BlockMap;

  //! Combines the blocks of two maps bit-wise; theOp(left, right) gives the result mask.
  template <class Op>
  void combine(const BlockMap& theLeft, const BlockMap& theRight, BlockMap& theResult, Op theOp)
  {
    for (BlockMap::Iterator anIter(theLeft); anIter.More(); anIter.Next())
    {
      const std::uint32_t* aRight = theRight.Seek(anIter.Key());
      const std::uint32_t aMask = theOp(anIter.Value(), aRight != nullptr ? *aRight : 0u);
      if (aMask != 0)
        theResult.Bind(anIter.Key(), aMask);
    }
    for (BlockMap::Iterator anIter(theRight); anIter.More(); anIter.Next())
    {
      if (theLeft.IsBound(anIter.Key()))
        continue;
      const std::uint32_t aMask = theOp(0u, anIter.Value());
      if (aMask != 0)
        theResult.Bind(anIter.Key(), aMask);
    }
  }
}

void TColStd_PackedMapOfInteger::Union(const TColStd_PackedMapOfInteger& theLeft, const TColStd_PackedMapOfInteger& theRight)
{
  BlockMap aRes;
  combine(theLeft.myBlocks, theRight.myBlocks, aRes, [](std::uint32_t a, std::uint32_t b) { return a | b; });
  assignBlocks(aRes);
}

void TColStd_PackedMapOfInteger::Intersection(const TColStd_PackedMapOfInteger& theLeft, const TColStd_PackedMapOfInteger& theRight)
{
  BlockMap aRes;
  combine(theLeft.myBlocks, theRight.myBlocks, aRes, [](std::uint32_t a, std::uint32_t b) { return a & b; });
  assignBlocks(aRes);
}

void TColStd_PackedMapOfInteger::Subtraction(const TColStd_PackedMapOfInteger& theLeft, const TColStd_PackedMapOfInteger& theRight)
{
  BlockMap aRes;
  combine(theLeft.myBlocks, theRight.myBlocks, aRes, [](std::uint32_t a, std::uint32_t b) { return a & ~b; });
  assignBlocks(aRes);
}

void TColStd_PackedMapOfInteger::Difference(const TColStd_PackedMapOfInteger& theLeft, const TColStd_PackedMapOfInteger& theRight)
{
  BlockMap aRes;
  combine(theLeft.myBlocks, theRight.myBlocks, aRes, [](std::uint32_t a, std::uint32_t b) { return a ^ b; });
  assignBlocks(aRes);
}

Standard_Boolean TColStd_PackedMapOfInteger::Unite(const TColStd_PackedMapOfInteger& theOther)
{
  const Standard_Integer anOld = myExtent;
  Union(*this, theOther);
  return anOld != myExtent;
}

Standard_Boolean TColStd_PackedMapOfInteger::Intersect(const TColStd_PackedMapOfInteger& theOther)
{
  const Standard_Integer anOld = myExtent;
  Intersection(*this, theOther);
  return anOld != myExtent;
}

Standard_Boolean TColStd_PackedMapOfInteger::Subtract(const TColStd_PackedMapOfInteger& theOther)
{
  const Standard_Integer anOld = myExtent;
  Subtraction(*this, theOther);
  return anOld != myExtent;
}

Standard_Boolean TColStd_PackedMapOfInteger::Differ(const TColStd_PackedMapOfInteger& theOther)
{
  const Standard_Boolean aChanged = !theOther.IsEmpty();
  Difference(*this, theOther);
  return aChanged;
}

Standard_Boolean TColStd_PackedMapOfInteger::IsEqual(const TColStd_PackedMapOfInteger& theOther) const
{
  if (myExtent != theOther.myExtent || myBlocks.Extent() != theOther.myBlocks.Extent())
    return Standard_False;
  for (BlockMap::Iterator anIter(myBlocks); anIter.More(); anIter.Next())
  {
    const std::uint32_t* aMask = theOther.myBlocks.Seek(anIter.Key());
    if (aMask == nullptr || *aMask != anIter.Value())
      return Standard_False;
  }
  return Standard_True;
}

Standard_Boolean TColStd_PackedMapOfInteger::IsSubset(const TColStd_PackedMapOfInteger& theOther) const
{
  if (myExtent > theOther.myExtent)
    return Standard_False;
  for (BlockMap::Iterator anIter(myBlocks); anIter.More(); anIter.Next())
  {
    const std::uint32_t* aMask = theOther.myBlocks.Seek(anIter.Key());
    if (aMask == nullptr || (anIter.Value() & ~*aMask) != 0)
      return Standard_False;
  }
  return Standard_True;
}

Standard_Boolean TColStd_PackedMapOfInteger::HasIntersection(const TColStd_PackedMapOfInteger& theOther) const
{
  const TColStd_PackedMapOfInteger& aSmall = myBlocks.Extent() <= theOther.myBlocks.Extent() ? *this : theOther;
  const TColStd_PackedMapOfInteger& aBig = &aSmall == this ? theOther : *this;
  for (BlockMap::Iterator anIter(aSmall.myBlocks); anIter.More(); anIter.Next())
  {
    const std::uint32_t* aMask = aBig.myBlocks.Seek(anIter.Key());
    if (aMask != nullptr && (anIter.Value() & *aMask) != 0)
      return Standard_True;
  }
  return Standard_False;
}
