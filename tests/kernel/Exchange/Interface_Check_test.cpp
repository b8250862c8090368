#include <Interface_Check.hxx>
#include <Interface_MSG.hxx>
#include <Message_Msg.hxx>
#include <Standard_OutOfRange.hxx>

#include <gtest/gtest.h>

#include <sstream>

TEST(Interface_Check, KeepsFinalAndOriginalTexts)
{
  quorvane::handle<Interface_Check> aCheck = new Interface_Check();
  aCheck->AddFail("Edge 12 has no curve", "Edge %d has no curve");
  aCheck->AddFail("Loop not closed");
  aCheck->AddWarning("Tolerance raised to 0.1", "Tolerance raised to %f");
  aCheck->AddFail("");
  aCheck->AddWarning(nullptr);

  ASSERT_EQ(aCheck->NbFails(), 2);
  ASSERT_EQ(aCheck->NbWarnings(), 1);
  EXPECT_STREQ(aCheck->CFail(1), "Edge 12 has no curve");
  EXPECT_STREQ(aCheck->CFail(1, Standard_False), "Edge %d has no curve");
  // Without an original, the original is the text itself.
  EXPECT_STREQ(aCheck->CFail(2, Standard_False), "Loop not closed");
  EXPECT_STREQ(aCheck->CWarning(1, Standard_False), "Tolerance raised to %f");
  EXPECT_EQ(aCheck->Fails(Standard_False)->Value(1)->String(), "Edge %d has no curve");
  EXPECT_THROW(aCheck->Fail(3), Standard_OutOfRange);
  EXPECT_THROW(aCheck->Warning(0), Standard_OutOfRange);
}

TEST(Interface_Check, MessageTemplatesGiveBothForms)
{
  Message_Msg aMsg;
  aMsg.Set("Face %d: %s");
  aMsg << 7 << "no surface";
  quorvane::handle<Interface_Check> aCheck = new Interface_Check();
  aCheck->SendFail(aMsg);
  aCheck->SendMsg(aMsg);
  EXPECT_STREQ(aCheck->CFail(1), "Face 7: no surface");
  EXPECT_STREQ(aCheck->CFail(1, Standard_False), "Face %d: %s");
  EXPECT_EQ(aCheck->NbInfoMsgs(), 1);
  // Information messages do not change the status.
  aCheck->ClearFails();
  EXPECT_EQ(aCheck->Status(), Interface_CheckOK);
}

TEST(Interface_Check, StatusAnswersEveryQuery)
{
  struct Row
  {
    const char* Name;
    int NbFails, NbWarnings;
    Interface_CheckStatus Status;
    bool Ok, Warning, Fail, Any, Message, NoFail;
  };
  const Row aRows[] = {
    { "empty", 0, 0, Interface_CheckOK, true, false, false, true, false, true },
    { "warnings only", 0, 2, Interface_CheckWarning, false, true, false, true, true, true },
    { "fail only", 1, 0, Interface_CheckFail, false, false, true, true, true, false },
    { "fail and warning", 1, 1, Interface_CheckFail, false, false, true, true, true, false },
  };
  for (const Row& aRow : aRows)
  {
    SCOPED_TRACE(aRow.Name);
    quorvane::handle<Interface_Check> aCheck = new Interface_Check();
    for (int i = 0; i < aRow.NbFails; ++i)
      aCheck->AddFail("f");
    for (int i = 0; i < aRow.NbWarnings; ++i)
      aCheck->AddWarning("w");
    EXPECT_EQ(aCheck->Status(), aRow.Status);
    EXPECT_EQ(aCheck->Complies(Interface_CheckOK), aRow.Ok);
    EXPECT_EQ(aCheck->Complies(Interface_CheckWarning), aRow.Warning);
    EXPECT_EQ(aCheck->Complies(Interface_CheckFail), aRow.Fail);
    EXPECT_EQ(aCheck->Complies(Interface_CheckAny), aRow.Any);
    EXPECT_EQ(aCheck->Complies(Interface_CheckMessage), aRow.Message);
    EXPECT_EQ(aCheck->Complies(Interface_CheckNoFail), aRow.NoFail);
  }
}

