#include <OSD_Environment.hxx>
#include <OSD_Process.hxx>
#include <Quantity_Date.hxx>
#include <Quantity_DateDefinitionError.hxx>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include <pwd.h>
#include <unistd.h>

TEST(OSD_Process, SystemDateIsTheLocalTimeNow)
{
  OSD_Process aProcess;
  const std::time_t aBefore = std::time(nullptr);
  const Quantity_Date aDate = aProcess.SystemDate();
  const std::time_t anAfter = std::time(nullptr);
  int aMonth, aDay, aYear, aHour, aMinute, aSecond, aMilli, aMicro;
  aDate.Values(aMonth, aDay, aYear, aHour, aMinute, aSecond, aMilli, aMicro);

  // Any second between the two readings of the clock; std::time may read a
  // coarse clock a tick behind the precise one, so one second of slack.
  bool isMatched = false;
  for (std::time_t aTime = aBefore - 1; aTime <= anAfter + 1 && !isMatched; ++aTime)
  {
    std::tm aLocal;
    localtime_r(&aTime, &aLocal);
    isMatched = aLocal.tm_year + 1900 == aYear && aLocal.tm_mon + 1 == aMonth && aLocal.tm_mday == aDay
             && aLocal.tm_hour == aHour && aLocal.tm_min == aMinute && aLocal.tm_sec == aSecond;
  }
  EXPECT_TRUE(isMatched) << aYear << "-" << aMonth << "-" << aDay << " " << aHour << ":" << aMinute << ":" << aSecond;
  EXPECT_GE(aMilli, 0);
  EXPECT_LE(aMilli, 999);
}

TEST(OSD_Process, IdentityAndExecutableLocation)
{
  OSD_Process aProcess;
  EXPECT_EQ(aProcess.ProcessId(), int(::getpid()));

  const TCollection_AsciiString& anExe = OSD_Process::ExecutablePath();
  const TCollection_AsciiString& aFolder = OSD_Process::ExecutableFolder();
  ASSERT_FALSE(anExe.IsEmpty());
  EXPECT_TRUE(OSD_Path::IsAbsolutePath(anExe.ToCString()));
  EXPECT_TRUE(anExe.EndsWith("test_kernel_foundation")) << anExe.ToCString();
  EXPECT_TRUE(aFolder.EndsWith("/"));
  EXPECT_STREQ((aFolder + "test_kernel_foundation").ToCString(), anExe.ToCString());

  struct passwd* anEntry = ::getpwuid(::geteuid());
  const TCollection_AsciiString aUser = aProcess.UserName();
  if (anEntry != nullptr)
    EXPECT_STREQ(aUser.ToCString(), anEntry->pw_name);
  else
    EXPECT_TRUE(aProcess.Failed());
}

TEST(OSD_Process, CurrentDirectoryRoundTrip)
{
  OSD_Process aProcess;
  const OSD_Path aStart = aProcess.CurrentDirectory();
  ASSERT_FALSE(aProcess.Failed());
  TCollection_AsciiString aStartName;
  aStart.SystemName(aStartName);
  char aCwd[4096];
  ASSERT_NE(::getcwd(aCwd, sizeof(aCwd)), nullptr);
  EXPECT_STREQ(aStartName.ToCString(), (std::string(aCwd) == "/" ? std::string("/") : std::string(aCwd) + "/").c_str());

  aProcess.SetCurrentDirectory(OSD_Path("/"));
  EXPECT_FALSE(aProcess.Failed());
  ASSERT_NE(::getcwd(aCwd, sizeof(aCwd)), nullptr);
  EXPECT_STREQ(aCwd, "/");
  aProcess.SetCurrentDirectory(OSD_Path("/no/such/folder/"));
  EXPECT_TRUE(aProcess.Failed());
  aProcess.SetCurrentDirectory(aStart);
  EXPECT_FALSE(aProcess.Failed());
}

