#include "NCollection_TestTools.hxx"

#include <NCollection_DataMap.hxx>
#include <NCollection_IncAllocator.hxx>
#include <NCollection_IndexedDataMap.hxx>
#include <NCollection_IndexedMap.hxx>
#include <NCollection_Map.hxx>
#include <TCollection_AsciiString.hxx>

#include <map>
#include <random>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace
{
  //! A hasher that puts every key in one bucket: chains get long.
  struct OneBucketHasher
  {
    static int HashCode(const int, const int) { return 1; }
    static bool IsEqual(const int a, const int b) { return a == b; }
  };

  //! A hasher whose codes leave 1..upper; the maps must fold them back.
  struct WildHasher
  {
    static int HashCode(const int theKey, const int theUpper) { return theKey * 7919 - theUpper; }
    static bool IsEqual(const int a, const int b) { return a == b; }
  };

  //! Segment keys equal in either order.
  struct Segment
  {
    int A, B;
  };
  struct SegmentHasher
  {
    static int HashCode(const Segment& theKey, const int theUpper)
    {
      return static_cast<int>(static_cast<unsigned>(theKey.A + theKey.B) & 0x7FFFFFFFu) % theUpper + 1;
    }
    static bool IsEqual(const Segment& a, const Segment& b)
    {
      return (a.A == b.A && a.B == b.B) || (a.A == b.B && a.B == b.A);
    }
  };

  template <class Hasher>
  void checkDataMapAgainstModel(const quorvane::handle<NCollection_BaseAllocator>& theAllocator)
  {
    std::mt19937 aGen(4242);
    NCollection_DataMap<int, int, Hasher> aMap(1, theAllocator);
    std::unordered_map<int, int> aModel;
    for (int aStep = 0; aStep < 20000; ++aStep)
    {
      const int aKey = static_cast<int>(aGen() % 3000) - 1500;
      const int aValue = static_cast<int>(aGen());
      switch (aGen() % 5)
      {
        case 0:
        case 1:
          ASSERT_EQ(aMap.Bind(aKey, aValue), aModel.count(aKey) == 0);
          aModel[aKey] = aValue;
          break;
        case 2:
          ASSERT_EQ(aMap.TryBind(aKey, aValue), aModel.count(aKey) == 0);
          aModel.emplace(aKey, aValue);
          break;
        case 3:
          ASSERT_EQ(aMap.UnBind(aKey), aModel.erase(aKey) == 1);
          break;
        case 4:
        {
          const int* aFound = aMap.Seek(aKey);
          auto anIt = aModel.find(aKey);
          ASSERT_EQ(aFound != nullptr, anIt != aModel.end());
          if (aFound != nullptr)
          {
            ASSERT_EQ(*aFound, anIt->second);
          }
          break;
        }
      }
      ASSERT_EQ(aMap.Extent(), static_cast<int>(aModel.size()));
    }
    std::map<int, int> aWalked;
    for (typename NCollection_DataMap<int, int, Hasher>::Iterator anIter(aMap); anIter.More(); anIter.Next())
      aWalked[anIter.Key()] = anIter.Value();
    const std::map<int, int> anExpected(aModel.begin(), aModel.end());
    EXPECT_EQ(aWalked, anExpected);
  }
}

TEST(NCollectionDataMap, RandomOperationsMatchModel)
{
  {
    SCOPED_TRACE("default hasher, heap");
    checkDataMapAgainstModel<NCollection_DefaultHasher<int>>(nullptr);
  }
  {
    SCOPED_TRACE("default hasher, arena");
    checkDataMapAgainstModel<NCollection_DefaultHasher<int>>(new NCollection_IncAllocator(24600));
  }
  {
    SCOPED_TRACE("single bucket");
    checkDataMapAgainstModel<OneBucketHasher>(nullptr);
  }
  {
    SCOPED_TRACE("hash codes out of range");
    checkDataMapAgainstModel<WildHasher>(nullptr);
  }
}

