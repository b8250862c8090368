#include "NCollection_TestTools.hxx"

#include <NCollection_Array1.hxx>
#include <NCollection_Array2.hxx>

#include <numeric>
#include <string>
#include <vector>

TEST(NCollectionArray1, AnyLowerBound)
{
  struct Case
  {
    const char* Name;
    int Lower;
    int Upper;
  };
  const Case aCases[] = {
    { "from 1", 1, 5 }, { "from 0", 0, 4 }, { "negative", -3, 1 }, { "single", 7, 7 }, { "large bounds", 1000000, 1000002 },
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    NCollection_Array1<int> anArr(aCase.Lower, aCase.Upper);
    EXPECT_EQ(anArr.Lower(), aCase.Lower);
    EXPECT_EQ(anArr.Upper(), aCase.Upper);
    EXPECT_EQ(anArr.Length(), aCase.Upper - aCase.Lower + 1);
    EXPECT_EQ(anArr.Size(), anArr.Length());
    for (int i = aCase.Lower; i <= aCase.Upper; ++i)
      anArr.SetValue(i, i * 2);
    EXPECT_EQ(anArr.First(), aCase.Lower * 2);
    EXPECT_EQ(anArr.Last(), aCase.Upper * 2);
    EXPECT_EQ(anArr(aCase.Lower), anArr.Value(aCase.Lower));
    int aSum = 0;
    for (const int aValue : anArr)
      aSum += aValue;
    int anExpected = 0;
    for (int i = aCase.Lower; i <= aCase.Upper; ++i)
      anExpected += i * 2;
    EXPECT_EQ(aSum, anExpected);

    CheckFailures({
      { "Value below", [&] { anArr.Value(aCase.Lower - 1); }, "Standard_OutOfRange", "NCollection_Array1::Value" },
      { "Value above", [&] { anArr.Value(aCase.Upper + 1); }, "Standard_OutOfRange", "NCollection_Array1::Value" },
      { "operator() above", [&] { const auto& aConst = anArr; aConst(aCase.Upper + 1); }, "Standard_OutOfRange", "NCollection_Array1::Value" },
      { "ChangeValue below", [&] { anArr.ChangeValue(aCase.Lower - 1); }, "Standard_OutOfRange", "NCollection_Array1::ChangeValue" },
      { "SetValue above", [&] { anArr.SetValue(aCase.Upper + 1, 0); }, "Standard_OutOfRange", "NCollection_Array1::SetValue" },
    });
  }
}

TEST(NCollectionArray1, EmptyArrays)
{
  NCollection_Array1<double> aDefault;
  EXPECT_EQ(aDefault.Lower(), 1);
  EXPECT_EQ(aDefault.Upper(), 0);
  EXPECT_TRUE(aDefault.IsEmpty());
  EXPECT_EQ(aDefault.begin(), aDefault.end());
  CheckFailures({
    { "Value(1)", [&] { aDefault.Value(1); }, "Standard_OutOfRange", "NCollection_Array1::Value" },
    { "First", [&] { aDefault.First(); }, "Standard_OutOfRange", "NCollection_Array1::First" },
    { "reversed bounds", [] { NCollection_Array1<int> aBad(5, 2); }, "Standard_RangeError", "NCollection_Array1 : invalid bounds" },
  });
  NCollection_Array1<double> anEmpty(0, -1);
  EXPECT_TRUE(anEmpty.IsEmpty());
  EXPECT_EQ(anEmpty.Length(), 0);
}

