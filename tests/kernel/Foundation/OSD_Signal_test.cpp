#include <OSD.hxx>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <unistd.h>

namespace
{
  std::string readFile(const std::string& thePath)
  {
    std::ifstream aFile(thePath);
    std::stringstream aText;
    aText << aFile.rdbuf();
    return aText.str();
  }

  // The death-test child runs the test body again in a new process; the
  // parent's pid reaches it through the environment so both use one path.
  std::string crashLogPath(const char* theName)
  {
    if (std::getenv("ZELVORA_OSD_TEST_PID") == nullptr)
      ::setenv("ZELVORA_OSD_TEST_PID", std::to_string(::getpid()).c_str(), 1);
    const char* aTmp = std::getenv("TMPDIR");
    return std::string(aTmp != nullptr && aTmp[0] != '\0' ? aTmp : "/tmp") + "/zelvora_osd_"
         + std::getenv("ZELVORA_OSD_TEST_PID") + "_" + theName + ".log";
  }

  [[noreturn]] void crashWithNullWrite()
  {
    volatile int* aNull = nullptr;
    *aNull = 1;
    std::abort(); // not reached
  }

  struct SignalCase
  {
    const char* Name;
    int Signal;
    const char* Text;
  };

  void PrintTo(const SignalCase& theCase, std::ostream* theStream) { *theStream << theCase.Name; }

  const SignalCase THE_SIGNAL_CASES[] = {
    { "segv_by_access", SIGSEGV, "SIGSEGV" },
    { "abort",          SIGABRT, "SIGABRT" },
    { "bus_raised",     SIGBUS,  "SIGBUS"  },
    { "fpe_raised",     SIGFPE,  "SIGFPE"  },
  };

  class OSD_SignalCases : public ::testing::TestWithParam<SignalCase> {};
}

TEST_P(OSD_SignalCases, HandlerWritesReportAndEndsProcess)
{
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const SignalCase& aCase = GetParam();
  const std::string aLog = crashLogPath(aCase.Name);
  EXPECT_EXIT(
    {
      std::remove(aLog.c_str());
      OSD::SetCrashLogPath(aLog.c_str());
      OSD::SetSignal(OSD_SignalMode_Set, false);
      if (aCase.Signal == SIGSEGV)
        crashWithNullWrite();
      else if (aCase.Signal == SIGABRT)
        std::abort();
      else
        std::raise(aCase.Signal);
      std::exit(0); // the handler must not return control here
    },
    ::testing::KilledBySignal(aCase.Signal), aCase.Text);

  const std::string aReport = readFile(aLog);
  // The report's UTC date is today's (the child ran a moment ago).
  char aToday[32];
  const std::time_t aNow = std::time(nullptr);
  std::tm anUtc;
  gmtime_r(&aNow, &anUtc);
  std::strftime(aToday, sizeof(aToday), "Time: %Y-%m-%d ", &anUtc);
  EXPECT_NE(aReport.find(aToday), std::string::npos) << aReport;
  EXPECT_NE(aReport.find(std::string("Fatal signal ") + aCase.Text), std::string::npos) << aReport;
  EXPECT_NE(aReport.find("Time: "), std::string::npos) << aReport;
  EXPECT_NE(aReport.find(" UTC"), std::string::npos) << aReport;
  EXPECT_NE(aReport.find("Backtrace:"), std::string::npos) << aReport;
  EXPECT_NE(aReport.find("End of report"), std::string::npos) << aReport;
  std::remove(aLog.c_str());
}

INSTANTIATE_TEST_SUITE_P(Signals, OSD_SignalCases, ::testing::ValuesIn(THE_SIGNAL_CASES),
                         [](const ::testing::TestParamInfo<SignalCase>& theInfo) { return std::string(theInfo.param.Name); });

TEST(OSD_Signal, FloatingPointErrorsGiveValuesNotSignals)
{
  OSD::SetSignal(OSD_SignalMode_AsIs, true);
  EXPECT_FALSE(OSD::ToCatchFloatingSignals());
  volatile double aZero = 0.0;
  const double anInf = 1.0 / aZero;
  EXPECT_TRUE(anInf > 1e308);
  const double aNaN = aZero / aZero;
  EXPECT_TRUE(aNaN != aNaN);
}

