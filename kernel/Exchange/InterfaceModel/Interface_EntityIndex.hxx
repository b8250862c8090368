#ifndef Interface_EntityIndex_HeaderFile
#define Interface_EntityIndex_HeaderFile

#include <Standard_Transient.hxx>

#include <cstdint>
#include <vector>

//! The numbering of a model's entities: numbers from 1 in the order the
//! entities were added, each entity once, found from its number and its
//! number from the entity's address.
//!
//! A model holds millions of entities that are added once and looked up
//! by number or address many times, so the table is flat: the entities in
//! one array, and an open-addressed table of (address tag, number) pairs
//! that a look-up reads in one cache line, where a chained map would
//! follow a pointer per key. The table is far larger than the caches, so
//! added keys enter it in batches whose slots are fetched together; the
//! few keys not in it yet are compared one by one.
class Interface_EntityIndex
{
public:
  Standard_Integer Extent() const { return static_cast<Standard_Integer>(myKeys.size()); }

  //! The entity of number theIndex; Standard_OutOfRange outside 1..Extent().
  const quorvane::handle<Standard_Transient>& FindKey(const Standard_Integer theIndex) const;

  //! The number of theKey; 0 when it is absent.
  Standard_Integer FindIndex(const quorvane::handle<Standard_Transient>& theKey) const
  {
    return theKey.IsNull() ? 0 : findNumber(theKey.get());
  }
  Standard_Boolean Contains(const quorvane::handle<Standard_Transient>& theKey) const { return FindIndex(theKey) != 0; }

  //! Adds theKey (not null) at the end when it is absent; returns its number either way.
  Standard_Integer Add(const quorvane::handle<Standard_Transient>& theKey);

  //! Gives number theIndex to theKey, which must be absent; the entity that
  //! held the number leaves the index.
  void Substitute(const Standard_Integer theIndex, const quorvane::handle<Standard_Transient>& theKey);

  //! Room for theNbKeys keys without growing.
  void Reserve(const Standard_Integer theNbKeys);

  void Clear();

  //! The first slot to try for an object in an open-addressed table of
  //! 2^(64 - theShift) slots (theShift 1 to 63), from its address over 16
  //! (objects are 16-byte aligned at least). Objects made one after the
  //! other lie close in memory and are looked up together: the objects of
  //! one 4 KB block of memory go to neighbouring slots (the block's place
  //! spread by a multiplicative hash), so that a run of look-ups reads a
  //! few cache lines of the table, not one each.
  static std::size_t HomeSlot(const std::uint64_t theAddress, const unsigned theShift)
  {
    const std::uint64_t aBlock = (theAddress >> 8) * 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>(((aBlock >> theShift) + (theAddress & 0xFF)) & ((std::uint64_t(1) << (64 - theShift)) - 1));
  }

private:
  static constexpr unsigned THE_MIN_BITS = 4;
  //! Keys waiting for the table at most: enough slots fetched at once to
  //! hide the memory latency, few enough to compare in a look-up.
  static constexpr std::size_t THE_BATCH = 32;
  static constexpr std::size_t THE_MIN_SLOTS = std::size_t(1) << THE_MIN_BITS;

  //! A free slot has number 0.
  struct Slot
  {
    std::uint32_t Tag;
    Standard_Integer Number;
  };

  //! Objects are at least 16-byte aligned: the low bits carry nothing.
  static std::uint64_t address(const Standard_Transient* theObject)
  {
    return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(theObject)) >> 4;
  }
  std::size_t home(const std::uint64_t theAddress) const { return HomeSlot(theAddress, myShift); }
  //! The slot of theObject in the table, or the free slot where it would go.
  std::size_t find(const Standard_Transient* theObject) const;
  //! The number of theObject, in the table or among the waiting keys; 0 when absent.
  Standard_Integer findNumber(const Standard_Transient* theObject) const;
  //! Puts the keys numbered theFirst + 1 .. theLast into the table.
  void insertKeys(const std::size_t theFirst, const std::size_t theLast);
  //! Puts the waiting keys into the table.
  void flush();
  //! Rebuilds the table with room for theNbKeys keys at most half full.
  void rehash(const std::size_t theNbKeys);
  void insert(const std::uint64_t theAddress, const Standard_Integer theNumber);
  void updateHigh(const std::uint64_t theAddress);

private:
  std::vector<quorvane::handle<Standard_Transient>> myKeys;
  //! The keys in the table: myKeys[0 .. myNbInTable); the others wait.
  std::size_t myNbInTable = 0;
  //! At most half full, so that probes stay short and always end on a
  //! free slot; its size is a power of two, 2^(64 - myShift).
  std::vector<Slot> myTable = std::vector<Slot>(THE_MIN_SLOTS, Slot{ 0, 0 });
  unsigned myShift = 64 - THE_MIN_BITS;
  //! The address bits above the tag, when every key added has the same:
  //! then equal tags mean equal addresses, and a look-up needs not read the
  //! entity list to confirm (heaps live in one 64 GB window in practice).
  std::uint64_t myHigh = 0;
  bool myIsHighShared = true;
};

#endif