TEST(NCollectionDataMap, BindingRulesAndFailures)
{
  NCollection_DataMap<std::string, int> aMap;
  EXPECT_TRUE(aMap.Bind("a", 1));
  EXPECT_FALSE(aMap.Bind("a", 2)); // an existing binding is replaced
  EXPECT_EQ(aMap.Find("a"), 2);
  EXPECT_FALSE(aMap.TryBind("a", 3)); // ...but TryBind keeps it
  EXPECT_EQ(aMap.Find("a"), 2);
  EXPECT_EQ(*aMap.Bound("b", 5), 5);
  *aMap.Bound("b", 6) += 1;
  EXPECT_EQ(aMap("b"), 7);
  int aValue = -1;
  EXPECT_FALSE(aMap.Find("zz", aValue));
  EXPECT_EQ(aValue, -1);
  EXPECT_TRUE(aMap.Find("b", aValue));
  EXPECT_EQ(aValue, 7);
  EXPECT_EQ(aMap.Seek("zz"), nullptr);
  *aMap.ChangeSeek("a") = 9;
  aMap.ChangeFind("a") += 1;
  EXPECT_EQ(aMap.Find("a"), 10);
  CheckFailures({
    { "Find", [&] { aMap.Find("zz"); }, "Standard_NoSuchObject", "NCollection_DataMap::Find" },
    { "ChangeFind", [&] { aMap.ChangeFind("zz"); }, "Standard_NoSuchObject", "NCollection_DataMap::ChangeFind" },
  });

  NCollection_DataMap<std::string, int> aCopy(aMap);
  aMap.Clear();
  EXPECT_TRUE(aMap.IsEmpty());
  EXPECT_EQ(aCopy.Extent(), 2);
  EXPECT_EQ(aCopy.Find("a"), 10);
  aCopy.ReSize(1000);
  EXPECT_GT(aCopy.NbBuckets(), 1000);
  EXPECT_EQ(aCopy.Find("b"), 7);
  aMap.Exchange(aCopy);
  EXPECT_EQ(aMap.Extent(), 2);
  EXPECT_TRUE(aCopy.IsEmpty());
}

TEST(NCollectionMap, SetOperations)
{
  auto make = [](std::initializer_list<int> theKeys) {
    NCollection_Map<int> aMap;
    for (int aKey : theKeys)
      aMap.Add(aKey);
    return aMap;
  };
  auto keys = [](const NCollection_Map<int>& theMap) { return std::set<int>(theMap.begin(), theMap.end()); };

  const NCollection_Map<int> aLeft = make({ 1, 2, 3, 4 });
  const NCollection_Map<int> aRight = make({ 3, 4, 5 });
  struct Case
  {
    const char* Name;
    std::function<void(NCollection_Map<int>&)> Operation;
    std::set<int> Expected;
  };
  const Case aCases[] = {
    { "Unite", [&](NCollection_Map<int>& m) { m.Unite(aRight); }, { 1, 2, 3, 4, 5 } },
    { "Intersect", [&](NCollection_Map<int>& m) { m.Intersect(aRight); }, { 3, 4 } },
    { "Subtract", [&](NCollection_Map<int>& m) { m.Subtract(aRight); }, { 1, 2 } },
    { "Differ", [&](NCollection_Map<int>& m) { m.Differ(aRight); }, { 1, 2, 5 } },
    { "Union", [&](NCollection_Map<int>& m) { m.Union(aRight, make({ 9 })); }, { 3, 4, 5, 9 } },
    { "Intersection", [&](NCollection_Map<int>& m) { m.Intersection(aLeft, aRight); }, { 3, 4 } },
    { "Subtraction", [&](NCollection_Map<int>& m) { m.Subtraction(aRight, aLeft); }, { 5 } },
    { "Difference", [&](NCollection_Map<int>& m) { m.Difference(aLeft, aRight); }, { 1, 2, 5 } },
    { "Subtract self", [&](NCollection_Map<int>& m) { m.Subtract(m); }, {} },
  };
  for (const Case& aCase : aCases)
  {
    NCollection_Map<int> aMap(aLeft);
    aCase.Operation(aMap);
    EXPECT_EQ(keys(aMap), aCase.Expected) << aCase.Name;
  }
  EXPECT_TRUE(aLeft.HasIntersection(aRight));
  EXPECT_FALSE(aLeft.HasIntersection(make({ 7, 8 })));
  EXPECT_TRUE(aLeft.Contains(make({ 1, 4 })));
  EXPECT_TRUE(make({ 2, 1 }).IsEqual(make({ 1, 2 })));

  NCollection_Map<Segment, SegmentHasher> aSegments;
  EXPECT_TRUE(aSegments.Add({ 1, 2 }));
  EXPECT_FALSE(aSegments.Add({ 2, 1 })); // the reverse segment is the same key
  EXPECT_EQ(aSegments.Added({ 2, 1 }).A, 1);
  EXPECT_TRUE(aSegments.Remove({ 2, 1 }));
  EXPECT_TRUE(aSegments.IsEmpty());
}