TEST(OSD_Environment, BuildValueRemove)
{
  const char* aName = "ZELVORA_OSD_ENV_TEST";
  OSD_Environment(aName).Remove();
  EXPECT_STREQ(OSD_Environment(aName).Value().ToCString(), "");

  OSD_Environment aVar(aName, "valeur \xC3\xA9t\xC3\xA9");
  aVar.Build();
  EXPECT_FALSE(aVar.Failed());
  EXPECT_STREQ(std::getenv(aName), "valeur \xC3\xA9t\xC3\xA9");
  EXPECT_STREQ(OSD_Environment(aName).Value().ToCString(), "valeur \xC3\xA9t\xC3\xA9");

  aVar.Remove();
  EXPECT_FALSE(aVar.Failed());
  EXPECT_EQ(std::getenv(aName), nullptr);

  for (const char* aBad : { "", "A=B" })
  {
    OSD_Environment aBadVar(aBad, "x");
    aBadVar.Build();
    EXPECT_TRUE(aBadVar.Failed()) << "'" << aBad << "'";
  }
}

TEST(Quantity_Date, ValidityTableAndRoundTrip)
{
  struct Row { const char* Name; int Month, Day, Year, Hour, Minute, Second, Milli, Micro; bool IsValid; };
  const Row aRows[] = {
    { "epoch",             1,  1, 1979,  0,  0,  0,   0,   0, true  },
    { "before_epoch",     12, 31, 1978, 23, 59, 59,   0,   0, false },
    { "leap_day_2000",     2, 29, 2000, 12,  0,  0,   0,   0, true  },
    { "leap_day_2024",     2, 29, 2024,  1,  2,  3, 456, 789, true  },
    { "no_leap_2100",      2, 29, 2100,  0,  0,  0,   0,   0, false },
    { "no_leap_2023",      2, 29, 2023,  0,  0,  0,   0,   0, false },
    { "april_31",          4, 31, 2020,  0,  0,  0,   0,   0, false },
    { "month_13",         13,  1, 2020,  0,  0,  0,   0,   0, false },
    { "hour_24",           1,  1, 2020, 24,  0,  0,   0,   0, false },
    { "last_moment",      12, 31, 2999, 23, 59, 59, 999, 999, true  },
    { "micro_1000",        1,  1, 2020,  0,  0,  0,   0, 1000, false },
  };
  for (const Row& aRow : aRows)
  {
    EXPECT_EQ(bool(Quantity_Date::IsValid(aRow.Month, aRow.Day, aRow.Year, aRow.Hour, aRow.Minute, aRow.Second,
                                          aRow.Milli, aRow.Micro)), aRow.IsValid) << aRow.Name;
    if (!aRow.IsValid)
    {
      EXPECT_THROW(Quantity_Date(aRow.Month, aRow.Day, aRow.Year, aRow.Hour, aRow.Minute, aRow.Second,
                                 aRow.Milli, aRow.Micro), Quantity_DateDefinitionError) << aRow.Name;
      continue;
    }
    const Quantity_Date aDate(aRow.Month, aRow.Day, aRow.Year, aRow.Hour, aRow.Minute, aRow.Second, aRow.Milli, aRow.Micro);
    int aMonth, aDay, aYear, aHour, aMinute, aSecond, aMilli, aMicro;
    aDate.Values(aMonth, aDay, aYear, aHour, aMinute, aSecond, aMilli, aMicro);
    EXPECT_EQ(aMonth, aRow.Month) << aRow.Name;
    EXPECT_EQ(aDay, aRow.Day) << aRow.Name;
    EXPECT_EQ(aYear, aRow.Year) << aRow.Name;
    EXPECT_EQ(aHour, aRow.Hour) << aRow.Name;
    EXPECT_EQ(aMinute, aRow.Minute) << aRow.Name;
    EXPECT_EQ(aSecond, aRow.Second) << aRow.Name;
    EXPECT_EQ(aMilli, aRow.Milli) << aRow.Name;
    EXPECT_EQ(aMicro, aRow.Micro) << aRow.Name;
  }

  const Quantity_Date anEarly(3, 1, 2024, 0, 0, 0);
  const Quantity_Date aLate(2, 29, 2024, 23, 59, 59, 999, 999);
  EXPECT_TRUE(aLate < anEarly) << "Feb 29 comes before March 1";
  EXPECT_TRUE(anEarly > aLate);
  EXPECT_FALSE(anEarly == aLate);
  EXPECT_EQ(anEarly.Day(), 1);
  EXPECT_EQ(anEarly.Month(), 3);
  EXPECT_EQ(Quantity_Date().Year(), 1979);
}
