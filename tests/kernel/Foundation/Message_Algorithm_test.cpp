#include <Message_Algorithm.hxx>
#include <Message_MsgFile.hxx>
#include <TCollection_ExtendedString.hxx>

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace
{
  class ListPrinter : public Message_Printer
  {
  public:
    using Message_Printer::Send;
    ListPrinter() { SetTraceLevel(Message_Trace); }
    void Send(const TCollection_ExtendedString& theString, const Message_Gravity theGravity,
              const Standard_Boolean = Standard_True) const override
    {
      Lines.push_back(std::to_string(static_cast<int>(theGravity)) + " " + TCollection_AsciiString(theString).ToCString());
    }
    mutable std::vector<std::string> Lines;
  };

  class MsgTestAlgo : public Message_Algorithm
  {
    QRV_DEFINE_RTTI(MsgTestAlgo, Message_Algorithm)
  };

  class MsgTestAlgoChild : public MsgTestAlgo
  {
    QRV_DEFINE_RTTI(MsgTestAlgoChild, MsgTestAlgo)
  };

  void loadTestMessages()
  {
    static const bool isLoaded = Message_MsgFile::LoadFromString(
      "! messages of the test algorithms\n"
      ".MsgTestAlgo.Done1\nInfo: read %s\n"
      ".MsgTestAlgo.Warn2\nWarning: %s bytes left\n"
      ".MsgTestAlgo.Alarm1\nAlarm without argument\n"
      ".MsgTestAlgo.Fail3\nError: bad offset %d\n"
      ".MsgTestAlgoChild.Fail3\nChild error at %s\n");
    ASSERT_TRUE(isLoaded);
  }
}

TEST(MessageAlgorithm, StatusNumbering)
{
  struct Case
  {
    Message_Status Status;
    int Value;
    const char* Name;
    int Index;
    Message_StatusType Type;
  };
  const Case THE_CASES[] = {
    { Message_Done1,   256,  "Done1",   1,   Message_DONE },
    { Message_Done5,   260,  "Done5",   5,   Message_DONE },
    { Message_Done32,  287,  "Done32",  32,  Message_DONE },
    { Message_Warn1,   512,  "Warn1",   33,  Message_WARN },
    { Message_Warn3,   514,  "Warn3",   35,  Message_WARN },
    { Message_Alarm1,  1024, "Alarm1",  65,  Message_ALARM },
    { Message_Alarm32, 1055, "Alarm32", 96,  Message_ALARM },
    { Message_Fail1,   2048, "Fail1",   97,  Message_FAIL },
    { Message_Fail23,  2070, "Fail23",  119, Message_FAIL },
    { Message_Fail32,  2079, "Fail32",  128, Message_FAIL },
  };
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    EXPECT_EQ(static_cast<int>(aCase.Status), aCase.Value);
    EXPECT_STREQ(Message_ExecStatus::StatusName(aCase.Status), aCase.Name);
    EXPECT_EQ(Message_ExecStatus::StatusIndex(aCase.Status), aCase.Index);
    EXPECT_EQ(Message_ExecStatus::StatusByIndex(aCase.Index), aCase.Status);
    EXPECT_EQ(Message_ExecStatus::TypeOfStatus(aCase.Status), aCase.Type);
  }
  // Done n = 255 + n, Warn n = 511 + n, Fail n = 2047 + n for every n.
  for (int aNum = 1; aNum <= 32; ++aNum)
  {
    EXPECT_EQ(static_cast<int>(Message_ExecStatus::StatusByIndex(aNum)), 255 + aNum);
    EXPECT_EQ(static_cast<int>(Message_ExecStatus::StatusByIndex(32 + aNum)), 511 + aNum);
    EXPECT_EQ(static_cast<int>(Message_ExecStatus::StatusByIndex(64 + aNum)), 1023 + aNum);
    EXPECT_EQ(static_cast<int>(Message_ExecStatus::StatusByIndex(96 + aNum)), 2047 + aNum);
  }
  EXPECT_EQ(Message_ExecStatus::StatusByIndex(0), Message_None);
  EXPECT_EQ(Message_ExecStatus::StatusByIndex(129), Message_None);
}