TEST(NCollectionIndexedMap, InsertionOrderAndRemoval)
{
  NCollection_IndexedMap<std::string> aMap;
  EXPECT_EQ(aMap.Add("c"), 1);
  EXPECT_EQ(aMap.Add("a"), 2);
  EXPECT_EQ(aMap.Add("b"), 3);
  EXPECT_EQ(aMap.Add("a"), 2); // duplicate: same index, nothing added
  EXPECT_EQ(aMap.Extent(), 3);
  EXPECT_EQ(aMap.FindIndex("b"), 3);
  EXPECT_EQ(aMap.FindIndex("zz"), 0);
  EXPECT_EQ(aMap.FindKey(1), "c");
  std::vector<std::string> anOrder(aMap.begin(), aMap.end());
  EXPECT_EQ(anOrder, (std::vector<std::string>{ "c", "a", "b" }));

  CheckFailures({
    { "FindKey(0)", [&] { aMap.FindKey(0); }, "Standard_OutOfRange", "NCollection_IndexedMap::FindKey" },
    { "FindKey(4)", [&] { aMap.FindKey(4); }, "Standard_OutOfRange", "NCollection_IndexedMap::FindKey" },
    { "Substitute existing", [&] { aMap.Substitute(1, "a"); }, "Standard_DomainError",
      "NCollection_IndexedMap::Substitute : Attempt to substitute existing key" },
    { "Substitute range", [&] { aMap.Substitute(9, "q"); }, "Standard_OutOfRange",
      "NCollection_IndexedMap::Substitute : Index is out of range" },
    { "Swap range", [&] { aMap.Swap(1, 4); }, "Standard_OutOfRange", "NCollection_IndexedMap::Swap" },
  });

  aMap.Substitute(1, "d");
  EXPECT_EQ(aMap.FindIndex("d"), 1);
  EXPECT_EQ(aMap.FindIndex("c"), 0);
  aMap.Swap(1, 3);
  EXPECT_EQ(aMap.FindKey(1), "b");
  EXPECT_EQ(aMap.FindIndex("d"), 3);

  // Removing from the middle moves the last key into the hole.
  aMap.RemoveFromIndex(1);
  EXPECT_EQ(aMap.Extent(), 2);
  EXPECT_EQ(aMap.FindKey(1), "d");
  EXPECT_EQ(aMap.FindIndex("d"), 1);
  EXPECT_EQ(aMap.FindIndex("b"), 0);
  aMap.RemoveLast();
  EXPECT_EQ(aMap.Extent(), 1);
  EXPECT_EQ(aMap.FindIndex("a"), 0);
  EXPECT_EQ(aMap.Add("e"), 2);
}

