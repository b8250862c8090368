#include "NCollection_TestTools.hxx"

#include <NCollection_IncAllocator.hxx>
#include <NCollection_List.hxx>

#include <list>
#include <random>
#include <vector>

namespace
{
  std::vector<int> toVector(const NCollection_List<int>& theList)
  {
    std::vector<int> aRes;
    for (const int aValue : theList)
      aRes.push_back(aValue);
    return aRes;
  }
}

// Random edits through iterators checked against std::list.
TEST(NCollectionList, RandomEditsMatchModel)
{
  std::mt19937 aGen(777);
  NCollection_List<int> aList;
  std::list<int> aModel;
  for (int aStep = 0; aStep < 3000; ++aStep)
  {
    const int anOp = static_cast<int>(aGen() % 6);
    const int aValue = static_cast<int>(aGen() % 100);
    const int aPos = aModel.empty() ? 0 : static_cast<int>(aGen() % aModel.size());
    NCollection_List<int>::Iterator anIter(aList);
    auto aModelIter = aModel.begin();
    for (int i = 0; i < aPos && anIter.More(); ++i, anIter.Next(), ++aModelIter) {}
    switch (anOp)
    {
      case 0: aList.Append(aValue); aModel.push_back(aValue); break;
      case 1: aList.Prepend(aValue); aModel.push_front(aValue); break;
      case 2: aList.RemoveFirst(); if (!aModel.empty()) aModel.pop_front(); break;
      case 3:
        if (anIter.More())
        {
          aList.Remove(anIter);
          aModelIter = aModel.erase(aModelIter);
          ASSERT_EQ(anIter.More(), aModelIter != aModel.end());
          if (anIter.More())
          {
            ASSERT_EQ(anIter.Value(), *aModelIter);
          }
        }
        break;
      case 4:
        aList.InsertBefore(aValue, anIter);
        aModel.insert(aModelIter, aValue);
        break;
      case 5:
        aList.InsertAfter(aValue, anIter);
        if (aModelIter == aModel.end())
          aModel.push_back(aValue);
        else
          aModel.insert(std::next(aModelIter), aValue);
        break;
    }
    ASSERT_EQ(aList.Extent(), static_cast<int>(aModel.size()));
    if (!aModel.empty())
    {
      ASSERT_EQ(aList.First(), aModel.front());
      ASSERT_EQ(aList.Last(), aModel.back());
    }
  }
  EXPECT_EQ(toVector(aList), std::vector<int>(aModel.begin(), aModel.end()));
}

TEST(NCollectionList, EndsAndFailures)
{
  NCollection_List<int> aList;
  CheckFailures({
    { "First of empty", [&] { aList.First(); }, "Standard_NoSuchObject", "NCollection_List::First" },
    { "Last of empty", [&] { aList.Last(); }, "Standard_NoSuchObject", "NCollection_List::Last" },
    { "Remove at end", [&] { NCollection_List<int>::Iterator anIter(aList); aList.Remove(anIter); },
      "Standard_NoSuchObject", "NCollection_List::Remove" },
  });
  aList.RemoveFirst(); // harmless on an empty list
  EXPECT_TRUE(aList.IsEmpty());

  // Removing the tail through an iterator keeps Last() and Append() right.
  aList.Append(1);
  aList.Append(2);
  NCollection_List<int>::Iterator anIter(aList);
  anIter.Next();
  aList.Remove(anIter);
  EXPECT_FALSE(anIter.More());
  EXPECT_EQ(aList.Last(), 1);
  aList.Append(3);
  EXPECT_EQ(toVector(aList), (std::vector<int>{ 1, 3 }));

  aList.Reverse();
  EXPECT_EQ(toVector(aList), (std::vector<int>{ 3, 1 }));
  aList.Append(4);
  EXPECT_EQ(aList.Last(), 4);
  EXPECT_TRUE(aList.Remove(3));
  EXPECT_FALSE(aList.Remove(42));
  EXPECT_TRUE(aList.Contains(4));
}

TEST(NCollectionList, SplicingLists)
{
  const quorvane::handle<NCollection_BaseAllocator> anArena = new NCollection_IncAllocator();
  struct Case
  {
    const char* Name;
    quorvane::handle<NCollection_BaseAllocator> OtherAllocator;
  };
  const Case aCases[] = { { "same allocator", nullptr }, { "arena", anArena } };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    NCollection_List<int> aMain;
    NCollection_List<int> anOther(aCase.OtherAllocator);
    aMain.Append(1);
    anOther.Append(2);
    anOther.Append(3);
    aMain.Append(anOther);
    EXPECT_TRUE(anOther.IsEmpty());
    EXPECT_EQ(toVector(aMain), (std::vector<int>{ 1, 2, 3 }));
    anOther.Append(0);
    aMain.Prepend(anOther);
    EXPECT_TRUE(anOther.IsEmpty());
    EXPECT_EQ(toVector(aMain), (std::vector<int>{ 0, 1, 2, 3 }));
    aMain.Append(4);
    EXPECT_EQ(aMain.Last(), 4);
    NCollection_List<int> aCopy = aMain;
    aCopy.First() = 10;
    EXPECT_EQ(aMain.First(), 0);
  }
}
