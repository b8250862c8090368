#include <LangController.h>

#include <ColorName.h>
#include <PersistentSettings.h>
#include <StorageData.h>

#include "../../ImportExport/ImportExportTestTools.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// The language list is built once per process from the program's own
// translations folder: one test sets the folder up, runs every case, and
// removes its files again.
TEST(LangControllerTest, LanguagesFromTheTranslationFiles)
{
  if (QCoreApplication::instance() == nullptr)
  {
    static int anArgc = 1;
    static char anArg0[] = "test_services_ui";
    static char* anArgv[] = {anArg0, nullptr};
    new QCoreApplication(anArgc, anArgv);
  }
  QTemporaryDir aUserDir;
  ASSERT_TRUE(aUserDir.isValid());
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, aUserDir.path());

  const QString aFolder = StorageData::ResourcesStorage() + "/translations/";
  ASSERT_TRUE(QDir().mkpath(aFolder));
  const QByteArray aGarbage("this is no translation file at all");
  const struct
  {
    const char* Name;
    QByteArray Bytes;
  } THE_FILES[] = {
    {"zelvora_French.qm", QByteArray()}, // the fixture, copied below
    {"zelvora_Russian.qm", aGarbage},
    {"zelvora_German.qm", QByteArray()},
    {"zelvora_zelvora_Dutch.qm", aGarbage},
    {"Zelvora_Italian.qm", aGarbage},
    {"zelvora_Spanish.qm.bak", aGarbage},
  };
  struct Cleanup
  {
    QString Folder;
    ~Cleanup()
    {
      for (const char* aName : {"zelvora_French.qm", "zelvora_Russian.qm", "zelvora_German.qm",
                                "zelvora_zelvora_Dutch.qm", "Zelvora_Italian.qm", "zelvora_Spanish.qm.bak"})
        QFile::remove(Folder + aName);
    }
  } aCleanup{aFolder};
  for (const auto& aFile : THE_FILES)
  {
    QFile::remove(aFolder + aFile.Name);
    if (QByteArray(aFile.Name) == "zelvora_French.qm")
    {
      ASSERT_TRUE(QFile::copy(QString(ZELVORA_TEST_DATA) + "/ui/lang_fixture.qm", aFolder + aFile.Name));
      continue;
    }
    QFile aWriter(aFolder + aFile.Name);
    ASSERT_TRUE(aWriter.open(QIODevice::WriteOnly));
    aWriter.write(aFile.Bytes);
  }

  // a stored language that is listed is taken at start, and nothing is written
  auto aSettings = std::make_unique<PersistentSettings>("Quorvane", "zellang");
  aSettings->setValue(PersistentSettings::Storage_Roaming, "langStr", "French");
  LangController aLanguages(aSettings.get());
  const QStringList aList = aLanguages.getLanguages();
  ASSERT_EQ(aList.value(0), "English");
  // other tests of the program's folder may add a language of their own meanwhile
  for (const char* aName : {"French", "Russian", "German", "Dutch"})
  {
    EXPECT_EQ(aList.count(aName), 1) << aName;
  }
  EXPECT_FALSE(aList.contains("Italian") || aList.contains("Spanish") || aList.contains("Spanish.qm.bak"));
  const int aFrench = aList.indexOf("French");
  EXPECT_EQ(aLanguages.CurrentLanguage(), aFrench);
  EXPECT_EQ(ColorName::trColor(Quantity_NOC_GRAY50), "GRIS50");
  EXPECT_EQ(aLanguages.getHistoryFile(), "changelog_French.html");

  QSignalSpy aChanged(&aLanguages, &LangController::languageChanged);
  EXPECT_FALSE(aLanguages.setLanguage(aFrench, true)) << "already current";
  EXPECT_EQ(aChanged.count(), 0);

  struct Case
  {
    const char* Name;
    int Index;
    const char* Stored; // "langStr" afterwards
    bool IsFailure;
  };
  const Case THE_CASES[] = {
    {"garbage file", int(aList.indexOf("Russian")), "French", true},
    {"zero-byte file", int(aList.indexOf("German")), "French", true},
    {"French again", aFrench, "French", false},
    {"out of range gives English", 99, "English", false},
    {"French saved", aFrench, "French", false},
    {"negative gives English", -3, "English", false},
  };
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    aChanged.clear();
    IETest::MessageRecorder aMessages;
    EXPECT_TRUE(aLanguages.setLanguage(aCase.Index, true));
    EXPECT_EQ(aChanged.count(), 1);
    EXPECT_EQ(aMessages.Count("Can't load translation file", Message_Fail), aCase.IsFailure ? 1 : 0);
    const bool isFrench = QString(aCase.Stored) == "French" && !aCase.IsFailure;
    EXPECT_EQ(aLanguages.CurrentLanguage(), isFrench ? aFrench : 0) << "English after a failure";
    EXPECT_EQ(ColorName::trColor(Quantity_NOC_GRAY), isFrench ? "GRIS" : "GRAY");
    EXPECT_EQ(aSettings->value(PersistentSettings::Storage_Roaming, "langStr").toString(), aCase.Stored);
  }
  EXPECT_EQ(aLanguages.getHistoryFile(), "changelog.html");
}