TEST(NCollectionIndexedDataMap, FirstValueWinsAndFailures)
{
  NCollection_IndexedDataMap<std::string, int> aMap;
  EXPECT_EQ(aMap.Add("x", 1), 1);
  EXPECT_EQ(aMap.Add("y", 2), 2);
  EXPECT_EQ(aMap.Add("x", 99), 1); // keeps the first value
  EXPECT_EQ(aMap.FindFromKey("x"), 1);
  EXPECT_EQ(aMap.FindFromIndex(2), 2);
  EXPECT_EQ(aMap(1), 1);
  aMap.ChangeFromIndex(2) = 20;
  aMap.ChangeFromKey("x") = 10;
  EXPECT_EQ(*aMap.Seek("y"), 20);
  EXPECT_EQ(aMap.Seek("q"), nullptr);
  *aMap.ChangeSeek("y") += 1;
  int aValue = 0;
  EXPECT_TRUE(aMap.FindFromKey("y", aValue));
  EXPECT_EQ(aValue, 21);
  EXPECT_TRUE(aMap.Contains("x"));

  CheckFailures({
    { "FindFromKey", [&] { aMap.FindFromKey("q"); }, "Standard_NoSuchObject", "NCollection_IndexedDataMap::FindFromKey" },
    { "ChangeFromKey", [&] { aMap.ChangeFromKey("q"); }, "Standard_NoSuchObject", "NCollection_IndexedDataMap::ChangeFromKey" },
    { "FindFromIndex", [&] { aMap.FindFromIndex(3); }, "Standard_OutOfRange", "NCollection_IndexedDataMap::FindFromIndex" },
    { "ChangeFromIndex", [&] { aMap.ChangeFromIndex(0); }, "Standard_OutOfRange", "NCollection_IndexedDataMap::ChangeFromIndex" },
    { "FindKey", [&] { aMap.FindKey(-1); }, "Standard_OutOfRange", "NCollection_IndexedDataMap::FindKey" },
    { "RemoveFromIndex", [&] { aMap.RemoveFromIndex(5); }, "Standard_OutOfRange", "NCollection_IndexedDataMap::RemoveFromIndex" },
  });

  aMap.Substitute(1, "z", 5);
  EXPECT_EQ(aMap.FindKey(1), "z");
  EXPECT_EQ(aMap.FindFromKey("z"), 5);
  EXPECT_FALSE(aMap.Contains("x"));

  NCollection_IndexedDataMap<std::string, int>::Iterator anIter(aMap);
  anIter.ChangeValue() = 50;
  EXPECT_EQ(anIter.Key(), "z");
  EXPECT_EQ(aMap.FindFromIndex(1), 50);
}

// Interleaved adds and removals across many rehashes keep keys, values and
// indices consistent with an insertion-ordered model.
TEST(NCollectionIndexedDataMap, RemovalWhileGrowing)
{
  std::mt19937 aGen(99);
  NCollection_IndexedDataMap<int, int> aMap(1, new NCollection_IncAllocator(24600));
  std::vector<std::pair<int, int>> aModel; // index i + 1 -> (key, value)
  for (int aStep = 0; aStep < 30000; ++aStep)
  {
    const int aKey = static_cast<int>(aGen() % 20000);
    if (aGen() % 4 != 0 || aModel.empty())
    {
      auto anIt = std::find_if(aModel.begin(), aModel.end(), [&](const std::pair<int, int>& p) { return p.first == aKey; });
      const int anIndex = aMap.Add(aKey, aStep);
      if (anIt == aModel.end())
      {
        aModel.emplace_back(aKey, aStep);
        ASSERT_EQ(anIndex, static_cast<int>(aModel.size()));
      }
      else
        ASSERT_EQ(anIndex, static_cast<int>(anIt - aModel.begin()) + 1);
    }
    else
    {
      const int anIndex = 1 + static_cast<int>(aGen() % aModel.size());
      aMap.RemoveFromIndex(anIndex);
      aModel[anIndex - 1] = aModel.back();
      aModel.pop_back();
    }
  }
  ASSERT_EQ(aMap.Extent(), static_cast<int>(aModel.size()));
  for (int i = 1; i <= aMap.Extent(); ++i)
  {
    ASSERT_EQ(aMap.FindKey(i), aModel[i - 1].first);
    ASSERT_EQ(aMap.FindFromIndex(i), aModel[i - 1].second);
    ASSERT_EQ(aMap.FindIndex(aModel[i - 1].first), i);
  }

  NCollection_IndexedDataMap<int, int> aCopy(aMap);
  aMap.Clear();
  EXPECT_EQ(aCopy.Extent(), static_cast<int>(aModel.size()));
  EXPECT_EQ(aCopy.FindKey(1), aModel[0].first);
}

