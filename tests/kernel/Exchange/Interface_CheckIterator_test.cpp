#include "Exchange_ToyNorm.hxx"

#include <Interface_CheckIterator.hxx>

#include <gtest/gtest.h>

namespace
{
  quorvane::handle<Interface_Check> makeCheck(const int theNbFails, const int theNbWarnings,
                                              const quorvane::handle<Standard_Transient>& theEntity = nullptr)
  {
    quorvane::handle<Interface_Check> aCheck = new Interface_Check(theEntity);
    for (int i = 0; i < theNbFails; ++i)
      aCheck->AddFail((TCollection_AsciiString("fail ") + i).ToCString());
    for (int i = 0; i < theNbWarnings; ++i)
      aCheck->AddWarning((TCollection_AsciiString("warning ") + i).ToCString());
    return aCheck;
  }

  quorvane::handle<ToyModel> makeModel(const int theNbPoints)
  {
    quorvane::handle<ToyModel> aModel = new ToyModel();
    for (int i = 1; i <= theNbPoints; ++i)
    {
      quorvane::handle<ToyPoint> aPoint = new ToyPoint();
      aPoint->Name = "p" + std::to_string(i);
      aModel->AddEntity(aPoint);
    }
    return aModel;
  }
}

TEST(Interface_CheckIterator, KeepsOnlyChecksWithMessagesAndMergesByNumber)
{
  Interface_CheckIterator aList("test");
  aList.Add(makeCheck(0, 0), 1);
  EXPECT_TRUE(aList.IsEmpty(Standard_False));
  aList.Add(makeCheck(1, 0), 2);
  aList.Add(makeCheck(0, 1), 2);
  aList.Add(makeCheck(0, 1), 0);

  int aNbChecks = 0;
  for (aList.Start(); aList.More(); aList.Next())
    ++aNbChecks;
  EXPECT_EQ(aNbChecks, 2);
  const quorvane::handle<Interface_Check> aTwo = aList.Check(2);
  EXPECT_EQ(aTwo->NbFails(), 1);
  EXPECT_EQ(aTwo->NbWarnings(), 1);
  // A number not listed gives an empty check.
  EXPECT_EQ(aList.Check(7)->Status(), Interface_CheckOK);
  EXPECT_STREQ(aList.Name(), "test");
}

TEST(Interface_CheckIterator, NumbersChecksByTheirEntityInTheModel)
{
  const quorvane::handle<ToyModel> aModel = makeModel(3);
  Interface_CheckIterator aList;
  aList.SetModel(aModel);
  aList.Add(makeCheck(1, 0, aModel->Value(3)));
  aList.Start();
  ASSERT_TRUE(aList.More());
  EXPECT_EQ(aList.Number(), 3);
  EXPECT_EQ(aList.Check(aModel->Value(3))->NbFails(), 1);
  // CCheck makes the check of an entity to add to.
  aList.CCheck(aModel->Value(1))->AddWarning("added later");
  EXPECT_EQ(aList.Check(1)->NbWarnings(), 1);
  EXPECT_EQ(aList.Check(1)->Entity(), aModel->Value(1));

  const quorvane::handle<TColStd_HSequenceOfTransient> aFailed = aList.Checkeds(Standard_True, Standard_False);
  ASSERT_EQ(aFailed->Length(), 1);
  EXPECT_EQ(aFailed->Value(1), aModel->Value(3));
  EXPECT_EQ(aList.Checkeds(Standard_False, Standard_False)->Length(), 2);
}

TEST(Interface_CheckIterator, MergeAddsChecksWithoutChangingTheSource)
{
  quorvane::handle<Interface_Check> aShared = makeCheck(1, 0);
  Interface_CheckIterator aFirst, aSecond;
  aFirst.Add(aShared, 4);
  aSecond.Add(makeCheck(0, 2), 4);
  aSecond.Add(makeCheck(1, 1), 5);
  aFirst.Merge(aSecond);
  EXPECT_EQ(aFirst.Check(4)->NbFails(), 1);
  EXPECT_EQ(aFirst.Check(4)->NbWarnings(), 2);
  EXPECT_EQ(aFirst.Check(5)->NbFails(), 1);
  // The check given first is not changed by the merge.
  EXPECT_EQ(aShared->NbWarnings(), 0);
}

