#include "NCollection_TestTools.hxx"

#include <NCollection_IncAllocator.hxx>
#include <NCollection_Vector.hxx>

#include <algorithm>
#include <string>
#include <vector>

TEST(NCollectionVector, IncrementRules)
{
  struct Case
  {
    const char* Name;
    int Constructed;
    int Set;
    int Expected;
  };
  const Case aCases[] = {
    { "default is 256", -1, 0, 256 },
    { "constructor fixes it", 4, 100, 4 },
    { "setter acts while 0", 0, 24, 24 },
    { "setter ignores 0", 0, 0, 0 },
    { "setter ignores negative", 0, -5, 0 },
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    NCollection_Vector<int> aVec = aCase.Constructed < 0 ? NCollection_Vector<int>() : NCollection_Vector<int>(aCase.Constructed);
    aVec.SetIncrement(aCase.Set);
    EXPECT_EQ(aVec.Increment(), aCase.Expected);
  }

  // Only the first positive setting counts.
  NCollection_Vector<int> aVec(0);
  aVec.SetIncrement(3);
  aVec.SetIncrement(1000);
  EXPECT_EQ(aVec.Increment(), 3);

  NCollection_Vector<int> aLocked(0);
  EXPECT_TRUE(RaisesFailure([&] { aLocked.Append(1); }, "Standard_ProgramError",
                            "NCollection_Vector: block increment is 0, no item can be added"));
  EXPECT_TRUE(aLocked.IsEmpty());

  // Assignment brings the source's increment, so an unset vector accepts items.
  NCollection_Vector<int> aSource(5);
  aSource.Append(1);
  aLocked = aSource;
  EXPECT_EQ(aLocked.Increment(), 5);
  aLocked.Append(2);
  EXPECT_EQ(aLocked.Length(), 2);
}

TEST(NCollectionVector, ItemsNeverMove)
{
  for (const int anIncrement : { 1, 3, 256, 1000 })
  {
    SCOPED_TRACE(anIncrement);
    NCollection_Vector<std::string> aVec(anIncrement);
    std::vector<const std::string*> anAddresses;
    for (int i = 0; i < 2500; ++i)
      anAddresses.push_back(&aVec.Append(std::to_string(i)));
    for (int i = 0; i < 2500; ++i)
    {
      ASSERT_EQ(&aVec.Value(i), anAddresses[i]);
      ASSERT_EQ(aVec(i), std::to_string(i));
    }
    EXPECT_EQ(aVec.Lower(), 0);
    EXPECT_EQ(aVec.Upper(), 2499);
    EXPECT_EQ(aVec.Size(), 2500);
    EXPECT_EQ(aVec.First(), "0");
    EXPECT_EQ(aVec.Last(), "2499");
  }
}

TEST(NCollectionVector, OutOfRange)
{
  NCollection_Vector<int> aVec(4);
  NCollection_Vector<int> anEmpty;
  for (int i = 0; i < 6; ++i)
    aVec.Append(i);
  CheckFailures({
    { "Value(-1)", [&] { aVec.Value(-1); }, "Standard_OutOfRange", "NCollection_BaseVector::findV" },
    { "Value(Length)", [&] { aVec.Value(6); }, "Standard_OutOfRange", "NCollection_BaseVector::findV" },
    { "ChangeValue(Length)", [&] { aVec.ChangeValue(6); }, "Standard_OutOfRange", "NCollection_BaseVector::findV" },
    { "operator() in a kept block", [&] { aVec(7) = 1; }, "Standard_OutOfRange", "NCollection_BaseVector::findV" },
    { "empty Value(0)", [&] { anEmpty.Value(0); }, "Standard_OutOfRange", "NCollection_BaseVector::findV" },
    { "SetValue(-1)", [&] { aVec.SetValue(-1, 0); }, "Standard_OutOfRange", "NCollection_BaseVector::findV" },
    { "First of empty", [&] { anEmpty.First(); }, "Standard_NoSuchObject", "NCollection_Vector::First" },
    { "Last of empty", [&] { anEmpty.Last(); }, "Standard_NoSuchObject", "NCollection_Vector::Last" },
  });
  // Cleared vectors keep their blocks but not their items.
  aVec.Clear();
  EXPECT_TRUE(RaisesFailure([&] { aVec.Value(0); }, "Standard_OutOfRange", "NCollection_BaseVector::findV"));
  aVec.Append(42);
  EXPECT_EQ(aVec.Value(0), 42);
}

