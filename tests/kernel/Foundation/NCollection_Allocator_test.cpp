#include "NCollection_TestTools.hxx"

#include <NCollection_AlignedAllocator.hxx>
#include <NCollection_DefaultHasher.hxx>
#include <NCollection_IncAllocator.hxx>

#include <cstdint>
#include <cstring>
#include <string>

namespace
{
  struct Tagged
  {
    int Id;
  };
  // A free HashCode / IsEqual pair is what the default hasher looks for first.
  int HashCode(const Tagged& theKey, const int theUpper) { return theKey.Id % theUpper + 1; }
  bool IsEqual(const Tagged& a, const Tagged& b) { return a.Id == b.Id; }

  class Item : public Standard_Transient
  {
  };

  template <class T>
  void checkRange(const T& theKey)
  {
    for (const int anUpper : { 1, 2, 13, 1000, 2147483647 })
    {
      const int aCode = NCollection_DefaultHasher<T>::HashCode(theKey, anUpper);
      EXPECT_GE(aCode, 1);
      EXPECT_LE(aCode, anUpper);
    }
    EXPECT_TRUE(NCollection_DefaultHasher<T>::IsEqual(theKey, theKey));
  }
}

TEST(NCollectionDefaultHasher, CodesStayInRange)
{
  int aLocal = 0;
  const quorvane::handle<Item> anItem = new Item();
  checkRange(0);
  checkRange(-17);
  checkRange(2147483647);
  checkRange(4000000000u);
  checkRange(std::size_t(1) << 40);
  checkRange(-2.5);
  checkRange(1e300);
  checkRange(0.25f);
  checkRange(&aLocal);
  checkRange(static_cast<const void*>(nullptr));
  checkRange(anItem);
  checkRange(quorvane::handle<Item>());
  checkRange(Tagged{ 5 });
  checkRange(std::string("text"));
}

TEST(NCollectionDefaultHasher, EqualKeysHashAlike)
{
  EXPECT_EQ(NCollection_DefaultHasher<double>::HashCode(0.0, 101), NCollection_DefaultHasher<double>::HashCode(-0.0, 101));
  EXPECT_TRUE(NCollection_DefaultHasher<double>::IsEqual(0.0, -0.0));
  EXPECT_FALSE(NCollection_DefaultHasher<double>::IsEqual(1.0, 1.0 + 1e-15));

  const quorvane::handle<Item> anItem = new Item();
  const quorvane::handle<Standard_Transient> aBase = anItem;
  EXPECT_EQ(NCollection_DefaultHasher<quorvane::handle<Standard_Transient>>::HashCode(aBase, 997),
            NCollection_DefaultHasher<quorvane::handle<Standard_Transient>>::HashCode(
              quorvane::handle<Standard_Transient>(anItem.get()), 997));
  EXPECT_FALSE(NCollection_DefaultHasher<quorvane::handle<Item>>::IsEqual(anItem, new Item()));

  // The user's free function is used, not a fallback.
  EXPECT_EQ(NCollection_DefaultHasher<Tagged>::HashCode(Tagged{ 12 }, 10), 3);

  // Consecutive integers spread over the buckets.
  int aUsed[97] = {};
  for (int i = 0; i < 97 * 4; ++i)
    ++aUsed[NCollection_DefaultHasher<int>::HashCode(i, 97) - 1];
  int anEmpty = 0;
  for (int aCount : aUsed)
    anEmpty += aCount == 0 ? 1 : 0;
  EXPECT_LT(anEmpty, 10);
}

TEST(NCollectionAllocators, CommonAllocatorIsShared)
{
  const quorvane::handle<NCollection_BaseAllocator>& aFirst = NCollection_BaseAllocator::CommonBaseAllocator();
  EXPECT_FALSE(aFirst.IsNull());
  EXPECT_EQ(aFirst, NCollection_BaseAllocator::CommonBaseAllocator());
  EXPECT_TRUE(aFirst->IsKind(QRV_TYPE(NCollection_BaseAllocator)));
  void* aMem = aFirst->Allocate(0);
  EXPECT_NE(aMem, nullptr);
  aFirst->Free(aMem);
  aFirst->Free(nullptr);
}

TEST(NCollectionAllocators, ArenaBlocksAndReset)
{
  const quorvane::handle<NCollection_IncAllocator> anArena = new NCollection_IncAllocator(1000);
  EXPECT_TRUE(anArena->IsKind(QRV_TYPE(NCollection_BaseAllocator)));
  struct Case
  {
    const char* Name;
    std::size_t Size;
  };
  const Case aCases[] = { { "tiny", 1 }, { "odd", 13 }, { "half block", 500 }, { "bigger than a block", 5000 }, { "zero", 0 } };
  std::uintptr_t aPrevious = 0;
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    char* aMem = static_cast<char*>(anArena->Allocate(aCase.Size));
    ASSERT_NE(aMem, nullptr);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(aMem) % alignof(std::max_align_t), 0u);
    EXPECT_NE(reinterpret_cast<std::uintptr_t>(aMem), aPrevious);
    std::memset(aMem, 0x5A, aCase.Size); // must be writable in full
    aPrevious = reinterpret_cast<std::uintptr_t>(aMem);
  }
  EXPECT_GE(anArena->AllocatedSize(), 5000u);
  anArena->Reset(false);
  EXPECT_LE(anArena->AllocatedSize(), 1024u); // one block kept for reuse
  anArena->Reset(true);
  EXPECT_EQ(anArena->AllocatedSize(), 0u);
  anArena->SetThreadSafe(true);
  EXPECT_NE(anArena->Allocate(8), nullptr);
}

TEST(NCollectionAllocators, AlignedBlocks)
{
  for (const std::size_t anAlign : { std::size_t(1), std::size_t(16), std::size_t(64), std::size_t(100), std::size_t(4096) })
  {
    SCOPED_TRACE(anAlign);
    const quorvane::handle<NCollection_AlignedAllocator> anAlloc = new NCollection_AlignedAllocator(anAlign);
    EXPECT_GE(anAlloc->Alignment(), anAlign);
    EXPECT_EQ(anAlloc->Alignment() & (anAlloc->Alignment() - 1), 0u);
    void* aMem = anAlloc->Allocate(33);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(aMem) % anAlloc->Alignment(), 0u);
    anAlloc->Free(aMem);
  }
}