TEST(Interface_CheckIterator, StatusCompliesAndExtracts)
{
  struct Row
  {
    const char* Name;
    std::vector<std::pair<int, int>> Checks; // fails, warnings
    Interface_CheckStatus Status;
    bool Ok, NoFail, Fail, Warning, Message;
    int NbFailExtracted;
  };
  const Row aRows[] = {
    { "empty", {}, Interface_CheckOK, true, true, false, false, false, 0 },
    { "warnings", { { 0, 1 }, { 0, 2 } }, Interface_CheckWarning, false, true, false, true, true, 0 },
    { "one fail among warnings", { { 0, 1 }, { 2, 0 } }, Interface_CheckFail, false, false, true, true, true, 1 },
    { "fails", { { 1, 1 }, { 1, 0 } }, Interface_CheckFail, false, false, true, false, true, 2 },
  };
  for (const Row& aRow : aRows)
  {
    SCOPED_TRACE(aRow.Name);
    Interface_CheckIterator aList;
    int aNum = 0;
    for (const auto& aCounts : aRow.Checks)
      aList.Add(makeCheck(aCounts.first, aCounts.second), ++aNum);
    EXPECT_EQ(aList.Status(), aRow.Status);
    EXPECT_EQ(aList.Complies(Interface_CheckOK), aRow.Ok);
    EXPECT_EQ(aList.Complies(Interface_CheckNoFail), aRow.NoFail);
    EXPECT_EQ(aList.Complies(Interface_CheckFail), aRow.Fail);
    EXPECT_EQ(aList.Complies(Interface_CheckWarning), aRow.Warning);
    EXPECT_EQ(aList.Complies(Interface_CheckMessage), aRow.Message);
    EXPECT_TRUE(aList.Complies(Interface_CheckAny));
    EXPECT_EQ(aList.IsEmpty(Standard_True), aRow.NbFailExtracted == 0);
    Interface_CheckIterator aFails = aList.Extract(Interface_CheckFail);
    int aNb = 0;
    for (aFails.Start(); aFails.More(); aFails.Next())
    {
      EXPECT_TRUE(aFails.Value()->HasFailed());
      ++aNb;
    }
    EXPECT_EQ(aNb, aRow.NbFailExtracted);
  }
}

TEST(Interface_CheckIterator, RemovesMessagesAndEmptiedChecks)
{
  Interface_CheckIterator aList;
  quorvane::handle<Interface_Check> aCheck = new Interface_Check();
  aCheck->AddWarning("Small edge removed");
  aList.Add(aCheck, 1);
  quorvane::handle<Interface_Check> anOther = new Interface_Check();
  anOther->AddWarning("Small edge removed");
  anOther->AddFail("No surface");
  aList.Add(anOther, 2);

  Interface_CheckIterator aSmall = aList.Extract("Small edge", 1, Interface_CheckWarning);
  int aNbSmall = 0;
  for (aSmall.Start(); aSmall.More(); aSmall.Next())
    ++aNbSmall;
  EXPECT_EQ(aNbSmall, 2);
  EXPECT_TRUE(aList.Remove("Small edge", 1, Interface_CheckAny));
  // Check 1 had nothing else and is gone; check 2 keeps its fail.
  EXPECT_EQ(aList.Check(1)->Status(), Interface_CheckOK);
  EXPECT_EQ(aList.Check(2)->NbWarnings(), 0);
  EXPECT_EQ(aList.Check(2)->NbFails(), 1);
  // The checks given were not changed.
  EXPECT_EQ(aCheck->NbWarnings(), 1);
  EXPECT_EQ(anOther->NbWarnings(), 1);
  EXPECT_FALSE(aList.Remove("Small edge", 1, Interface_CheckAny));
}