TEST(NCollectionVector, SetValueGrowsAndAppended)
{
  NCollection_Vector<int> aVec(3);
  aVec.SetValue(7, 70);
  EXPECT_EQ(aVec.Length(), 8);
  for (int i = 0; i < 7; ++i)
    EXPECT_EQ(aVec(i), 0);
  EXPECT_EQ(aVec(7), 70);
  aVec.SetValue(2, 20);
  EXPECT_EQ(aVec.Length(), 8);
  aVec.Appended() = 80;
  EXPECT_EQ(aVec.Last(), 80);

  // Random-access iteration works with standard algorithms.
  std::sort(aVec.begin(), aVec.end(), [](int a, int b) { return a > b; });
  EXPECT_EQ(aVec.First(), 80);
  EXPECT_EQ(aVec(1), 70);
  EXPECT_EQ(aVec.end() - aVec.begin(), aVec.Length());

  int aCount = 0;
  for (NCollection_Vector<int>::Iterator anIter(aVec); anIter.More(); anIter.Next())
  {
    EXPECT_EQ(anIter.Value(), aVec(anIter.Index()));
    ++aCount;
  }
  EXPECT_EQ(aCount, aVec.Length());
}

// Items appended unset take their places across block ends like appended
// ones, and appending goes on after them.
TEST(NCollectionVector, AppendUnsetAcrossBlocks)
{
  for (const int aFirst : { 0, 2, 3 })
  {
    SCOPED_TRACE(aFirst);
    NCollection_Vector<int> aVec(3);
    for (int i = 0; i < aFirst; ++i)
      aVec.Append(i);
    aVec.AppendUnset(8);
    ASSERT_EQ(aVec.Length(), aFirst + 8);
    for (int i = aFirst; i < aVec.Length(); ++i)
      aVec.ChangeValue(i) = i;
    aVec.AppendUnset(0);
    aVec.Append(aFirst + 8);
    ASSERT_EQ(aVec.Length(), aFirst + 9);
    for (int i = 0; i < aVec.Length(); ++i)
      EXPECT_EQ(aVec(i), i);
  }
}

TEST(NCollectionVector, CopiesMovesAndAllocators)
{
  const quorvane::handle<NCollection_BaseAllocator> anArena = new NCollection_IncAllocator(1024);
  NCollection_Vector<std::string> aVec(2, anArena);
  for (int i = 0; i < 9; ++i)
    aVec.Append(std::string(40, char('a' + i)));
  NCollection_Vector<std::string> aCopy(aVec);
  aCopy.ChangeValue(0) = "changed";
  EXPECT_EQ(aVec(0), std::string(40, 'a'));
  EXPECT_EQ(aCopy.Length(), 9);
  EXPECT_EQ(aCopy.Increment(), 2);

  NCollection_Vector<std::string> aMoved(std::move(aCopy));
  EXPECT_EQ(aMoved.Length(), 9);
  EXPECT_TRUE(aCopy.IsEmpty());
  aCopy.Append("reused"); // a moved-from vector keeps its increment
  EXPECT_EQ(aCopy(0), "reused");

  aVec.Clear(NCollection_BaseAllocator::CommonBaseAllocator());
  EXPECT_TRUE(aVec.IsEmpty());
  EXPECT_EQ(aVec.Allocator(), NCollection_BaseAllocator::CommonBaseAllocator());
  aVec.Append("x");
  EXPECT_EQ(aVec.Length(), 1);
}
