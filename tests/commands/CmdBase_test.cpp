// The run of every command: a kernel failure becomes one fail message naming
// the command (the failure's type when it has no text) and the result 1;
// results pass through unchanged and a plain result sends nothing.

#include "../viewer/VelkViewer_TestTools.h"

#include <CmdBase.h>

#include <Standard_NullObject.hxx>
#include <Standard_OutOfRange.hxx>

#include <gtest/gtest.h>

#include <functional>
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

TEST(CmdBase, OtherExceptionsReachTheCaller)
{
  quorvane::handle<CmdProbe> aCmd = new CmdProbe([]() -> int { throw std::runtime_error("not the kernel's"); });
  EXPECT_THROW(aCmd->Perform(), std::runtime_error);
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
