#include <PersistentSettings.h>

#include "../ImportExport/ImportExportTestTools.h"

#include <Standard_ProgramError.hxx>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace
{
  //! A Qt application for the settings, and per-user files redirected into a
  //! temporary folder so that tests never touch the real user's settings.
  class PersistentSettingsTest : public ::testing::Test
  {
  protected:
    void SetUp() override
    {
      if (QCoreApplication::instance() == nullptr)
      {
        static int anArgc = 1;
        static char anArg0[] = "test_services";
        static char* anArgv[] = {anArg0, nullptr};
        static QCoreApplication* THE_APP = new QCoreApplication(anArgc, anArgv);
        (void)THE_APP;
      }
      ASSERT_TRUE(myUserDir.isValid());
      QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, myUserDir.path());
      // Unique per test: ctest runs the tests of this binary side by side.
      myAppName = QString("zelsettings_%1_%2")
                    .arg(::testing::UnitTest::GetInstance()->current_test_info()->name())
                    .arg(QCoreApplication::applicationPid());
    }

    void TearDown() override { QFile::remove(besidePath()); }

    QString besidePath() const { return QCoreApplication::applicationDirPath() + "/" + myAppName + ".ini"; }
    QString userPath() const { return myUserDir.path() + "/Quorvane/" + myAppName + ".ini"; }

    std::unique_ptr<PersistentSettings> open() const
    {
      return std::make_unique<PersistentSettings>("Quorvane", myAppName);
    }

    QTemporaryDir myUserDir;
    QString myAppName;
  };
}

TEST_F(PersistentSettingsTest, PerUserFileWhenNoneBesideExecutable)
{
  {
    auto aSettings = open();
    EXPECT_EQ(aSettings->fileName(), userPath());
    aSettings->setValue(PersistentSettings::Storage_Roaming, "isVerboseOutput", true);
  }
  EXPECT_TRUE(QFile::exists(userPath()));
  EXPECT_FALSE(QFile::exists(besidePath())) << "the file beside the executable is never created";

  // Written as Roaming, seen as Local after a restart, and a boolean again.
  auto aSettings = open();
  EXPECT_TRUE(aSettings->contains(PersistentSettings::Storage_Local, "isVerboseOutput"));
  const QVariant aValue = aSettings->value(PersistentSettings::Storage_Local, "isVerboseOutput", false);
  EXPECT_EQ(aValue.type(), QVariant::Bool);
  EXPECT_TRUE(aValue.toBool());
  aSettings->remove(PersistentSettings::Storage_Roaming, "isVerboseOutput");
  EXPECT_FALSE(aSettings->contains(PersistentSettings::Storage_Local, "isVerboseOutput"));
}

TEST_F(PersistentSettingsTest, WritableFileBesideExecutableWins)
{
  {
    QFile aFile(besidePath());
    ASSERT_TRUE(aFile.open(QIODevice::WriteOnly));
    aFile.write("[General]\nlangStr=de\n");
  }
  {
    auto aSettings = open();
    EXPECT_EQ(QDir::cleanPath(aSettings->fileName()), QDir::cleanPath(besidePath()));
    EXPECT_EQ(aSettings->value(PersistentSettings::Storage_Roaming, "langStr", "").toString(), "de");
    aSettings->setValue(PersistentSettings::Storage_Local, "windowVisibility", 2);
  }
  EXPECT_FALSE(QFile::exists(userPath()));
  QSettings aCheck(besidePath(), QSettings::IniFormat);
  EXPECT_EQ(aCheck.value("windowVisibility").toInt(), 2);
}