TEST(NCollectionIndexedDataMap, UserHasherWithSegments)
{
  NCollection_IndexedDataMap<Segment, int, SegmentHasher> aCounts(4);
  const Segment aSegments[] = { { 1, 2 }, { 2, 3 }, { 2, 1 }, { 3, 1 }, { 3, 2 } };
  for (const Segment& aSeg : aSegments)
  {
    const int anIndex = aCounts.Add(aSeg, 0);
    ++aCounts.ChangeFromIndex(anIndex);
  }
  ASSERT_EQ(aCounts.Extent(), 3);
  EXPECT_EQ(aCounts.FindFromIndex(1), 2);
  EXPECT_EQ(aCounts.FindFromIndex(2), 2);
  EXPECT_EQ(aCounts.FindFromIndex(3), 1);
  EXPECT_EQ(aCounts.FindIndex({ 1, 3 }), 3);
}

// A bucket count asked at construction is kept by the first insertion, so a
// map sized for its contents does not rehash while it fills.
TEST(NCollectionMaps, ConstructionBucketCountIsKept)
{
  const Standard_Integer aBuckets = 10007;
  NCollection_DataMap<Standard_Integer, Standard_Integer> aDataMap(aBuckets);
  NCollection_Map<Standard_Integer> aMap(aBuckets);
  aDataMap.Bind(1, 1);
  aMap.Add(1);
  const Standard_Integer aDataMapBuckets = aDataMap.NbBuckets();
  EXPECT_GE(aDataMapBuckets, aBuckets);
  EXPECT_GE(aMap.NbBuckets(), aBuckets);
  for (Standard_Integer i = 2; i <= aBuckets - 1; ++i)
    aDataMap.Bind(i, i);
  EXPECT_EQ(aDataMap.NbBuckets(), aDataMapBuckets);
  EXPECT_EQ(aDataMap.Find(aBuckets - 1), aBuckets - 1);
  // A default map still starts small.
  NCollection_DataMap<Standard_Integer, Standard_Integer> aSmall;
  aSmall.Bind(1, 1);
  EXPECT_LT(aSmall.NbBuckets(), 100);
}

// Clearing with release and filling again, over and over, keeps the buckets
// the contents need: none of the maps grows with the number of rounds.
TEST(NCollectionMaps, ReleasingClearDoesNotGrowTheBuckets)
{
  NCollection_IndexedDataMap<TCollection_AsciiString, Standard_Integer> anIndexed;
  NCollection_DataMap<Standard_Integer, Standard_Integer> aDataMap;
  NCollection_Map<Standard_Integer> aMap;
  Standard_Integer aFirst[3] = { 0, 0, 0 };
  for (int aRound = 0; aRound < 40; ++aRound)
  {
    anIndexed.Clear(Standard_True);
    aDataMap.Clear(Standard_True);
    aMap.Clear(Standard_True);
    for (Standard_Integer i = 1; i <= 5; ++i)
    {
      anIndexed.Add(TCollection_AsciiString(i), i);
      aDataMap.Bind(i, i);
      aMap.Add(i);
    }
    const Standard_Integer aBuckets[3] = { anIndexed.NbBuckets(), aDataMap.NbBuckets(), aMap.NbBuckets() };
    for (int aKind = 0; aKind < 3; ++aKind)
    {
      if (aRound == 0)
        aFirst[aKind] = aBuckets[aKind];
      ASSERT_EQ(aBuckets[aKind], aFirst[aKind]) << "round " << aRound << ", map " << aKind;
    }
    ASSERT_EQ(anIndexed.FindFromKey(TCollection_AsciiString(3)), 3);
    ASSERT_EQ(anIndexed.FindIndex(TCollection_AsciiString(5)), 5);
  }
  EXPECT_LT(aFirst[0], 100);
}