TEST(OSD_Signal, ModesInstallAndRemoveTheHandler)
{
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // In a child, so that the test process keeps its own handlers.
  EXPECT_EXIT(
    {
      struct sigaction anAction;
      OSD::SetSignal(OSD_SignalMode_Set, false);
      sigaction(SIGSEGV, nullptr, &anAction);
      const bool isSet = (anAction.sa_flags & SA_SIGINFO) != 0;
      OSD::SetSignal(OSD_SignalMode_Unset, false);
      sigaction(SIGSEGV, nullptr, &anAction);
      const bool isUnset = (anAction.sa_flags & SA_SIGINFO) == 0 && anAction.sa_handler == SIG_DFL;
      signal(SIGBUS, SIG_IGN);
      OSD::SetSignal(OSD_SignalMode_SetUnhandled, false);
      sigaction(SIGBUS, nullptr, &anAction);
      const bool isOtherKept = anAction.sa_handler == SIG_IGN;
      sigaction(SIGSEGV, nullptr, &anAction);
      const bool isUnhandledSet = (anAction.sa_flags & SA_SIGINFO) != 0;
      const bool isModeKept = OSD::SignalMode() == OSD_SignalMode_SetUnhandled;
      std::exit(isSet && isUnset && isOtherKept && isUnhandledSet && isModeKept ? 0 : 1);
    },
    ::testing::ExitedWithCode(0), "");
}

TEST(OSD_Signal, CrashLogPathIsCopiedAndBounded)
{
  const std::string aSaved = OSD::CrashLogPath();
  {
    std::string aTemp = "/tmp/some_crash.log";
    ASSERT_TRUE(OSD::SetCrashLogPath(aTemp.c_str()));
    aTemp.assign(aTemp.size(), 'x');
    EXPECT_STREQ(OSD::CrashLogPath(), "/tmp/some_crash.log");
  }
  const std::string aTooLong(5000, 'a');
  EXPECT_FALSE(OSD::SetCrashLogPath(aTooLong.c_str()));
  EXPECT_STREQ(OSD::CrashLogPath(), "/tmp/some_crash.log");
  EXPECT_TRUE(OSD::SetCrashLogPath(nullptr));
  EXPECT_STREQ(OSD::CrashLogPath(), "");
  OSD::SetCrashLogPath(aSaved.c_str());
}

TEST(OSD_Signal, ReportNamesWhatTheThreadRuns)
{
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Nested scopes put the outer text back; another thread has its own.
  EXPECT_EQ(OSD::SetCrashContext("outer"), nullptr);
  EXPECT_STREQ(OSD::SetCrashContext("inner"), "outer");
  std::string anOtherThread = "unset";
  std::thread([&anOtherThread]() {
    anOtherThread = OSD::CrashContext() == nullptr ? "none" : OSD::CrashContext();
  }).join();
  EXPECT_EQ(anOtherThread, "none");
  EXPECT_STREQ(OSD::SetCrashContext("outer"), "inner");
  EXPECT_STREQ(OSD::SetCrashContext(nullptr), "outer");

  EXPECT_EXIT(
    {
      OSD::SetCrashLogPath("");
      OSD::SetSignal(OSD_SignalMode_Set, false);
      OSD::SetCrashContext("CmdExample");
      std::abort();
    },
    ::testing::KilledBySignal(SIGABRT), "Fatal signal SIGABRT[^\n]*\n[^\n]*Time: [^\n]*\n\\*\\*\\* Running: CmdExample\n");
  // Without a context the line is left out.
  EXPECT_EXIT(
    {
      OSD::SetCrashLogPath("");
      OSD::SetSignal(OSD_SignalMode_Set, false);
      std::abort();
    },
    ::testing::KilledBySignal(SIGABRT), "UTC\n\\*\\*\\* Process ");
}
