#include <StepData_Blocks.pxx>
#include <StepData_Entity.hxx>
#include <StepData_StepReader.hxx>

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace
{
  // Whether the page holding theAddress is mapped in this process.
  bool isMapped(const void* theAddress)
  {
    const std::uintptr_t aPage = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    void* aStart = reinterpret_cast<void*>(reinterpret_cast<std::uintptr_t>(theAddress) & ~(aPage - 1));
    return msync(aStart, aPage, MS_ASYNC) == 0 || errno != ENOMEM;
  }

  const void* blockOf(const void* theObject)
  {
    return reinterpret_cast<const void*>(reinterpret_cast<std::uintptr_t>(theObject)
                                         & ~static_cast<std::uintptr_t>(StepData_Blocks::THE_MAX_BLOCK_SIZE - 1));
  }
}

// Objects are released in any order, before or after their allocator goes,
// from several threads: each block is unmapped with its last object, and
// not before.
TEST(StepData_Blocks, BlocksGoWithTheirLastObject)
{
  if (!StepData_Blocks::IsUsed())
    GTEST_SKIP() << "under the address sanitizer objects go to the heap";
  std::vector<void*> anObjects;
  std::set<const void*> aBlocks;
  {
    StepData_Blocks aStorage;
    std::mt19937 aRandom(7);
    // Enough to fill the first blocks and a full one.
    for (size_t aTotal = 0; aTotal < 6 * StepData_Blocks::THE_MAX_BLOCK_SIZE;)
    {
      const size_t aBytes = 1 + aRandom() % 300;
      void* anObject = aStorage.Allocate(aBytes);
      ASSERT_NE(nullptr, anObject);
      EXPECT_EQ(0u, reinterpret_cast<std::uintptr_t>(anObject) % StepData_Blocks::THE_ALIGNMENT);
      std::fill_n(static_cast<unsigned char*>(anObject), aBytes, 0xA5); // the room is writable
      anObjects.push_back(anObject);
      aBlocks.insert(blockOf(anObject));
      aTotal += aBytes;
    }
    EXPECT_EQ(nullptr, aStorage.Allocate(StepData_Blocks::THE_MAX_OBJECT_SIZE + 1));
    EXPECT_GE(aBlocks.size(), 6u);
    // Half released while the allocator still cuts from its current block.
    std::shuffle(anObjects.begin(), anObjects.end(), aRandom);
    for (size_t anIndex = anObjects.size() / 2; anIndex < anObjects.size(); ++anIndex)
      StepData_Blocks::Release(anObjects[anIndex]);
    anObjects.resize(anObjects.size() / 2);
  }
  // Each block still holding an object stays; the others are gone (checked
  // now: the threads' stacks below may be mapped where they were).
  std::set<const void*> aHeld;
  for (const void* anObject : anObjects)
    aHeld.insert(blockOf(anObject));
  for (const void* aBlock : aBlocks)
    EXPECT_EQ(aHeld.count(aBlock) != 0, isMapped(aBlock));
  // The rest from four threads at once.
  std::vector<std::thread> aThreads;
  for (size_t aThread = 0; aThread < 4; ++aThread)
    aThreads.emplace_back([&anObjects, aThread]() {
      for (size_t anIndex = aThread; anIndex < anObjects.size(); anIndex += 4)
        StepData_Blocks::Release(anObjects[anIndex]);
    });
  for (std::thread& aThread : aThreads)
    aThread.join();
  for (const void* aBlock : aHeld)
    EXPECT_FALSE(isMapped(aBlock));
}

// What a read makes lives in its blocks: an entity held past its model, and
// a list and a part's fields moved out of entities, stay whole, and nothing
// of the read stays mapped once they go.
TEST(StepData_Blocks, ObjectsOfAReadOutliveTheirModel)
{
  std::ostringstream aData;
  aData << "ISO-10303-21;\nHEADER;\nFILE_NAME('a','',(''),(''),'','','');\nENDSEC;\nDATA;\n";
  const int aNbPoints = 40000; // several blocks of entities, lists and texts
  for (int anId = 1; anId <= aNbPoints; ++anId)
    aData << "#" << anId << "=CARTESIAN_POINT('point number " << anId << "',(" << anId << ".,2.,3.));\n";
  aData << "ENDSEC;\nEND-ISO-10303-21;\n";
  std::istringstream aStream(aData.str());

  quorvane::handle<StepData_Entity> aKept;
  StepData_Field aList;
  StepData_Fields aFields;
  const void* aFirstBlock = nullptr;
  {
    const quorvane::handle<StepData_StepModel> aModel = new StepData_StepModel();
    const quorvane::handle<Interface_Check> aCheck = new Interface_Check();
    ASSERT_EQ(0, StepData_StepReader::Read(aStream, aModel, aCheck));
    ASSERT_EQ(aNbPoints, aModel->NbEntities());
    aKept = quorvane::handle<StepData_Entity>::DownCast(aModel->Value(aNbPoints));
    aFirstBlock = StepData_Blocks::IsUsed() ? blockOf(aModel->Value(1).get()) : nullptr;
    const quorvane::handle<StepData_Entity> aFirst = quorvane::handle<StepData_Entity>::DownCast(aModel->Value(1));
    aList = std::move(aFirst->ChangePart(1).Fields[1]);
    aFields = std::move(quorvane::handle<StepData_Entity>::DownCast(aModel->Value(2))->ChangePart(1).Fields);
    EXPECT_EQ(StepData_Blocks::IsUsed(), aFields.IsInBlock());
    EXPECT_EQ("point number 1", std::string(aFirst->PartValue(1).Fields[0].Text().ToCString()));
    EXPECT_TRUE(aFirstBlock == nullptr || isMapped(aFirstBlock));
  }
  // The model emptied its entities as it went.
  EXPECT_EQ(0, aKept->NbParts());
  ASSERT_EQ(3, aList.NbItems());
  EXPECT_EQ(1.0, aList.Item(1).Real());
  EXPECT_EQ(3.0, aList.Item(3).Real());
  ASSERT_EQ(2u, aFields.size());
  EXPECT_STREQ("point number 2", aFields[0].Text().ToCString());
  EXPECT_EQ(2.0, aFields[1].Item(1).Real());
  // (on the heap, under the address sanitizer, their release is its to check)
  const void* aKeptBlock = StepData_Blocks::IsUsed() ? blockOf(aKept.get()) : nullptr;
  aKept.Nullify();
  aList.SetUnset();
  aFields.clear();
  if (aFirstBlock != nullptr)
  {
    EXPECT_FALSE(isMapped(aFirstBlock));
    EXPECT_FALSE(isMapped(aKeptBlock));
  }
}
