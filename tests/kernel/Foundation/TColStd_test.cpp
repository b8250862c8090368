#include "NCollection_TestTools.hxx"

#include <NCollection_Buffer.hxx>
#include <NCollection_DoubleMap.hxx>
#include <NCollection_Handle.hxx>
#include <NCollection_IncAllocator.hxx>
#include <NCollection_Shared.hxx>
// Every collection header compiles on its own and with the others.
#include <TColStd_Array1OfAsciiString.hxx>
#include <TColStd_Array1OfBoolean.hxx>
#include <TColStd_Array1OfByte.hxx>
#include <TColStd_Array1OfCharacter.hxx>
#include <TColStd_Array1OfExtCharacter.hxx>
#include <TColStd_Array1OfExtendedString.hxx>
#include <TColStd_Array1OfHAsciiString.hxx>
#include <TColStd_Array1OfHExtendedString.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfListOfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_Array1OfTransient.hxx>
#include <TColStd_Array2OfBoolean.hxx>
#include <TColStd_Array2OfCharacter.hxx>
#include <TColStd_Array2OfInteger.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColStd_Array2OfTransient.hxx>
#include <TColStd_DataMapOfAsciiStringAsciiString.hxx>
#include <TColStd_DataMapOfAsciiStringInteger.hxx>
#include <TColStd_DataMapOfAsciiStringReal.hxx>
#include <TColStd_DataMapOfAsciiStringTransient.hxx>
#include <TColStd_DataMapOfIntegerBoolean.hxx>
#include <TColStd_DataMapOfIntegerInteger.hxx>
#include <TColStd_DataMapOfIntegerListOfInteger.hxx>
#include <TColStd_DataMapOfIntegerReal.hxx>
#include <TColStd_DataMapOfIntegerTransient.hxx>
#include <TColStd_DataMapOfStringInteger.hxx>
#include <TColStd_DataMapOfTransientInteger.hxx>
#include <TColStd_DataMapOfTransientTransient.hxx>
#include <TColStd_HArray1OfAsciiString.hxx>
#include <TColStd_HArray1OfBoolean.hxx>
#include <TColStd_HArray1OfByte.hxx>
#include <TColStd_HArray1OfCharacter.hxx>
#include <TColStd_HArray1OfExtCharacter.hxx>
#include <TColStd_HArray1OfExtendedString.hxx>
#include <TColStd_HArray1OfHAsciiString.hxx>
#include <TColStd_HArray1OfHExtendedString.hxx>
#include <TColStd_HArray1OfInteger.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColStd_HArray1OfTransient.hxx>
#include <TColStd_HArray2OfBoolean.hxx>
#include <TColStd_HArray2OfCharacter.hxx>
#include <TColStd_HArray2OfInteger.hxx>
#include <TColStd_HArray2OfReal.hxx>
#include <TColStd_HArray2OfTransient.hxx>
#include <TColStd_HPackedMapOfInteger.hxx>
#include <TColStd_HSequenceOfAsciiString.hxx>
#include <TColStd_HSequenceOfExtendedString.hxx>
#include <TColStd_HSequenceOfHAsciiString.hxx>
#include <TColStd_HSequenceOfHExtendedString.hxx>
#include <TColStd_HSequenceOfInteger.hxx>
#include <TColStd_HSequenceOfReal.hxx>
#include <TColStd_HSequenceOfTransient.hxx>
#include <TColStd_IndexedDataMapOfStringString.hxx>
#include <TColStd_IndexedDataMapOfTransientTransient.hxx>
#include <TColStd_IndexedMapOfAsciiString.hxx>
#include <TColStd_IndexedMapOfInteger.hxx>
#include <TColStd_IndexedMapOfReal.hxx>
#include <TColStd_IndexedMapOfTransient.hxx>
#include <TColStd_ListOfAsciiString.hxx>
#include <TColStd_ListOfExtendedString.hxx>
#include <TColStd_ListOfHAsciiString.hxx>
#include <TColStd_ListOfInteger.hxx>
#include <TColStd_ListOfReal.hxx>
#include <TColStd_ListOfTransient.hxx>
#include <TColStd_MapOfAsciiString.hxx>
#include <TColStd_MapOfExtendedString.hxx>
#include <TColStd_MapOfInteger.hxx>
#include <TColStd_MapOfReal.hxx>
#include <TColStd_MapOfTransient.hxx>
#include <TColStd_PackedMapOfInteger.hxx>
#include <TColStd_SequenceOfAddress.hxx>
#include <TColStd_SequenceOfAsciiString.hxx>
#include <TColStd_SequenceOfBoolean.hxx>
#include <TColStd_SequenceOfExtendedString.hxx>
#include <TColStd_SequenceOfHAsciiString.hxx>
#include <TColStd_SequenceOfHExtendedString.hxx>
#include <TColStd_SequenceOfInteger.hxx>
#include <TColStd_SequenceOfReal.hxx>
#include <TColStd_SequenceOfTransient.hxx>
#include <TShort_Array1OfShortReal.hxx>
#include <TShort_Array2OfShortReal.hxx>
#include <TShort_HArray1OfShortReal.hxx>
#include <TShort_HArray2OfShortReal.hxx>
#include <TShort_HSequenceOfShortReal.hxx>
#include <TShort_SequenceOfShortReal.hxx>

