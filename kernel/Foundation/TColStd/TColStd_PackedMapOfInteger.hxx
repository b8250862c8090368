#ifndef TColStd_PackedMapOfInteger_HeaderFile
#define TColStd_PackedMapOfInteger_HeaderFile

#include <NCollection_DataMap.hxx>

#include <cstdint>
#include <vector>

//! Set of integers stored as 32-bit masks: each block holds the integers
//! 32k .. 32k+31 that share one block key k. Dense sets (node and element
//! numbers) cost about one bit per integer. Iteration is in increasing order.
class TColStd_PackedMapOfInteger
{
public:
  //! Walks the integers in increasing order. It works on a snapshot of the
  //! blocks taken by Initialize(), so changing the map does not disturb it.
  class Iterator
  {
  public:
    Iterator() : myBlock(0), myBits(0), myKey(0) {}
    explicit Iterator(const TColStd_PackedMapOfInteger& theMap) { Initialize(theMap); }
    void Initialize(const TColStd_PackedMapOfInteger& theMap);
    Standard_Boolean More() const { return myBlock < myBlocks.size(); }
    void Next();
    //! The current integer.
    Standard_Integer Key() const { return myKey; }
    void Reset() { myBlock = 0; myBits = myBlocks.empty() ? 0 : myBlocks[0].second; findKey(); }

  private:
    void findKey();

  private:
    std::vector<std::pair<Standard_Integer, std::uint32_t>> myBlocks; //!< sorted by block key
    std::size_t myBlock;
    std::uint32_t myBits; //!< bits of the current block not yet visited (current one included)
    Standard_Integer myKey;
  };

public:
  explicit TColStd_PackedMapOfInteger(const Standard_Integer theNbBuckets = 1) : myBlocks(theNbBuckets), myExtent(0) {}

  Standard_Integer Extent() const { return myExtent; }
  Standard_Integer Size() const { return myExtent; }
  Standard_Boolean IsEmpty() const { return myExtent == 0; }
  //! Number of 32-bit blocks in use.
  Standard_Integer NbBlocks() const { return myBlocks.Extent(); }

  //! Prepares room for about theNbBuckets blocks.
  void ReSize(const Standard_Integer theNbBuckets) { myBlocks.ReSize(theNbBuckets); }

  void Clear();

  //! Adds theKey; false when it was there.
  Standard_Boolean Add(const Standard_Integer theKey);
  Standard_Boolean Contains(const Standard_Integer theKey) const;
  //! Removes theKey; false when it was not there.
  Standard_Boolean Remove(const Standard_Integer theKey);

  //! The smallest integer of the map; 0 for an empty map.
  Standard_Integer GetMinimalMapped() const;
  //! The largest integer of the map; 0 for an empty map.
  Standard_Integer GetMaximalMapped() const;

  //! This map becomes theLeft | theRight.
  void Union(const TColStd_PackedMapOfInteger& theLeft, const TColStd_PackedMapOfInteger& theRight);
  //! Adds theOther's integers; true if this map changed.
  Standard_Boolean Unite(const TColStd_PackedMapOfInteger& theOther);
  //! This map becomes theLeft & theRight.
  void Intersection(const TColStd_PackedMapOfInteger& theLeft, const TColStd_PackedMapOfInteger& theRight);
  //! Keeps the integers also in theOther; true if this map changed.
  Standard_Boolean Intersect(const TColStd_PackedMapOfInteger& theOther);
  //! This map becomes theLeft - theRight.
  void Subtraction(const TColStd_PackedMapOfInteger& theLeft, const TColStd_PackedMapOfInteger& theRight);
  //! Removes theOther's integers; true if this map changed.
  Standard_Boolean Subtract(const TColStd_PackedMapOfInteger& theOther);
  //! This map becomes the integers in exactly one of theLeft and theRight.
  void Difference(const TColStd_PackedMapOfInteger& theLeft, const TColStd_PackedMapOfInteger& theRight);
  //! Symmetric difference with theOther; true if this map changed.
  Standard_Boolean Differ(const TColStd_PackedMapOfInteger& theOther);

  //! True when both maps hold the same integers.
  Standard_Boolean IsEqual(const TColStd_PackedMapOfInteger& theOther) const;
  //! True when every integer of this map is in theOther.
  Standard_Boolean IsSubset(const TColStd_PackedMapOfInteger& theOther) const;
  //! True when the maps share an integer.
  Standard_Boolean HasIntersection(const TColStd_PackedMapOfInteger& theOther) const;

  TColStd_PackedMapOfInteger& operator|=(const TColStd_PackedMapOfInteger& theOther) { Unite(theOther); return *this; }
  TColStd_PackedMapOfInteger& operator&=(const TColStd_PackedMapOfInteger& theOther) { Intersect(theOther); return *this; }
  TColStd_PackedMapOfInteger& operator-=(const TColStd_PackedMapOfInteger& theOther) { Subtract(theOther); return *this; }
  TColStd_PackedMapOfInteger& operator^=(const TColStd_PackedMapOfInteger& theOther) { Differ(theOther); return *this; }
  bool operator==(const TColStd_PackedMapOfInteger& theOther) const { return IsEqual(theOther); }
  bool operator!=(const TColStd_PackedMapOfInteger& theOther) const { return !IsEqual(theOther); }

private:
  typedef NCollection_DataMap<Standard_Integer, std::uint32_t> BlockMap;

  //! Floor of theKey / 32, also for negative integers.
  static Standard_Integer blockKey(const Standard_Integer theKey)
  {
    return theKey >= 0 ? (theKey >> 5) : ~((~theKey) >> 5);
  }
  //! Bit of theKey inside its block (theKey mod 32, in 0..31 also for negatives).
  static std::uint32_t bitOf(const Standard_Integer theKey)
  {
    return std::uint32_t(1) << (static_cast<std::uint32_t>(theKey) & 31u);
  }
  static Standard_Integer popCount(const std::uint32_t theMask) { return __builtin_popcount(theMask); }

  //! The smallest and largest integers (0 and 0 for an empty map).
  void extremes(Standard_Integer& theMin, Standard_Integer& theMax) const;

  //! Replaces the contents by theBlocks, recounting the extent.
  void assignBlocks(BlockMap& theBlocks);

private:
  BlockMap myBlocks;
  Standard_Integer myExtent;
};

#endif
