// The compiled-in change logs: the one of the current language, English
// where a language has none, and their content in step with the program.
#include <VersionHistory.h>

#include <LangController.h>
#include <PersistentSettings.h>
#include <StorageData.h>

#include "UiTestTools.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
  //! The change log as written in the sources, not through the resources.
  QString sourceChangeLog(const QString& theFile)
  {
    QFile aFile(QString(ZELVORA_UI_RESOURCES) + "/versions/" + theFile);
    return aFile.open(QIODevice::ReadOnly) ? QString::fromUtf8(aFile.readAll()) : QString();
  }

  struct Release
  {
    QString Version;
    QString Date;
    int Changes = 0;
  };

  //! The releases of a change log in file order; theError tells what does
  //! not follow the layout (a bold version line, a list, rules between).
  std::vector<Release> releasesOf(const QString& theText, QString& theError)
  {
    static const QRegularExpression THE_BLOCK(
      "<p><b>(\\S+) (\\d+(?:\\.\\d+)*) \\((\\d{4}-\\d{2}-\\d{2})\\)</b></p>\\s*<ul>(.*?)</ul>",
      QRegularExpression::DotMatchesEverythingOption);
    std::vector<Release> aReleases;
    QString aWord;
    for (auto aMatch = THE_BLOCK.globalMatch(theText); aMatch.hasNext();)
    {
      const QRegularExpressionMatch aBlock = aMatch.next();
      if (!aWord.isEmpty() && aBlock.captured(1) != aWord)
        theError = "the word Version changes";
      aWord = aBlock.captured(1);
      aReleases.push_back({aBlock.captured(2), aBlock.captured(3), int(aBlock.captured(4).count("<li>"))});
    }
    const int aRules = int(theText.count(QRegularExpression("<hr\\s*/?>")));
    if (aRules != int(aReleases.size()) - 1)
      theError = QString("%1 rules between %2 releases").arg(aRules).arg(aReleases.size());
    return aReleases;
  }

  //! Packed version of a "major.minor[.patch]" text.
  int packed(const QString& theVersion)
  {
    int aNumbers[4];
    VersionHistory::parseVersionString(theVersion, aNumbers);
    return VersionHistory::PackVersion(aNumbers);
  }
}

// getHistoryText gives the change log of the language in force, English for
// a language without one and without a controller.
TEST(VersionHistoryChangelogTest, ChangeLogOfTheCurrentLanguage)
{
  UiTest::EnsureApp();
  if (UiTest::ChildCase().isEmpty())
  {
    // German is a loadable translation without a change log of its own
    QTemporaryDir aRoot(UiTest::ChildRootTemplate());
    const QString aProgram = UiTest::ProgramCopy(aRoot.path());
    const QString aFolder = aRoot.path() + "/quorvane/shared/translations/";
    ASSERT_TRUE(QDir().mkpath(aFolder));
    const QString anOwn = StorageData::ResourcesStorage() + "/translations/";
    ASSERT_TRUE(QFile::copy(anOwn + "zelvora_French.qm", aFolder + "zelvora_French.qm"));
    ASSERT_TRUE(QFile::copy(anOwn + "zelvora_Russian.qm", aFolder + "zelvora_Russian.qm"));
    ASSERT_TRUE(QFile::copy(anOwn + "zelvora_French.qm", aFolder + "zelvora_German.qm"));
    UiTest::ExpectChildPassed(UiTest::RunChild("languages", aProgram), "languages");
    return;
  }

  QTemporaryDir aUserDir;
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, aUserDir.path());
  PersistentSettings aSettings("Quorvane", "zelchangelog");
  aSettings.setValue(PersistentSettings::Storage_Roaming, "langStr", "English");
  LangController aLanguages(&aSettings);
  VersionHistory aHistory(&aSettings);
  const QStringList aList = aLanguages.getLanguages();
  ASSERT_EQ(aList.size(), 4) << aList.join(", ").toStdString();
  struct Case
  {
    const char* Language; // null: no controller
    const char* File;
    const char* Mark; // a text of that file only
  };
  const Case THE_CASES[] = {
    {nullptr, "changelog.html", "Version 1."},
    {"Russian", "changelog_Russian.html", "Версия 1."},
    {"English", "changelog.html", "Version 1."},
    {"French", "changelog_French.html", "Les options en trois pages"},
    {"German", "changelog.html", "Version 1."},
  };
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Language != nullptr ? aCase.Language : "no controller");
    LangController* aController = nullptr;
    if (aCase.Language != nullptr)
    {
      aLanguages.setLanguage(aList.indexOf(aCase.Language), false);
      ASSERT_EQ(aLanguages.CurrentLanguage(), aList.indexOf(aCase.Language)) << "loaded";
      aController = &aLanguages;
    }
    const QString aText = aHistory.getHistoryText(aController);
    EXPECT_EQ(aText, sourceChangeLog(aCase.File));
    EXPECT_TRUE(aText.contains(QString::fromUtf8(aCase.Mark)));
  }
}

// Each change log lists the same releases, newest first, the newest being
// the program's own version, each with at least one change.
TEST(VersionHistoryChangelogTest, ChangeLogsListTheProgramsReleasesNewestFirst)
{
  std::vector<Release> anEnglish;
  for (const char* aFile : {"changelog.html", "changelog_French.html", "changelog_Russian.html"})
  {
    SCOPED_TRACE(aFile);
    const QString aText = sourceChangeLog(aFile);
    ASSERT_FALSE(aText.isEmpty());
    QString anError;
    const std::vector<Release> aReleases = releasesOf(aText, anError);
    EXPECT_TRUE(anError.isEmpty()) << anError.toStdString();
    ASSERT_FALSE(aReleases.empty());
    EXPECT_EQ(packed(aReleases.front().Version), packed(ZELVORA_PROJECT_VERSION)) << "the program's version first";
    for (size_t anIndex = 0; anIndex < aReleases.size(); ++anIndex)
    {
      EXPECT_GT(aReleases[anIndex].Changes, 0) << aReleases[anIndex].Version.toStdString();
      if (anIndex > 0)
      {
        EXPECT_LT(packed(aReleases[anIndex].Version), packed(aReleases[anIndex - 1].Version));
        EXPECT_LE(aReleases[anIndex].Date, aReleases[anIndex - 1].Date);
      }
    }
    if (anEnglish.empty())
    {
      anEnglish = aReleases;
      continue;
    }
    ASSERT_EQ(aReleases.size(), anEnglish.size()) << "the same releases in every language";
    for (size_t anIndex = 0; anIndex < aReleases.size(); ++anIndex)
    {
      EXPECT_EQ(aReleases[anIndex].Version, anEnglish[anIndex].Version);
      EXPECT_EQ(aReleases[anIndex].Date, anEnglish[anIndex].Date);
      EXPECT_EQ(aReleases[anIndex].Changes, anEnglish[anIndex].Changes);
    }
  }
}
