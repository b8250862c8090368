#include <LangController.h>

#include <ColorName.h>
#include <PersistentSettings.h>
#include <StorageData.h>

#include "../../ImportExport/ImportExportTestTools.h"
#include "UiTestTools.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace
{
  //! The program's own compiled translation of theLanguage.
  QString programTranslation(const char* theLanguage)
  {
    return StorageData::ResourcesStorage() + "/translations/zelvora_" + theLanguage + ".qm";
  }

  //! A translation file of a child's folder: a copy of one of the program's
  //! own (theCopyOf), or theBytes.
  struct FolderFile
  {
    const char* Name;
    const char* CopyOf;
    QByteArray Bytes;
  };

  //! A copy of this program under theRoot whose translations folder holds
  //! theFiles (none at all when theHasFolder is false).
  QString programWithTranslations(const QString& theRoot, bool theHasFolder, std::initializer_list<FolderFile> theFiles)
  {
    const QString aProgram = UiTest::ProgramCopy(theRoot);
    const QString aFolder = theRoot + "/quorvane/shared/translations/";
    if (theHasFolder)
    {
      EXPECT_TRUE(QDir().mkpath(aFolder));
    }
    for (const FolderFile& aFile : theFiles)
    {
      if (aFile.CopyOf != nullptr)
      {
        EXPECT_TRUE(QFile::copy(programTranslation(aFile.CopyOf), aFolder + aFile.Name)) << aFile.Name;
        continue;
      }
      QFile aWriter(aFolder + aFile.Name);
      EXPECT_TRUE(aWriter.open(QIODevice::WriteOnly)) << aFile.Name;
      aWriter.write(aFile.Bytes);
    }
    return aProgram;
  }

  //! The first bytes of the program's French file: its header and part of
  //! its first block.
  QByteArray truncatedFrench()
  {
    QFile aFile(programTranslation("French"));
    return aFile.open(QIODevice::ReadOnly) ? aFile.read(64) : QByteArray("missing");
  }

  //! Settings in a folder of their own, removed with the object.
  struct ChildSettings
  {
    QTemporaryDir UserDir;
    std::unique_ptr<PersistentSettings> Settings;
    explicit ChildSettings(const char* theStoredLanguage)
    {
      UiTest::EnsureApp();
      QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, UserDir.path());
      Settings = std::make_unique<PersistentSettings>("Quorvane", "zellang");
      if (theStoredLanguage != nullptr)
        Settings->setValue(PersistentSettings::Storage_Roaming, "langStr", theStoredLanguage);
    }
    QString stored() const { return Settings->value(PersistentSettings::Storage_Roaming, "langStr").toString(); }
  };
}

// The program's French and Russian files beside odd names: which files
// count as languages, the stored choice at start, and switching between
// them, failed loads included.
TEST(LangControllerTest, LanguagesFromTheTranslationFiles)
{
  UiTest::EnsureApp();
  if (UiTest::ChildCase().isEmpty())
  {
    QTemporaryDir aRoot(UiTest::ChildRootTemplate());
    const QByteArray aGarbage("this is no translation file at all");
    const QString aProgram = programWithTranslations(aRoot.path(), true,
                                                     {{"zelvora_French.qm", "French", {}},
                                                      {"zelvora_Russian.qm", "Russian", {}},
                                                      {"zelvora_German.qm", nullptr, {}},
                                                      {"zelvora_zelvora_Dutch.qm", nullptr, aGarbage},
                                                      {"Zelvora_Italian.qm", nullptr, aGarbage},
                                                      {"zelvora_Spanish.qm.bak", nullptr, aGarbage}});
    UiTest::ExpectChildPassed(UiTest::RunChild("list", aProgram), "list");
    return;
  }

  // a stored language that is listed is taken at start, and nothing is written
  ChildSettings aSettings("French");
  LangController aLanguages(aSettings.Settings.get());
  const QStringList aList = aLanguages.getLanguages();
  ASSERT_EQ(aList.size(), 5) << aList.join(", ").toStdString();
  EXPECT_EQ(aList.value(0), "English");
  for (const char* aName : {"French", "Russian", "German", "Dutch"})
  {
    EXPECT_EQ(aList.count(aName), 1) << aName;
  }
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
    const char* Current; // the language in force afterwards
    const char* Gray;    // the colour name GRAY then
    const char* Stored;  // "langStr" afterwards
    bool IsFailure;
  };
  const Case THE_CASES[] = {
    {"garbage file", int(aList.indexOf("Dutch")), "English", "GRAY", "French", true},
    {"zero-byte file", int(aList.indexOf("German")), "English", "GRAY", "French", true},
    {"Russian saved", int(aList.indexOf("Russian")), "Russian", "СЕРЫЙ", "Russian", false},
    {"French saved", aFrench, "French", "GRIS", "French", false},
    {"out of range gives English", 99, "English", "GRAY", "English", false},
    {"French again", aFrench, "French", "GRIS", "French", false},
    {"negative gives English", -3, "English", "GRAY", "English", false},
  };
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    aChanged.clear();
    IETest::MessageRecorder aMessages;
    EXPECT_TRUE(aLanguages.setLanguage(aCase.Index, true));
    EXPECT_EQ(aChanged.count(), 1);
    EXPECT_EQ(aMessages.Count("Can't load translation file", Message_Fail), aCase.IsFailure ? 1 : 0);
    EXPECT_EQ(aLanguages.CurrentLanguage(), aList.indexOf(aCase.Current));
    EXPECT_EQ(ColorName::trColor(Quantity_NOC_GRAY), QString::fromUtf8(aCase.Gray));
    EXPECT_EQ(aSettings.stored(), aCase.Stored);
  }
  EXPECT_EQ(aLanguages.getHistoryFile(), "changelog.html");
}