TEST(Interface_Check, MatchesAndRemovesMessagesByInclusion)
{
  struct Row
  {
    const char* Name;
    const char* Text;
    int Incl;
    Interface_CheckStatus Status;
    bool Complies;
  };
  const Row aRows[] = {
    { "equal fail", "Bad curve", 0, Interface_CheckFail, true },
    { "equal text is not a fail of warning kind", "Bad curve", 0, Interface_CheckWarning, false },
    { "part of a warning", "raised", 1, Interface_CheckWarning, true },
    { "part of a fail, warnings only", "curve", 1, Interface_CheckWarning, false },
    { "message inside the text", "Bad curve on face 3", -1, Interface_CheckAny, true },
    { "no match", "Other", 0, Interface_CheckAny, false },
  };
  for (const Row& aRow : aRows)
  {
    SCOPED_TRACE(aRow.Name);
    quorvane::handle<Interface_Check> aCheck = new Interface_Check();
    aCheck->AddFail("Bad curve");
    aCheck->AddWarning("Tolerance raised");
    const quorvane::handle<TCollection_HAsciiString> aText = new TCollection_HAsciiString(aRow.Text);
    EXPECT_EQ(aCheck->Complies(aText, aRow.Incl, aRow.Status), aRow.Complies);
    EXPECT_EQ(aCheck->Remove(aText, aRow.Incl, aRow.Status), aRow.Complies);
    EXPECT_EQ(aCheck->NbFails() + aCheck->NbWarnings(), aRow.Complies ? 1 : 2);
  }
}

TEST(Interface_Check, MendTurnsFailsIntoWarnings)
{
  quorvane::handle<Interface_Check> aCheck = new Interface_Check();
  aCheck->AddFail("a");
  aCheck->AddFail("b");
  aCheck->AddFail("c");
  EXPECT_FALSE(aCheck->Mend("M: ", 4));
  EXPECT_TRUE(aCheck->Mend("M: ", 2));
  ASSERT_EQ(aCheck->NbFails(), 2);
  EXPECT_STREQ(aCheck->CFail(2), "c");
  ASSERT_EQ(aCheck->NbWarnings(), 1);
  EXPECT_STREQ(aCheck->CWarning(1), "M: b");
  EXPECT_TRUE(aCheck->Mend("", 0));
  EXPECT_FALSE(aCheck->HasFailed());
  EXPECT_EQ(aCheck->NbWarnings(), 3);
  EXPECT_FALSE(aCheck->Mend("", 0));
}

TEST(Interface_Check, MergesMessagesOfAnotherCheck)
{
  const quorvane::handle<Standard_Transient> anEntity = new TCollection_HAsciiString("e");
  quorvane::handle<Interface_Check> anOther = new Interface_Check(anEntity);
  anOther->AddFail("f1", "o1");
  anOther->AddWarning("w1");

  quorvane::handle<Interface_Check> aMerged = new Interface_Check();
  aMerged->GetMessages(anOther);
  EXPECT_EQ(aMerged->Entity(), anEntity);
  EXPECT_STREQ(aMerged->CFail(1, Standard_False), "o1");
  EXPECT_EQ(aMerged->NbWarnings(), 1);

  quorvane::handle<Interface_Check> aSoftened = new Interface_Check();
  aSoftened->GetAsWarning(anOther, Standard_True);
  EXPECT_FALSE(aSoftened->HasFailed());
  ASSERT_EQ(aSoftened->NbWarnings(), 1);
  EXPECT_STREQ(aSoftened->CWarning(1), "f1");
  aSoftened->GetAsWarning(anOther, Standard_False);
  EXPECT_EQ(aSoftened->NbWarnings(), 3);

  // Merging a check into itself changes nothing.
  aMerged->GetMessages(aMerged);
  EXPECT_EQ(aMerged->NbFails(), 1);
}

