#include "NCollection_TestTools.hxx"

#include <NCollection_IncAllocator.hxx>
#include <NCollection_Sequence.hxx>

#include <deque>
#include <random>
#include <string>

namespace
{
  std::deque<int> toDeque(const NCollection_Sequence<int>& theSeq)
  {
    std::deque<int> aRes;
    for (NCollection_Sequence<int>::Iterator anIter(theSeq); anIter.More(); anIter.Next())
      aRes.push_back(anIter.Value());
    return aRes;
  }
}

// Random edits checked against a std::deque model after every step.
TEST(NCollectionSequence, RandomEditsMatchModel)
{
  std::mt19937 aGen(12345);
  NCollection_Sequence<int> aSeq;
  std::deque<int> aModel;
  for (int aStep = 0; aStep < 4000; ++aStep)
  {
    const int anOp = static_cast<int>(aGen() % 8);
    const int aValue = static_cast<int>(aGen() % 1000);
    const int aLen = aSeq.Length();
    switch (anOp)
    {
      case 0: aSeq.Append(aValue); aModel.push_back(aValue); break;
      case 1: aSeq.Prepend(aValue); aModel.push_front(aValue); break;
      case 2:
      {
        const int anIndex = 1 + static_cast<int>(aGen() % (aLen + 1));
        aSeq.InsertBefore(anIndex, aValue);
        aModel.insert(aModel.begin() + (anIndex - 1), aValue);
        break;
      }
      case 3:
      {
        const int anIndex = static_cast<int>(aGen() % (aLen + 1));
        aSeq.InsertAfter(anIndex, aValue);
        aModel.insert(aModel.begin() + anIndex, aValue);
        break;
      }
      case 4:
        if (aLen > 0)
        {
          const int anIndex = 1 + static_cast<int>(aGen() % aLen);
          aSeq.Remove(anIndex);
          aModel.erase(aModel.begin() + (anIndex - 1));
        }
        break;
      case 5:
        if (aLen > 1)
        {
          const int i = 1 + static_cast<int>(aGen() % aLen), j = 1 + static_cast<int>(aGen() % aLen);
          aSeq.Exchange(i, j);
          std::swap(aModel[i - 1], aModel[j - 1]);
        }
        break;
      case 6:
        if (aStep % 50 == 0)
        {
          aSeq.Reverse();
          std::reverse(aModel.begin(), aModel.end());
        }
        break;
      case 7:
        if (aLen > 2)
        {
          const int aFrom = 1 + static_cast<int>(aGen() % aLen);
          const int aTo = aFrom + static_cast<int>(aGen() % (aLen - aFrom + 1));
          aSeq.Remove(aFrom, aTo);
          aModel.erase(aModel.begin() + (aFrom - 1), aModel.begin() + aTo);
        }
        break;
    }
    ASSERT_EQ(aSeq.Length(), static_cast<int>(aModel.size())) << "step " << aStep;
  }
  EXPECT_EQ(toDeque(aSeq), aModel);
  for (int i = 1; i <= aSeq.Length(); ++i)
    ASSERT_EQ(aSeq.Value(i), aModel[i - 1]);
}

TEST(NCollectionSequence, BoundsAndFailures)
{
  NCollection_Sequence<int> aSeq;
  NCollection_Sequence<int> anEmpty;
  for (int i = 1; i <= 3; ++i)
    aSeq.Append(i * 10);
  EXPECT_EQ(aSeq.Lower(), 1);
  EXPECT_EQ(aSeq.Upper(), 3);
  EXPECT_EQ(aSeq.First(), 10);
  EXPECT_EQ(aSeq.Last(), 30);
  EXPECT_EQ(aSeq(2), 20);

  CheckFailures({
    { "Value(0)", [&] { aSeq.Value(0); }, "Standard_OutOfRange", "NCollection_Sequence::Value" },
    { "Value(4)", [&] { aSeq.Value(4); }, "Standard_OutOfRange", "NCollection_Sequence::Value" },
    { "ChangeValue(0)", [&] { aSeq.ChangeValue(0); }, "Standard_OutOfRange", "NCollection_Sequence::ChangeValue" },
    { "SetValue(4)", [&] { aSeq.SetValue(4, 1); }, "Standard_OutOfRange", "NCollection_Sequence::SetValue" },
    { "First of empty", [&] { anEmpty.First(); }, "Standard_NoSuchObject", "NCollection_Sequence::First" },
    { "Last of empty", [&] { anEmpty.Last(); }, "Standard_NoSuchObject", "NCollection_Sequence::Last" },
    { "Remove(0)", [&] { aSeq.Remove(0); }, "Standard_OutOfRange", "NCollection_Sequence::Remove" },
    { "Remove(3, 2)", [&] { aSeq.Remove(3, 2); }, "Standard_OutOfRange", "NCollection_Sequence::Remove" },
    { "InsertBefore(5)", [&] { aSeq.InsertBefore(5, 1); }, "Standard_OutOfRange", "NCollection_Sequence::InsertBefore" },
    { "InsertAfter(-1)", [&] { aSeq.InsertAfter(-1, 1); }, "Standard_OutOfRange", "NCollection_Sequence::InsertAfter" },
    { "Exchange(1, 4)", [&] { aSeq.Exchange(1, 4); }, "Standard_OutOfRange", "NCollection_Sequence::Exchange" },
  });
  // Failed calls leave the sequence unchanged.
  EXPECT_EQ(toDeque(aSeq), (std::deque<int>{ 10, 20, 30 }));
}