#include <random>
#include <set>
#include <vector>

namespace
{
  std::vector<int> keys(const TColStd_PackedMapOfInteger& theMap)
  {
    std::vector<int> aRes;
    for (TColStd_PackedMapOfInteger::Iterator anIter(theMap); anIter.More(); anIter.Next())
      aRes.push_back(anIter.Key());
    return aRes;
  }

  TColStd_PackedMapOfInteger make(std::initializer_list<int> theKeys)
  {
    TColStd_PackedMapOfInteger aMap;
    for (int aKey : theKeys)
      aMap.Add(aKey);
    return aMap;
  }
}

// Random adds and removals (negative numbers and block edges included)
// against std::set; iteration must come out sorted.
TEST(TColStdPackedMapOfInteger, MatchesOrderedSet)
{
  std::mt19937 aGen(31);
  TColStd_PackedMapOfInteger aMap;
  std::set<int> aModel;
  for (int aStep = 0; aStep < 20000; ++aStep)
  {
    int aKey = static_cast<int>(aGen() % 4000) - 2000;
    if (aStep % 97 == 0)
      aKey = aStep % 2 == 0 ? INT_MIN + static_cast<int>(aGen() % 40) : INT_MAX - static_cast<int>(aGen() % 40);
    if (aGen() % 3 == 0)
      ASSERT_EQ(aMap.Remove(aKey), aModel.erase(aKey) == 1);
    else
      ASSERT_EQ(aMap.Add(aKey), aModel.insert(aKey).second);
    ASSERT_EQ(aMap.Extent(), static_cast<int>(aModel.size()));
  }
  EXPECT_EQ(keys(aMap), std::vector<int>(aModel.begin(), aModel.end()));
  EXPECT_EQ(aMap.GetMinimalMapped(), *aModel.begin());
  EXPECT_EQ(aMap.GetMaximalMapped(), *aModel.rbegin());
  for (int aKey = -2100; aKey < 2100; ++aKey)
    ASSERT_EQ(aMap.Contains(aKey), aModel.count(aKey) == 1) << aKey;
}

TEST(TColStdPackedMapOfInteger, EdgesAndSetOperations)
{
  TColStd_PackedMapOfInteger anEmpty;
  EXPECT_TRUE(anEmpty.IsEmpty());
  EXPECT_EQ(anEmpty.GetMinimalMapped(), 0);
  EXPECT_EQ(anEmpty.GetMaximalMapped(), 0);
  EXPECT_TRUE(keys(anEmpty).empty());

  // Block boundaries: -33, -32, -1, 0, 31, 32 fall in four different blocks.
  const TColStd_PackedMapOfInteger aLeft = make({ -33, -32, -1, 0, 31, 32 });
  const TColStd_PackedMapOfInteger aRight = make({ -1, 31, 100 });
  EXPECT_EQ(aLeft.NbBlocks(), 4);
  EXPECT_EQ(keys(aLeft), (std::vector<int>{ -33, -32, -1, 0, 31, 32 }));

  struct Case
  {
    const char* Name;
    std::function<bool(TColStd_PackedMapOfInteger&)> Operation;
    std::vector<int> Expected;
    bool Changed;
  };
  const Case aCases[] = {
    { "Unite", [&](TColStd_PackedMapOfInteger& m) { return m.Unite(aRight); }, { -33, -32, -1, 0, 31, 32, 100 }, true },
    { "Unite subset", [&](TColStd_PackedMapOfInteger& m) { return m.Unite(make({ 0, 32 })); }, { -33, -32, -1, 0, 31, 32 }, false },
    { "Intersect", [&](TColStd_PackedMapOfInteger& m) { return m.Intersect(aRight); }, { -1, 31 }, true },
    { "Subtract", [&](TColStd_PackedMapOfInteger& m) { return m.Subtract(aRight); }, { -33, -32, 0, 32 }, true },
    { "Differ", [&](TColStd_PackedMapOfInteger& m) { return m.Differ(aRight); }, { -33, -32, 0, 32, 100 }, true },
    { "Subtract self", [&](TColStd_PackedMapOfInteger& m) { return m.Subtract(m); }, {}, true },
    { "Intersect self", [&](TColStd_PackedMapOfInteger& m) { return m.Intersect(m); }, { -33, -32, -1, 0, 31, 32 }, false },
  };
  for (const Case& aCase : aCases)
  {
    TColStd_PackedMapOfInteger aMap = aLeft;
    EXPECT_EQ(aCase.Operation(aMap), aCase.Changed) << aCase.Name;
    EXPECT_EQ(keys(aMap), aCase.Expected) << aCase.Name;
    EXPECT_EQ(aMap.Extent(), static_cast<int>(aCase.Expected.size())) << aCase.Name;
  }

  TColStd_PackedMapOfInteger aResult;
  aResult.Difference(aLeft, aRight);
  EXPECT_EQ(keys(aResult), (std::vector<int>{ -33, -32, 0, 32, 100 }));
  EXPECT_TRUE(make({ -1, 31 }).IsSubset(aLeft));
  EXPECT_FALSE(aRight.IsSubset(aLeft));
  EXPECT_TRUE(aLeft.HasIntersection(aRight));
  EXPECT_FALSE(aLeft.HasIntersection(make({ 1000 })));
  EXPECT_TRUE(make({ 5, 6 }) == make({ 6, 5 }));

  // An iterator works on a snapshot: changing the map does not disturb it.
  TColStd_PackedMapOfInteger aMap = make({ 1, 2, 3 });
  std::vector<int> aSeen;
  for (TColStd_PackedMapOfInteger::Iterator anIter(aMap); anIter.More(); anIter.Next())
  {
    aSeen.push_back(anIter.Key());
    aMap.Remove(anIter.Key() + 1);
  }
  EXPECT_EQ(aSeen, (std::vector<int>{ 1, 2, 3 }));
  EXPECT_EQ(keys(aMap), (std::vector<int>{ 1 }));
}

