// The run of every command: a kernel failure or a standard exception becomes
// one fail message naming the command (the failure's type when it has no
// text) and the result 1; results pass through unchanged and a plain result
// sends nothing; a crash inside a command names it in the crash report.

#include "../viewer/VelkViewer_TestTools.h"

#include <CmdBase.h>

#include <Standard_NullObject.hxx>
#include <Standard_OutOfRange.hxx>

#include <gtest/gtest.h>

#include <OSD.hxx>

#include <csignal>
#include <functional>
#include <new>
#include <string>
#include <stdexcept>

namespace
{
  class CmdProbe : public CmdBase
  {
    QRV_DEFINE_RTTI(CmdProbe, CmdBase)
  public:
    explicit CmdProbe(std::function<int()> theWork) : CmdBase(nullptr), myWork(std::move(theWork)) {}
    int NbRuns = 0;

  protected:
    int perform() override
    {
      ++NbRuns;
      return myWork();
    }

  private:
    std::function<int()> myWork;
  };

  //! A command that runs another one.
  class CmdOuterProbe : public CmdProbe
  {
    QRV_DEFINE_RTTI(CmdOuterProbe, CmdProbe)
  public:
    using CmdProbe::CmdProbe;
  };
} // namespace

TEST(CmdBase, ResultsAndFailures)
{
  const struct
  {
    const char* Name;
    std::function<int()> Work;
    int Result;
    const char* Message; //!< the one fail message expected; null for none
  } THE_CASES[] = {
    {"success", []() { return 0; }, 0, nullptr},
    {"nothing done", []() { return 1; }, 1, nullptr},
    {"other value passes through", []() { return 7; }, 7, nullptr},
    {"failure with text", []() -> int { throw Standard_OutOfRange("NCollection_Array1::ChangeValue"); }, 1,
     "Exception raised within CmdProbe\n[NCollection_Array1::ChangeValue]"},
    {"failure without text", []() -> int { throw Standard_NullObject(""); }, 1,
     "Exception raised within CmdProbe\n[Standard_NullObject]"},
    {"standard exception", []() -> int { throw std::runtime_error("not the kernel's"); }, 1,
     "Exception raised within CmdProbe\n[not the kernel's]"},
    {"allocation failure", []() -> int { throw std::bad_alloc(); }, 1,
     "Exception raised within CmdProbe\n[std::bad_alloc]"},
  };
  for (const auto& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    VelkViewer_TestTools::ScopedCollector aMessages;
    quorvane::handle<CmdProbe> aCmd = new CmdProbe(aCase.Work);
    EXPECT_EQ(aCase.Result, aCmd->Perform());
    // a long-lived command runs again the same way
    EXPECT_EQ(aCase.Result, aCmd->Perform());
    EXPECT_EQ(2, aCmd->NbRuns);
    const std::vector<OpenGl_TestViewer::MessageCollector::Entry> anEntries = aMessages->Entries();
    if (aCase.Message == nullptr)
    {
      EXPECT_TRUE(anEntries.empty());
      continue;
    }
    ASSERT_EQ(2u, anEntries.size());
    for (const auto& anEntry : anEntries)
    {
      EXPECT_STREQ(aCase.Message, anEntry.Text.ToCString());
      EXPECT_EQ(Message_Fail, anEntry.Gravity);
    }
  }
}

TEST(CmdBase, ThrowsOfOtherTypesReachTheCaller)
{
  quorvane::handle<CmdProbe> aCmd = new CmdProbe([]() -> int { throw 42; });
  EXPECT_THROW(aCmd->Perform(), int);
  EXPECT_EQ(OSD::CrashContext(), nullptr) << "the command's name is not left behind";
}

TEST(CmdBase, CrashReportNamesTheRunningCommand)
{
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The inner command's name while it runs, the outer's again after it.
  std::string anInside, anAfter;
  quorvane::handle<CmdProbe> anInner = new CmdProbe([&anInside]() {
    anInside = OSD::CrashContext();
    return 0;
  });
  quorvane::handle<CmdOuterProbe> anOuter = new CmdOuterProbe([&]() {
    anInner->Perform();
    anAfter = OSD::CrashContext();
    return 0;
  });
  EXPECT_EQ(anOuter->Perform(), 0);
  EXPECT_EQ(anInside, "CmdProbe");
  EXPECT_EQ(anAfter, "CmdOuterProbe");
  EXPECT_EQ(OSD::CrashContext(), nullptr);

  EXPECT_EXIT(
    {
      OSD::SetCrashLogPath("");
      quorvane::handle<CmdProbe> aCmd = new CmdProbe([]() -> int { std::abort(); });
      aCmd->Perform();
      std::exit(0);
    },
    ::testing::KilledBySignal(SIGABRT), "\\*\\*\\* Running: CmdProbe\n");
}

TEST(CmdBase, HotKeysOutsideTheThreeSlotsAreNone)
{
  quorvane::handle<CmdProbe> aCmd = new CmdProbe([]() { return 0; });
  aCmd->SetHotKeys(11, 22, 33);
  EXPECT_EQ(0u, aCmd->HotKey(-1));
  EXPECT_EQ(11u, aCmd->HotKey(0));
  EXPECT_EQ(33u, aCmd->HotKey(2));
  EXPECT_EQ(0u, aCmd->HotKey(3));
}