TEST(NCollectionSequence, ReferencesSurviveInsertions)
{
  NCollection_Sequence<std::string> aSeq;
  const std::string& aRef = aSeq.Append("anchor");
  for (int i = 0; i < 1000; ++i)
  {
    aSeq.Prepend(std::to_string(i));
    aSeq.InsertAfter(aSeq.Length() / 2, "mid");
  }
  EXPECT_EQ(aRef, "anchor");
  bool aFound = false;
  for (const std::string& anItem : aSeq)
    aFound = aFound || &anItem == &aRef;
  EXPECT_TRUE(aFound);
}

TEST(NCollectionSequence, MovingWholeSequences)
{
  struct Case
  {
    const char* Name;
    bool SameAllocator;
  };
  const Case aCases[] = { { "same allocator (nodes move)", true }, { "other allocator (items copied)", false } };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    NCollection_Sequence<int> aMain;
    NCollection_Sequence<int> anOther(aCase.SameAllocator ? aMain.Allocator()
                                                          : quorvane::handle<NCollection_BaseAllocator>(new NCollection_IncAllocator()));
    aMain.Append(1);
    aMain.Append(2);
    anOther.Append(7);
    anOther.Append(8);
    aMain.Prepend(anOther);
    EXPECT_TRUE(anOther.IsEmpty());
    EXPECT_EQ(toDeque(aMain), (std::deque<int>{ 7, 8, 1, 2 }));

    anOther.Append(5);
    aMain.InsertBefore(3, anOther);
    EXPECT_TRUE(anOther.IsEmpty());
    EXPECT_EQ(toDeque(aMain), (std::deque<int>{ 7, 8, 5, 1, 2 }));

    anOther.Append(99);
    aMain.Split(4, anOther);
    EXPECT_EQ(toDeque(aMain), (std::deque<int>{ 7, 8, 5 }));
    EXPECT_EQ(toDeque(anOther), (std::deque<int>{ 1, 2 }));

    aMain.Append(anOther);
    EXPECT_TRUE(anOther.IsEmpty());
    EXPECT_EQ(toDeque(aMain), (std::deque<int>{ 7, 8, 5, 1, 2 }));
  }
}

TEST(NCollectionSequence, IteratorRemovalAndCopies)
{
  NCollection_Sequence<int> aSeq;
  for (int i = 1; i <= 10; ++i)
    aSeq.Append(i);
  NCollection_Sequence<int> aCopy(aSeq);

  // Removing through the iterator leaves it on the next item.
  for (NCollection_Sequence<int>::Iterator anIter(aSeq); anIter.More();)
  {
    if (anIter.Value() % 2 == 0)
      aSeq.Remove(anIter);
    else
      anIter.Next();
  }
  EXPECT_EQ(toDeque(aSeq), (std::deque<int>{ 1, 3, 5, 7, 9 }));
  EXPECT_EQ(aCopy.Length(), 10);

  NCollection_Sequence<int> aMoved(std::move(aCopy));
  EXPECT_TRUE(aCopy.IsEmpty());
  EXPECT_EQ(aMoved.Length(), 10);
  aCopy = aSeq;
  EXPECT_EQ(toDeque(aCopy), toDeque(aSeq));
  aCopy.ChangeValue(1) = 100;
  EXPECT_EQ(aSeq.First(), 1);
}