TEST_F(PersistentSettingsTest, ReadOnlyFileBesideExecutableIsSkipped)
{
  {
    QFile aFile(besidePath());
    ASSERT_TRUE(aFile.open(QIODevice::WriteOnly));
    aFile.write("[General]\nlangStr=de\n");
  }
  QFile::setPermissions(besidePath(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
  if (QFileInfo(besidePath()).isWritable())
  {
    GTEST_SKIP() << "running with rights that ignore file permissions";
  }
  auto aSettings = open();
  EXPECT_EQ(aSettings->fileName(), userPath());
  EXPECT_FALSE(aSettings->contains(PersistentSettings::Storage_Roaming, "langStr"));
}

TEST_F(PersistentSettingsTest, ValuesReadBackFromTheFile)
{
  // Values as a previous run left them in the file: INI keeps only text.
  QDir().mkpath(QFileInfo(userPath()).absolutePath());
  {
    QFile aFile(userPath());
    ASSERT_TRUE(aFile.open(QIODevice::WriteOnly));
    aFile.write("[General]\nyes=true\nno=false\ncapital=True\nnumber=42\ndigit=1\n");
  }
  struct Case
  {
    const char* Key;
    QVariant::Type ExpectedType;
    QVariant Expected;
  };
  const Case THE_CASES[] = {
    {"yes", QVariant::Bool, QVariant(true)},
    {"no", QVariant::Bool, QVariant(false)},
    {"capital", QVariant::String, QVariant(QString("True"))},
    {"number", QVariant::String, QVariant(QString("42"))},
    {"digit", QVariant::String, QVariant(QString("1"))},
  };
  auto aSettings = open();
  for (const Case& aCase : THE_CASES)
  {
    for (PersistentSettings::Storage aStorage : {PersistentSettings::Storage_Roaming, PersistentSettings::Storage_Local})
    {
      const QVariant aRead = aSettings->value(aStorage, aCase.Key, QVariant());
      EXPECT_EQ(aRead.type(), aCase.ExpectedType) << aCase.Key;
      EXPECT_EQ(aRead, aCase.Expected) << aCase.Key;
    }
  }
  // An absent key gives the default with its own type, except the two words.
  EXPECT_EQ(aSettings->value(PersistentSettings::Storage_Local, "absent", 7).type(), QVariant::Int);
  EXPECT_EQ(aSettings->value(PersistentSettings::Storage_Local, "absent", QString("false")).type(), QVariant::Bool);

  // A boolean is written as its word.
  aSettings->setValue(PersistentSettings::Storage_Roaming, "written", false);
  aSettings->sync();
  QFile aFile(userPath());
  ASSERT_TRUE(aFile.open(QIODevice::ReadOnly));
  EXPECT_TRUE(aFile.readAll().contains("written=false"));
}

TEST_F(PersistentSettingsTest, TransientIsSeparateAndTyped)
{
  auto aSettings = open();
  aSettings->setValue(PersistentSettings::Storage_Transient, "key", QString("true"));
  aSettings->setValue(PersistentSettings::Storage_Local, "other", 1);
  EXPECT_EQ(aSettings->value(PersistentSettings::Storage_Transient, "key", QVariant()).type(), QVariant::String);
  EXPECT_FALSE(aSettings->contains(PersistentSettings::Storage_Local, "key"));
  EXPECT_FALSE(aSettings->contains(PersistentSettings::Storage_Transient, "other"));
  aSettings->remove(PersistentSettings::Storage_Transient, "key");
  EXPECT_FALSE(aSettings->contains(PersistentSettings::Storage_Transient, "key"));
}

TEST_F(PersistentSettingsTest, ArraysReplaceWhole)
{
  {
    auto aSettings = open();
    aSettings->setArray(PersistentSettings::Storage_Local, {"a", "b", "c"}, "recent");
    aSettings->setArray(PersistentSettings::Storage_Roaming, {"z"}, "recent");
    EXPECT_TRUE(aSettings->getArray(PersistentSettings::Storage_Local, "never").isEmpty());
  }
  auto aSettings = open();
  EXPECT_EQ(aSettings->getArray(PersistentSettings::Storage_Local, "recent"), QStringList({"z"}));
  EXPECT_FALSE(aSettings->contains(PersistentSettings::Storage_Local, "recent/2/recent"));
  EXPECT_TRUE(aSettings->contains(PersistentSettings::Storage_Local, "recent/size"));
  aSettings->clearArray(PersistentSettings::Storage_Local, "recent");
  EXPECT_TRUE(aSettings->getArray(PersistentSettings::Storage_Local, "recent").isEmpty());
  EXPECT_FALSE(aSettings->contains(PersistentSettings::Storage_Local, "recent/size"));
}

TEST_F(PersistentSettingsTest, TransientArraysAreRefused)
{
  auto aSettings = open();
  try
  {
    aSettings->setArray(PersistentSettings::Storage_Transient, {"a"}, "recent");
    FAIL() << "no exception";
  }
  catch (const Standard_ProgramError& theError)
  {
    EXPECT_STREQ(theError.GetMessageString(), "Internal error: not implemented");
  }
  EXPECT_THROW(aSettings->getArray(PersistentSettings::Storage_Transient, "recent"), Standard_ProgramError);
  EXPECT_THROW(aSettings->clearArray(PersistentSettings::Storage_Transient, "recent"), Standard_ProgramError);
}

TEST_F(PersistentSettingsTest, HandEditedArraysGiveWhatTheFileHolds)
{
  struct Case
  {
    const char* Name;
    const char* Body;
    QStringList Expected;
  };
  // Written as QSettings writes arrays: the array's name is the section.
  const Case aCases[] = {
    {"huge count", "size=2000000000\n1\\filters=-STEP\n2\\filters=+IGES\n", {"-STEP", "+IGES"}},
    {"hole", "size=3\n1\\filters=a\n3\\filters=c\n", {"a", "c"}},
    {"beyond size", "size=1\n1\\filters=a\n2\\filters=b\n", {"a"}},
    {"negative count", "size=-5\n1\\filters=a\n", {}},
    {"no count", "1\\filters=a\n", {}},
    {"odd group names", "size=9\nx\\filters=a\n01\\filters=b\n2\\filters=\n", {""}},
  };
  // Qt keeps a parsed settings file while its size and time stay the same:
  // each case gets a time of its own, as two bodies may be of equal size.
  const QDateTime aStart = QDateTime::currentDateTime().addSecs(-3600);
  int anIndex = 0;
  for (const Case& aCase : aCases)
  {
    QDir().mkpath(QFileInfo(userPath()).path());
    QFile aFile(userPath());
    ASSERT_TRUE(aFile.open(QIODevice::WriteOnly | QIODevice::Truncate)) << aCase.Name;
    aFile.write(QByteArray("[filters]\n") + aCase.Body);
    aFile.flush(); // before the time is set: a later write would stamp it afresh
    aFile.setFileTime(aStart.addSecs(++anIndex), QFileDevice::FileModificationTime);
    aFile.close();
    auto aSettings = open();
    EXPECT_EQ(aSettings->getArray(PersistentSettings::Storage_Local, "filters"), aCase.Expected) << aCase.Name;
  }
}

TEST_F(PersistentSettingsTest, UnwritableFileIsReportedOnce)
{
  // a folder where the file should be: the file cannot be written (even by root)
  ASSERT_TRUE(QDir().mkpath(userPath()));
  IETest::MessageRecorder aMessages;
  {
    auto aSettings = open();
    aSettings->setValue(PersistentSettings::Storage_Roaming, "key", 1);
    aSettings->sync();
    aSettings->setValue(PersistentSettings::Storage_Local, "key2", 2);
    aSettings->sync();
  }
  EXPECT_EQ(aMessages.Count("cannot be written", Message_Warning), 1);
  const std::string aPath = userPath().toStdString();
  EXPECT_EQ(aMessages.Count(aPath, Message_Warning), 1);
}