// Statuses come from callers and stored documents as integers: a value that
// names no status is refused everywhere, whatever the optimiser may assume.
TEST(Message_ExecStatus, OutOfRangeStatusesAreRefused)
{
  struct Case
  {
    const char* Name;
    int Value;
  };
  const Case THE_CASES[] = {
    { "none",                 0 },
    { "below the first kind", 255 },
    { "past Done32",          288 },
    { "between kinds",        600 },
    { "past Fail32",          2080 },
    { "done and fail bits",   256 | 2048 },
    { "next kind bit",        4096 },
    { "beyond any status",    65536 },
    { "minus one",            -1 },
    { "lowest int",           std::numeric_limits<int>::min() },
    { "highest int",          std::numeric_limits<int>::max() },
  };
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    const Message_Status aStatus = static_cast<Message_Status>(aCase.Value);
    EXPECT_EQ(Message_ExecStatus::StatusIndex(aStatus), 0);
    EXPECT_EQ(Message_ExecStatus::LocalStatusIndex(aStatus), 0);
    EXPECT_STREQ(Message_ExecStatus::StatusName(aStatus), "None");
    Message_ExecStatus aFlags;
    aFlags.Set(aStatus);
    EXPECT_FALSE(aFlags.IsSet(aStatus));
    EXPECT_TRUE(aFlags == Message_ExecStatus()) << "no flag may be set";
  }
}

TEST(MessageAlgorithm, ExecStatusFlags)
{
  Message_ExecStatus aStatus;
  EXPECT_FALSE(aStatus.IsDone() || aStatus.IsWarn() || aStatus.IsAlarm() || aStatus.IsFail());
  aStatus.Set(Message_Warn32);
  aStatus.Set(Message_Fail1);
  aStatus.Set(static_cast<Message_Status>(300)); // not a status: ignored
  EXPECT_TRUE(aStatus.IsWarn());
  EXPECT_TRUE(aStatus.IsFail());
  EXPECT_FALSE(aStatus.IsDone());
  EXPECT_TRUE(aStatus.IsSet(Message_Warn32));
  EXPECT_FALSE(aStatus.IsSet(Message_Warn31));
  EXPECT_FALSE(aStatus.IsSet(Message_Fail2));

  Message_ExecStatus anOther(Message_Done7);
  anOther.Set(Message_Fail1);
  Message_ExecStatus aCommon = aStatus;
  aCommon.And(anOther);
  EXPECT_EQ(aCommon, Message_ExecStatus(Message_Fail1));
  aStatus.Add(anOther);
  EXPECT_TRUE(aStatus.IsSet(Message_Done7));
  aStatus.Clear(Message_Fail1);
  EXPECT_FALSE(aStatus.IsFail());
  aStatus.Clear();
  EXPECT_EQ(aStatus, Message_ExecStatus());
}

TEST(MessageAlgorithm, SendsStatusMessagesWithArguments)
{
  loadTestMessages();
  quorvane::handle<ListPrinter> aPrinter = new ListPrinter();
  quorvane::handle<MsgTestAlgo> anAlgo = new MsgTestAlgo();
  anAlgo->SetMessenger(new Message_Messenger(aPrinter));

  anAlgo->SetStatus(Message_Fail3, 40);
  anAlgo->SetStatus(Message_Fail3, 12);
  anAlgo->SetStatus(Message_Fail3, 40); // numbers are kept once
  anAlgo->SetStatus(Message_Warn2, "7");
  anAlgo->SetStatus(Message_Warn2, TCollection_AsciiString("7"));              // no repetition
  anAlgo->SetStatus(Message_Warn2, TCollection_ExtendedString("9"), Standard_False);
  anAlgo->SetStatus(Message_Warn2, "9", Standard_False);                       // repetition asked for
  anAlgo->SetStatus(Message_Done1, "a.jt");
  anAlgo->SetStatus(Message_Alarm1);
  anAlgo->SetStatus(Message_Fail9); // no text for it anywhere

  EXPECT_TRUE(anAlgo->GetStatus().IsFail());
  const NCollection_Sequence<Standard_Integer> aNumbers = anAlgo->GetMessageNumbers(Message_Fail3);
  ASSERT_EQ(aNumbers.Length(), 2);
  EXPECT_EQ(aNumbers.Value(1), 12);
  EXPECT_EQ(aNumbers.Value(2), 40);
  EXPECT_EQ(anAlgo->GetMessageStrings(Message_Warn2).Length(), 3);

  struct Case
  {
    const char* Name;
    Message_Gravity TraceLevel;
    int MaxCount;
    std::vector<std::string> Lines;
  };
  const Case THE_CASES[] = {
    { "everything", Message_Trace, 20,
      { "1 Info: read a.jt",
        "2 Warning: 7 bytes left", "2 Warning: 9 bytes left", "2 Warning: 9 bytes left",
        "3 Alarm without argument",
        "4 Error: bad offset 12", "4 Error: bad offset 40",
        "4 Unknown message invoked with the keyword MsgTestAlgo.Fail9" } },
    { "warnings and above, two per status", Message_Warning, 2,
      { "2 Warning: 7 bytes left", "2 Warning: 9 bytes left", "2   ... and 1 more",
        "3 Alarm without argument",
        "4 Error: bad offset 12", "4 Error: bad offset 40",
        "4 Unknown message invoked with the keyword MsgTestAlgo.Fail9" } },
    { "fails only, one per status", Message_Fail, 1,
      { "4 Error: bad offset 12", "4   ... and 1 more",
        "4 Unknown message invoked with the keyword MsgTestAlgo.Fail9" } },
  };
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    aPrinter->Lines.clear();
    anAlgo->SendMessages(aCase.TraceLevel, aCase.MaxCount);
    EXPECT_EQ(aPrinter->Lines, aCase.Lines);
  }

  aPrinter->Lines.clear();
  Message_ExecStatus aFilter(Message_Warn2);
  aFilter.Set(Message_Done1);
  anAlgo->SendStatusMessages(aFilter, Message_Warning, 1);
  EXPECT_EQ(aPrinter->Lines, (std::vector<std::string>{ "2 Warning: 7 bytes left", "2   ... and 2 more" }));

  anAlgo->ClearStatus();
  aPrinter->Lines.clear();
  anAlgo->SendMessages(Message_Trace);
  EXPECT_TRUE(aPrinter->Lines.empty());
  EXPECT_EQ(anAlgo->GetMessageNumbers(Message_Fail3).Length(), 0);
}