TEST(NCollectionArray1, WrappingResizeAndAssign)
{
  std::vector<int> aBuffer = { 1, 2, 3, 4 };
  {
    NCollection_Array1<int> aView(aBuffer[0], 0, 3);
    EXPECT_FALSE(aView.IsDeletable());
    aView.ChangeValue(2) = 30;
    NCollection_Array1<int> aSource(1, 4);
    aSource.Init(9);
    aView = aSource; // same length: values copied into the caller's memory
    EXPECT_EQ(aView.Lower(), 0);
    NCollection_Array1<int> aShort(1, 2);
    EXPECT_TRUE(RaisesFailure([&] { aView = aShort; }, "Standard_DimensionMismatch", "NCollection_Array1::Assign"));
  }
  EXPECT_EQ(aBuffer, (std::vector<int>{ 9, 9, 9, 9 })); // still alive, not freed by the view

  NCollection_Array1<std::string> aStrings(1, 3);
  aStrings(1) = "a";
  aStrings(2) = "b";
  aStrings(3) = "c";
  struct ResizeCase
  {
    const char* Name;
    int Lower;
    int Upper;
    bool Copy;
    std::vector<std::string> Expected;
  };
  const ResizeCase aResizes[] = {
    { "grow with copy", 0, 4, true, { "a", "b", "c", "", "" } },
    { "shrink with copy keeps the first items", 5, 6, true, { "a", "b" } },
    { "without copy", 1, 2, false, { "", "" } },
  };
  for (const ResizeCase& aCase : aResizes)
  {
    SCOPED_TRACE(aCase.Name);
    NCollection_Array1<std::string> anArr(aStrings);
    anArr.Resize(aCase.Lower, aCase.Upper, aCase.Copy);
    EXPECT_EQ(anArr.Lower(), aCase.Lower);
    EXPECT_EQ(std::vector<std::string>(anArr.begin(), anArr.end()), aCase.Expected);
  }

  // An owning array of another length takes the source's bounds.
  NCollection_Array1<std::string> aTarget(0, 0);
  aTarget = aStrings;
  EXPECT_EQ(aTarget.Lower(), 1);
  EXPECT_EQ(aTarget.Upper(), 3);
  EXPECT_EQ(aTarget(3), "c");

  NCollection_Array1<std::string> aMoved(std::move(aTarget));
  EXPECT_TRUE(aTarget.IsEmpty());
  EXPECT_EQ(aMoved.Length(), 3);
  aMoved.UpdateLowerBound(10);
  EXPECT_EQ(aMoved.Upper(), 12);
  EXPECT_EQ(aMoved(10), "a");
}

TEST(NCollectionArray2, BoundsAndLayout)
{
  NCollection_Array2<int> anArr(1, 2, 0, 2);
  EXPECT_EQ(anArr.NbRows(), 2);
  EXPECT_EQ(anArr.NbColumns(), 3);
  EXPECT_EQ(anArr.RowLength(), 3);
  EXPECT_EQ(anArr.ColLength(), 2);
  for (int r = 1; r <= 2; ++r)
    for (int c = 0; c <= 2; ++c)
      anArr.SetValue(r, c, r * 10 + c);
  // Stored row by row.
  EXPECT_EQ(std::vector<int>(anArr.begin(), anArr.end()), (std::vector<int>{ 10, 11, 12, 20, 21, 22 }));
  CheckFailures({
    { "Value row", [&] { anArr.Value(0, 0); }, "Standard_OutOfRange", "NCollection_Array2::Value" },
    { "Value col", [&] { anArr.Value(1, 3); }, "Standard_OutOfRange", "NCollection_Array2::Value" },
    { "ChangeValue", [&] { anArr.ChangeValue(3, 0); }, "Standard_OutOfRange", "NCollection_Array2::ChangeValue" },
    { "SetValue", [&] { anArr.SetValue(1, -1, 0); }, "Standard_OutOfRange", "NCollection_Array2::SetValue" },
  });

  NCollection_Array2<int> aCopy(anArr);
  aCopy.Resize(0, 2, 5, 6, true);
  EXPECT_EQ(aCopy.Value(0, 5), 10);
  EXPECT_EQ(aCopy.Value(0, 6), 11);
  EXPECT_EQ(aCopy.Value(1, 6), 21);
  EXPECT_EQ(aCopy.Value(2, 5), 0);
  EXPECT_EQ(anArr.Value(2, 2), 22);

  NCollection_Array2<int> anAssigned;
  anAssigned = anArr;
  EXPECT_EQ(anAssigned.LowerCol(), 0);
  EXPECT_EQ(anAssigned.Value(2, 1), 21);
}