TEST(TColStdHandleCollections, ArraysAndSequencesTravelByHandle)
{
  const quorvane::handle<TColStd_HArray1OfReal> anArr = new TColStd_HArray1OfReal(0, 2, 1.5);
  EXPECT_STREQ(anArr->DynamicType()->Name(), "TColStd_HArray1OfReal");
  EXPECT_EQ(anArr->Lower(), 0);
  EXPECT_EQ(anArr->Array1().Value(2), 1.5);
  anArr->ChangeArray1().SetValue(1, 4.0);
  EXPECT_EQ(anArr->Value(1), 4.0);
  EXPECT_TRUE(RaisesFailure([&] { anArr->Value(3); }, "Standard_OutOfRange", "NCollection_Array1::Value"));

  const quorvane::handle<TColStd_HArray2OfInteger> aGrid = new TColStd_HArray2OfInteger(1, 3, 1, 4, 7);
  EXPECT_EQ(aGrid->Array2().Value(3, 4), 7);
  EXPECT_TRUE(RaisesFailure([&] { aGrid->ChangeArray2().SetValue(4, 1, 0); }, "Standard_OutOfRange", "NCollection_Array2::SetValue"));

  const quorvane::handle<TColStd_HSequenceOfInteger> aFirst = new TColStd_HSequenceOfInteger();
  const quorvane::handle<TColStd_HSequenceOfInteger> aSecond = new TColStd_HSequenceOfInteger();
  aFirst->Append(1);
  aSecond->Append(2);
  aSecond->Append(3);
  aFirst->Prepend(aSecond); // items move; the other sequence ends empty
  EXPECT_TRUE(aSecond->IsEmpty());
  EXPECT_EQ(aFirst->Length(), 3);
  EXPECT_EQ(aFirst->Value(1), 2);
  EXPECT_EQ(aFirst->Sequence().Last(), 1);
  EXPECT_TRUE(aFirst->IsKind("Standard_Transient"));

  // A sequence of transients appends objects, and splices only its own kind.
  const quorvane::handle<TColStd_HSequenceOfTransient> anObjects = new TColStd_HSequenceOfTransient();
  anObjects->Append(quorvane::handle<Standard_Transient>(anArr));
  anObjects->Append(aGrid);
  EXPECT_EQ(anObjects->Length(), 2);
  EXPECT_EQ(anObjects->Value(1), anArr);
  EXPECT_STREQ(anObjects->DynamicType()->Name(), "TColStd_HSequenceOfTransient");
  EXPECT_STREQ(QRV_TYPE(TColStd_HArray1OfTransient)->Name(), "TColStd_HArray1OfTransient");

  const quorvane::handle<TShort_HArray1OfShortReal> aShort = new TShort_HArray1OfShortReal(1, 6, 0.5f);
  EXPECT_EQ(aShort->Length(), 6);

  const quorvane::handle<TColStd_HPackedMapOfInteger> aPacked = new TColStd_HPackedMapOfInteger();
  aPacked->ChangeMap().Add(7);
  EXPECT_TRUE(aPacked->Map().Contains(7));
}

