#include <Interface_EntityIndex.hxx>

#include <Standard_OutOfRange.hxx>

#include <algorithm>

const quorvane::handle<Standard_Transient>& Interface_EntityIndex::FindKey(const Standard_Integer theIndex) const
{
  if (theIndex < 1 || theIndex > Extent())
    throw Standard_OutOfRange("Interface_EntityIndex::FindKey");
  return myKeys[static_cast<std::size_t>(theIndex) - 1];
}

std::size_t Interface_EntityIndex::find(const Standard_Transient* theObject) const
{
  const std::uint64_t anAddress = address(theObject);
  const std::uint32_t aTag = static_cast<std::uint32_t>(anAddress);
  // Two live objects never share an address tag and high part: each holds
  // at least 16 bytes.
  const bool isTagEnough = myIsHighShared && (anAddress >> 32) == myHigh;
  const std::size_t aMask = myTable.size() - 1;
  for (std::size_t i = home(anAddress);; i = (i + 1) & aMask)
  {
    const Slot& aSlot = myTable[i];
    if (aSlot.Number == 0)
      return i;
    if (aSlot.Tag == aTag && (isTagEnough || myKeys[static_cast<std::size_t>(aSlot.Number) - 1].get() == theObject))
      return i;
  }
}

Standard_Integer Interface_EntityIndex::findNumber(const Standard_Transient* theObject) const
{
  if (const Standard_Integer aNumber = myTable[find(theObject)].Number)
    return aNumber;
  for (std::size_t i = myNbInTable; i < myKeys.size(); ++i)
    if (myKeys[i].get() == theObject)
      return static_cast<Standard_Integer>(i + 1);
  return 0;
}

void Interface_EntityIndex::insert(const std::uint64_t theAddress, const Standard_Integer theNumber)
{
  const std::size_t aMask = myTable.size() - 1;
  std::size_t i = home(theAddress);
  while (myTable[i].Number != 0)
    i = (i + 1) & aMask;
  myTable[i] = Slot{ static_cast<std::uint32_t>(theAddress), theNumber };
}

void Interface_EntityIndex::insertKeys(const std::size_t theFirst, const std::size_t theLast)
{
  // Slots of a batch are fetched before any is written: the misses overlap
  // instead of following one another.
  std::size_t aHomes[THE_BATCH];
  for (std::size_t aStart = theFirst; aStart < theLast; aStart += THE_BATCH)
  {
    const std::size_t anEnd = std::min(theLast, aStart + THE_BATCH);
    for (std::size_t i = aStart; i < anEnd; ++i)
    {
      aHomes[i - aStart] = home(address(myKeys[i].get()));
      __builtin_prefetch(&myTable[aHomes[i - aStart]], 1);
    }
    for (std::size_t i = aStart; i < anEnd; ++i)
      insert(address(myKeys[i].get()), static_cast<Standard_Integer>(i + 1));
  }
}

void Interface_EntityIndex::flush()
{
  insertKeys(myNbInTable, myKeys.size());
  myNbInTable = myKeys.size();
}

void Interface_EntityIndex::rehash(const std::size_t theNbKeys)
{
  unsigned aBits = THE_MIN_BITS;
  while ((std::size_t(1) << aBits) < 2 * theNbKeys)
    ++aBits;
  myTable.assign(std::size_t(1) << aBits, Slot{ 0, 0 });
  myShift = 64 - aBits;
  insertKeys(0, myNbInTable);
}

Standard_Integer Interface_EntityIndex::Add(const quorvane::handle<Standard_Transient>& theKey)
{
  if (theKey.IsNull())
    return 0;
  // The index holds a handle to each of its keys: a key whose one handle
  // is the caller's (and not the index's own) is new and needs no look-up,
  // as entities are when they are added as they are made.
  const std::uintptr_t aHandle = reinterpret_cast<std::uintptr_t>(&theKey);
  const bool isOwnHandle = !myKeys.empty() && aHandle >= reinterpret_cast<std::uintptr_t>(myKeys.data())
                           && aHandle < reinterpret_cast<std::uintptr_t>(myKeys.data() + myKeys.size());
  if (theKey->GetRefCount() > 1 || isOwnHandle)
    if (const Standard_Integer aNumber = findNumber(theKey.get()))
      return aNumber;
  const std::uint64_t anAddress = address(theKey.get());
  updateHigh(anAddress);
  myKeys.push_back(theKey);
  if (myKeys.size() - myNbInTable >= THE_BATCH)
  {
    if (2 * myKeys.size() > myTable.size())
      rehash(myKeys.size());
    flush();
  }
  return Extent();
}

void Interface_EntityIndex::updateHigh(const std::uint64_t theAddress)
{
  if (myKeys.empty())
  {
    myHigh = theAddress >> 32;
    myIsHighShared = true;
  }
  else if ((theAddress >> 32) != myHigh)
    myIsHighShared = false;
}

void Interface_EntityIndex::Substitute(const Standard_Integer theIndex, const quorvane::handle<Standard_Transient>& theKey)
{
  if (theIndex < 1 || theIndex > Extent() || theKey.IsNull())
    throw Standard_OutOfRange("Interface_EntityIndex::Substitute");
  if (2 * myKeys.size() > myTable.size())
    rehash(myKeys.size());
  flush();
  // Deletion by backward shift: each key after the hole in its probe run
  // that may move back into the hole does, so probes need no tombstones.
  const std::size_t aMask = myTable.size() - 1;
  std::size_t aHole = find(myKeys[static_cast<std::size_t>(theIndex) - 1].get());
  for (std::size_t j = (aHole + 1) & aMask; myTable[j].Number != 0; j = (j + 1) & aMask)
  {
    const std::size_t aHome = home(address(myKeys[static_cast<std::size_t>(myTable[j].Number) - 1].get()));
    const bool isBetween = aHole <= j ? (aHole < aHome && aHome <= j) : (aHole < aHome || aHome <= j);
    if (!isBetween)
    {
      myTable[aHole] = myTable[j];
      aHole = j;
    }
  }
  myTable[aHole] = Slot{ 0, 0 };
  const std::uint64_t anAddress = address(theKey.get());
  if ((anAddress >> 32) != myHigh)
    myIsHighShared = false;
  myKeys[static_cast<std::size_t>(theIndex) - 1] = theKey;
  insert(anAddress, theIndex);
}

void Interface_EntityIndex::Reserve(const Standard_Integer theNbKeys)
{
  if (theNbKeys <= 0)
    return;
  myKeys.reserve(static_cast<std::size_t>(theNbKeys));
  if (2 * static_cast<std::size_t>(theNbKeys) > myTable.size())
    rehash(static_cast<std::size_t>(theNbKeys));
}

void Interface_EntityIndex::Clear()
{
  std::vector<quorvane::handle<Standard_Transient>>().swap(myKeys);
  myNbInTable = 0;
  myTable.assign(THE_MIN_SLOTS, Slot{ 0, 0 });
  myTable.shrink_to_fit();
  myShift = 64 - THE_MIN_BITS;
  myIsHighShared = true;
}
