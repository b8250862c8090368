#include <VersionHistory.h>

#include <PersistentSettings.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "UiTestTools.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
  class VersionHistoryTest : public ::testing::Test
  {
  public:
    void SetUp() override
    {
      UiTest::EnsureApp();
      ASSERT_TRUE(myUserDir.isValid());
      QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, myUserDir.path());
    }

    //! Settings over a new file holding theText (Qt caches a file per path).
    std::unique_ptr<PersistentSettings> openSettings(const QByteArray& theText)
    {
      const QString anApp = QString("zelversions_%1").arg(++myFileCount);
      QDir().mkpath(myUserDir.path() + "/Quorvane");
      QFile aFile(myUserDir.path() + "/Quorvane/" + anApp + ".ini");
      EXPECT_TRUE(aFile.open(QIODevice::WriteOnly | QIODevice::Truncate));
      aFile.write(theText);
      aFile.close();
      return std::make_unique<PersistentSettings>("Quorvane", anApp);
    }

    QTemporaryDir myUserDir;
    int myFileCount = 0;
  };
}

TEST_F(VersionHistoryTest, ParsingAndPacking)
{
  struct Case
  {
    const char* Text;
    int Numbers[4];
    int Packed;
  };
  const Case THE_CASES[] = {
    {"1.4.0.0", {1, 4, 0, 0}, 0x010400},
    {"1.4.0-beta", {1, 4, 0, 0}, 0x010400},
    {"1.4 (build 7)", {1, 4, 0, 0}, 0x010400},
    {"1.4.2", {1, 4, 2, 0}, 0x010402},
    {"7", {0, 0, 0, 0}, 0},
    {"2..5", {2, 0, 0, 0}, 0x020000},
    {"", {0, 0, 0, 0}, 0},
    {"garbage", {0, 0, 0, 0}, 0},
    {"-1.2.3", {0, 0, 0, 0}, 0},
    {"1.256.0", {1, 256, 0, 0}, 0x01FF00},
    {"999.999.999", {999, 999, 999, 0}, 0xFFFFFF},
    {"99999999999.1", {0, 0, 0, 0}, 0},
    {"1.2.3.4.5", {1, 2, 3, 4}, 0x010203},
  };
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Text);
    int aNumbers[4] = {-7, -7, -7, -7};
    VersionHistory::parseVersionString(aCase.Text, aNumbers);
    EXPECT_EQ(std::vector<int>(aNumbers, aNumbers + 4), std::vector<int>(aCase.Numbers, aCase.Numbers + 4));
    EXPECT_EQ(VersionHistory::PackVersion(aNumbers), aCase.Packed);
  }
  EXPECT_EQ(VersionHistory::versionNumberToString(1, 4, 0), "1.4");
  EXPECT_EQ(VersionHistory::versionNumberToString(1, 4, 2), "1.4.2");
  EXPECT_EQ(VersionHistory::versionNumberToString(2, 0, 0), "2.0");
}

TEST_F(VersionHistoryTest, LastRunVersionAtStart)
{
  struct Case
  {
    const char* Name;
    const char* AppVersion;
    QByteArray Settings;
    int LastKnown;
    bool IsUpdated;
    const char* Stored; // null: nothing stored
  };
  const Case THE_CASES[] = {
    {"first run", "1.4.0.0", "", 0, false, "1.4"},
    {"upgrade", "1.4.0.0", "[General]\nlastRunnedVersion=1.3\n", 0x010300, true, "1.4"},
    {"downgrade keeps the higher", "1.4.0.0", "[General]\nlastRunnedVersion=1.4.2\n", 0x010402, false, "1.4.2"},
    {"options from before the key", "1.4.0.0", "[General]\nread.step.product.mode=1\n", 0x000600, true, "1.4"},
    {"garbage", "1.4.0.0", "[General]\nlastRunnedVersion=garbage\n", 0, false, "1.4"},
    {"boolean text", "1.4.0.0", "[General]\nlastRunnedVersion=true\n", 0, false, "1.4"},
    {"too high parts", "1.4.0.0", "[General]\nlastRunnedVersion=999.999.999\n", 0xFFFFFF, false, "255.255.255"},
    {"negative", "1.4.0.0", "[General]\nlastRunnedVersion=-1.4\n", 0, false, "1.4"},
    {"part over 255", "1.256.0.0", "[General]\nlastRunnedVersion=1.255\n", 0x01FF00, false, "1.255"},
    {"no application version", "", "[General]\nlastRunnedVersion=1.3\n", 0x010300, false, "1.3"},
  };
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    QCoreApplication::setApplicationVersion(aCase.AppVersion);
    std::unique_ptr<PersistentSettings> aSettings = openSettings(aCase.Settings);
    VersionHistory aHistory(aSettings.get());
    EXPECT_EQ(aHistory.lastKnownVersion(), aCase.LastKnown);
    EXPECT_EQ(aHistory.isApplicationUpdated(), aCase.IsUpdated);
    EXPECT_EQ(aHistory.property("isApplicationUpdated").toBool(), aCase.IsUpdated);
    EXPECT_EQ(aSettings->value(PersistentSettings::Storage_Roaming, "lastRunnedVersion").toString(), aCase.Stored);
  }
  QCoreApplication::setApplicationVersion("1.4.2.0");
  std::unique_ptr<PersistentSettings> aSettings = openSettings(QByteArray());
  VersionHistory aHistory(aSettings.get());
  EXPECT_EQ(aHistory.unpackCurrentVersionNumber(), "1.4.2");
  EXPECT_EQ(aHistory.possibleCheckUpdateType(), VersionHistory::NoUpdate);
  EXPECT_EQ(aHistory.autoUpdatePeriodParam(VersionHistory::Week), "week");
  EXPECT_EQ(aHistory.autoUpdatePeriodParam(VersionHistory::None), "");
  EXPECT_EQ(aHistory.autoUpdatePeriodParam(VersionHistory::UpdatePeriod(9)), "");
}

TEST_F(VersionHistoryTest, PlaceholderWithoutSettings)
{
  QCoreApplication::setApplicationVersion("1.4.0.0");
  VersionHistory aPlaceholder;
  EXPECT_EQ(aPlaceholder.currentVersion(), 0x010400);
  EXPECT_EQ(aPlaceholder.lastKnownVersion(), 0);
  EXPECT_FALSE(aPlaceholder.isApplicationUpdated());
}