TEST(NCollectionDoubleMap, OneToOneBindings)
{
  NCollection_DoubleMap<int, TCollection_AsciiString> aMap;
  aMap.Bind(1, "one");
  aMap.Bind(2, "two");
  EXPECT_TRUE(aMap.AreBound(1, "one"));
  EXPECT_FALSE(aMap.AreBound(1, "two"));
  EXPECT_EQ(aMap.Find1(2), "two");
  EXPECT_EQ(aMap.Find2("one"), 1);
  EXPECT_EQ(aMap.Seek2("three"), nullptr);
  CheckFailures({
    { "first key bound", [&] { aMap.Bind(1, "uno"); }, "Standard_MultiplyDefined", "NCollection_DoubleMap::Bind" },
    { "second key bound", [&] { aMap.Bind(3, "one"); }, "Standard_MultiplyDefined", "NCollection_DoubleMap::Bind" },
    { "Find1", [&] { aMap.Find1(9); }, "Standard_NoSuchObject", "NCollection_DoubleMap::Find1" },
    { "Find2", [&] { aMap.Find2("nine"); }, "Standard_NoSuchObject", "NCollection_DoubleMap::Find2" },
  });
  EXPECT_EQ(aMap.Extent(), 2);

  // Unbinding by either side frees both keys.
  EXPECT_TRUE(aMap.UnBind2("one"));
  EXPECT_FALSE(aMap.IsBound1(1));
  aMap.Bind(1, "uno");
  EXPECT_TRUE(aMap.UnBind1(2));
  EXPECT_FALSE(aMap.IsBound2("two"));
  for (int i = 10; i < 500; ++i)
    aMap.Bind(i, TCollection_AsciiString(i * 3));
  for (int i = 10; i < 500; ++i)
    ASSERT_EQ(aMap.Find2(TCollection_AsciiString(i * 3)), i);
  NCollection_DoubleMap<int, TCollection_AsciiString> aCopy(aMap);
  EXPECT_EQ(aCopy.Extent(), aMap.Extent());
  EXPECT_EQ(aCopy.Find1(1), "uno");
}

TEST(NCollectionSharedObjects, BufferHandleShared)
{
  const quorvane::handle<NCollection_Buffer> aBuffer = new NCollection_Buffer(NCollection_BaseAllocator::CommonBaseAllocator(), 16);
  EXPECT_FALSE(aBuffer->IsEmpty());
  EXPECT_EQ(aBuffer->Size(), 16u);
  aBuffer->ChangeData()[15] = 7;
  EXPECT_EQ(aBuffer->Data()[15], 7);
  EXPECT_TRUE(aBuffer->Allocate(64));
  EXPECT_EQ(aBuffer->Size(), 64u);
  EXPECT_FALSE(aBuffer->Allocate(0));
  EXPECT_TRUE(aBuffer->IsEmpty());

  // Without an allocator the buffer wraps caller memory and never frees it.
  Standard_Byte aLocal[4] = { 1, 2, 3, 4 };
  {
    NCollection_Buffer aView(nullptr, 4, aLocal);
    EXPECT_EQ(aView.Data(), aLocal);
    EXPECT_FALSE(aView.Allocate(8));
  }
  EXPECT_EQ(aLocal[3], 4);

  int aDeleted = 0;
  struct Counted
  {
    explicit Counted(int* theCounter) : Counter(theCounter) {}
    ~Counted() { ++*Counter; }
    int* Counter;
    int Value = 5;
  };
  {
    NCollection_Handle<Counted> aFirst(new Counted(&aDeleted));
    NCollection_Handle<Counted> aSecond = aFirst;
    EXPECT_EQ(aSecond->Value, 5);
    quorvane::handle<Standard_Transient> anAsTransient = aFirst;
    EXPECT_EQ(NCollection_Handle<Counted>::DownCast(anAsTransient).get(), aFirst.get());
    aFirst.Nullify();
    EXPECT_EQ(aDeleted, 0);
    EXPECT_TRUE(aFirst.IsNull());
    EXPECT_EQ(aFirst.get(), nullptr);
  }
  EXPECT_EQ(aDeleted, 1);

  const quorvane::handle<NCollection_Shared<NCollection_Sequence<int>>> aShared = new NCollection_Shared<NCollection_Sequence<int>>();
  aShared->Append(3);
  quorvane::handle<Standard_Transient> aBase = aShared;
  EXPECT_EQ(aShared->Length(), 1);
  EXPECT_EQ(aBase->GetRefCount(), 2);
}