TEST(MessageAlgorithm, MessagesFallBackToParentClasses)
{
  loadTestMessages();
  quorvane::handle<ListPrinter> aPrinter = new ListPrinter();
  quorvane::handle<MsgTestAlgoChild> aChild = new MsgTestAlgoChild();
  aChild->SetMessenger(new Message_Messenger(aPrinter));
  aChild->SetStatus(Message_Done1, "b.jt");
  aChild->SetStatus(Message_Fail3, 5);
  aChild->SetStatus(Message_Fail4);
  aChild->SendMessages(Message_Trace);
  EXPECT_EQ(aPrinter->Lines, (std::vector<std::string>{
    "1 Info: read b.jt",            // from the parent class
    "4 Child error at 5",           // its own text wins
    "4 Unknown message invoked with the keyword MsgTestAlgoChild.Fail4" }));

  aChild->SetMessenger(quorvane::handle<Message_Messenger>());
  aChild->SendMessages(Message_Trace); // no messenger: nothing, no crash
}

TEST(MessageAlgorithm, AddStatusMergesArguments)
{
  quorvane::handle<MsgTestAlgo> aFirst = new MsgTestAlgo();
  quorvane::handle<MsgTestAlgo> aSecond = new MsgTestAlgo();
  aFirst->SetStatus(Message_Warn2, "x");
  aFirst->SetStatus(Message_Fail3, 3);
  aSecond->SetStatus(Message_Warn2, "x");
  aSecond->SetStatus(Message_Warn2, "y");
  aSecond->SetStatus(Message_Fail3, 1);
  aSecond->SetStatus(Message_Done2);

  aFirst->AddStatus(Message_ExecStatus(Message_Warn2), aSecond);
  EXPECT_FALSE(aFirst->GetStatus().IsDone());
  EXPECT_EQ(aFirst->GetMessageStrings(Message_Warn2).Length(), 2);
  EXPECT_EQ(aFirst->GetMessageNumbers(Message_Fail3).Length(), 1);

  aFirst->AddStatus(aSecond);
  EXPECT_TRUE(aFirst->GetStatus().IsSet(Message_Done2));
  const NCollection_Sequence<Standard_Integer> aNumbers = aFirst->GetMessageNumbers(Message_Fail3);
  ASSERT_EQ(aNumbers.Length(), 2);
  EXPECT_EQ(aNumbers.Value(1), 1);
  EXPECT_EQ(aNumbers.Value(2), 3);

  aFirst->AddStatus(aFirst); // merging with itself changes nothing
  EXPECT_EQ(aFirst->GetMessageStrings(Message_Warn2).Length(), 2);
  aFirst->AddStatus(quorvane::handle<Message_Algorithm>());
}

TEST(MessageAlgorithm, GravityOfEachKind)
{
  EXPECT_EQ(Message_Algorithm::StatusGravity(Message_Done3), Message_Info);
  EXPECT_EQ(Message_Algorithm::StatusGravity(Message_Warn3), Message_Warning);
  EXPECT_EQ(Message_Algorithm::StatusGravity(Message_Alarm3), Message_Alarm);
  EXPECT_EQ(Message_Algorithm::StatusGravity(Message_Fail3), Message_Fail);
}