TEST(Interface_Check, PrintsByLevelAndForm)
{
  quorvane::handle<Interface_Check> aCheck = new Interface_Check();
  aCheck->AddFail("Edge 3 open", "Edge %d open");
  aCheck->AddWarning("Small face");
  aCheck->AddInfoMsg("Read in 2 passes");
  struct Row
  {
    const char* Name;
    int Level, Final;
    const char* Expected;
  };
  const Row aRows[] = {
    { "fails", 1, 1, "Fail    : Edge 3 open\n" },
    { "fails, original", 1, 0, "Fail    : Edge %d open\n" },
    { "fails, both forms", 1, 2, "Fail    : Edge 3 open  [Edge %d open]\n" },
    { "fails and warnings", 2, 1, "Fail    : Edge 3 open\nWarning : Small face\n" },
    { "all", 3, 1, "Fail    : Edge 3 open\nWarning : Small face\nInfo    : Read in 2 passes\n" },
  };
  for (const Row& aRow : aRows)
  {
    SCOPED_TRACE(aRow.Name);
    std::ostringstream aStream;
    aCheck->Print(aStream, aRow.Level, aRow.Final);
    EXPECT_EQ(aStream.str(), aRow.Expected);
  }
}

TEST(Interface_MSG, TranslatesRecordedKeysAndReadsFiles)
{
  EXPECT_STREQ(Interface_MSG::Translated("XSTEP_no_such_key"), "XSTEP_no_such_key");
  Interface_MSG::Record("XSTEP_test_key", "first");
  const char* aFirst = Interface_MSG::Translated("XSTEP_test_key");
  Interface_MSG::Record("XSTEP_test_key", "second");
  EXPECT_STREQ(Interface_MSG::Translated("XSTEP_test_key"), "second");
  // A translation handed out stays valid after it is replaced.
  EXPECT_STREQ(aFirst, "first");

  std::istringstream aFile("ignored\n@@ comment\n@XSTEP_a\nline 1\nline 2\n@XSTEP_b\nbee\n");
  EXPECT_EQ(Interface_MSG::Read(aFile), 2);
  EXPECT_STREQ(Interface_MSG::Translated("XSTEP_a"), "line 1\nline 2");
  EXPECT_TRUE(Interface_MSG::IsKey("XSTEP_b"));
  std::ostringstream anOut;
  EXPECT_EQ(Interface_MSG::Write(anOut, "XSTEP_b"), 1);
  EXPECT_EQ(anOut.str(), "@XSTEP_b\nbee\n");
}

TEST(Interface_MSG, FormatsDates)
{
  EXPECT_EQ(Interface_MSG::TDate(2024, 3, 5, 7, 8, 9), "2024-03-05:07-08-09");
  EXPECT_EQ(Interface_MSG::TDate(2024, 3, 5, 7, 8, 9, "C:%4.4d/%2.2d/%2.2d"), "2024/03/05");
  // A format reading anything but integers is not used.
  EXPECT_EQ(Interface_MSG::TDate(2024, 3, 5, 7, 8, 9, "C:%s"), "2024-03-05:07-08-09");
  // Leading zero fields with a non-zero second are the current date.
  const TCollection_AsciiString aNow =
    Interface_MSG::TDate(0, 0, 0, 0, 0, 1, "C:*** Date: %4.4d-%2.2d-%2.2dT%2.2d:%2.2d:%2.2d");
  ASSERT_EQ(aNow.Length(), 29);
  EXPECT_TRUE(aNow.Search("*** Date: 20") == 1);
  EXPECT_EQ(aNow.Value(21), 'T');
  // Into a buffer: cut to its size, always terminated.
  char aShort[8];
  Interface_MSG::TDate(aShort, 2024, 3, 5, 7, 8, 9);
  EXPECT_STREQ(aShort, "2024-03");
  // Without a non-zero second nothing is completed.
  EXPECT_EQ(Interface_MSG::TDate(0, 0, 0, 0, 0, 0), "0000-00-00:00-00-00");
}