// A translations folder without a usable file: English alone or English in
// force, the failure reported once, nothing stored, and no box (the child
// has no window and would hang on one).
TEST(LangControllerTest, FoldersWithoutUsableTranslationsGiveEnglish)
{
  UiTest::EnsureApp();
  struct Case
  {
    const char* Name;
    bool HasFolder;
    QByteArray French; // zelvora_French.qm's bytes; none when null
    int Languages;
    int Failures;
  };
  const Case THE_CASES[] = {
    {"missing folder", false, QByteArray(), 1, 0},
    {"empty folder", true, QByteArray(), 1, 0},
    {"zero-byte French", true, QByteArray(""), 2, 1},
    {"garbage French", true, QByteArray("<TS><context>not compiled</context></TS>"), 2, 1},
    {"truncated French", true, truncatedFrench(), 2, 1},
  };
  const QString aChild = UiTest::ChildCase();
  if (aChild.isEmpty())
  {
    for (const Case& aCase : THE_CASES)
    {
      QTemporaryDir aRoot(UiTest::ChildRootTemplate());
      const QString aProgram =
        aCase.French.isNull()
          ? programWithTranslations(aRoot.path(), aCase.HasFolder, {})
          : programWithTranslations(aRoot.path(), aCase.HasFolder, {{"zelvora_French.qm", nullptr, aCase.French}});
      UiTest::ExpectChildPassed(UiTest::RunChild(aCase.Name, aProgram), aCase.Name);
    }
    return;
  }
  for (const Case& aCase : THE_CASES)
  {
    if (aChild != aCase.Name)
      continue;
    // the stored French is taken at start and fails there
    ChildSettings aSettings(aCase.Languages > 1 ? "French" : "English");
    IETest::MessageRecorder aMessages;
    LangController aLanguages(aSettings.Settings.get());
    EXPECT_EQ(aLanguages.getLanguages().size(), aCase.Languages);
    EXPECT_EQ(aLanguages.CurrentLanguage(), 0);
    EXPECT_EQ(ColorName::trColor(Quantity_NOC_GRAY), "GRAY");
    EXPECT_EQ(aMessages.Count("Can't load translation file", Message_Fail), aCase.Failures);

    // asked for again and to be saved, the failed language is not stored
    aSettings.Settings->setValue(PersistentSettings::Storage_Roaming, "langStr", "English");
    EXPECT_TRUE(aLanguages.setLanguage(aCase.Languages - 1, true) || aCase.Languages == 1);
    EXPECT_EQ(aLanguages.CurrentLanguage(), 0);
    EXPECT_EQ(aSettings.stored(), "English");
    EXPECT_EQ(aMessages.Count("Can't load translation file", Message_Fail), 2 * aCase.Failures);
    EXPECT_EQ(aLanguages.getHistoryFile(), "changelog.html");
  }
}
