#ifndef Fuzz_Options_HeaderFile
#define Fuzz_Options_HeaderFile

// Any bytes as the settings file under the three option pages, shared by the
// fuzz target and the replay of its corpus in the ordinary suite.
#include <OptionListModelGeneral.h>
#include <OptionListModelImportExport.h>
#include <OptionListModelVisualization.h>
#include <ColorName.h>
#include <LangController.h>
#include <StorageData.h>
#include <VersionHistory.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace Fuzz_Options
{
  [[noreturn]] inline void Fail(const char* theWhat, const QString& theId)
  {
    std::fprintf(stderr, "fuzz check failed: %s (%s)\n", theWhat, theId.toUtf8().constData());
    std::abort();
  }

  //! Every row holds a value of its kind within its choices or bounds.
  inline void CheckRows(const OptionListModel& thePage)
  {
    for (int aRow = 0; aRow < thePage.rowCount(); ++aRow)
    {
      const QModelIndex anIndex = thePage.index(aRow, 0);
      const QString anId = thePage.data(anIndex, OptionListModel::IDRole).toString();
      const QString aKind = thePage.data(anIndex, OptionListModel::CtrlRole).toString();
      const QVariant aValue = thePage.data(anIndex, OptionListModel::ValueRole);
      if (aKind == "group")
      {
        if (aValue.isValid())
          Fail("a header holds a value", anId);
      }
      else if (aKind == "switch")
      {
        if (aValue.type() != QVariant::Bool)
          Fail("a switch holds no bool", anId);
      }
      else if (aKind == "combo")
      {
        const int aCount = thePage.data(anIndex, OptionListModel::ValuesListRole).toList().size();
        if (aValue.type() != QVariant::Int || aValue.toInt() < 0 || aValue.toInt() >= aCount)
          Fail("a combo index outside its labels", anId);
      }
      else if (aKind == "slider")
      {
        const int aMin = thePage.data(anIndex, OptionListModel::MinValueRole).toInt();
        const int aMax = thePage.data(anIndex, OptionListModel::MaxValueRole).toInt();
        if (aValue.type() != QVariant::Int || aValue.toInt() < aMin || aValue.toInt() > aMax)
          Fail("a slider value outside its bounds", anId);
      }
      else
      {
        Fail("a row of no kind", anId);
      }
    }
  }

  //! theData as the settings file, then the three pages built over it.
  inline void SettingsBytes(const std::uint8_t* theData, std::size_t theSize)
  {
    if (QCoreApplication::instance() == nullptr)
    {
      static int anArgc = 1;
      static char anArg0[] = "fuzz_options_settings";
      static char* anArgv[] = {anArg0, nullptr};
      new QCoreApplication(anArgc, anArgv);
    }
    static QTemporaryDir THE_DIR;
    static int THE_RUN = 0;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, THE_DIR.path());
    // a file per run: Qt caches a file's contents within the process
    const QString anApp = QString("fuzz_settings_%1").arg(++THE_RUN);
    const QString aPath = THE_DIR.path() + "/Quorvane/" + anApp + ".ini";
    QDir().mkpath(THE_DIR.path() + "/Quorvane");
    {
      QFile aFile(aPath);
      if (!aFile.open(QIODevice::WriteOnly | QIODevice::Truncate))
        Fail("cannot write the settings file", aPath);
      aFile.write(reinterpret_cast<const char*>(theData), qint64(theSize));
    }
    {
      PersistentSettings aSettings("Quorvane", anApp);
      // the pages are children of the settings object, which deletes them
      CheckRows(*new OptionListModelImportExport(&aSettings));
      CheckRows(*new OptionListModelGeneral(&aSettings, nullptr, nullptr));
      CheckRows(*new OptionListModelVisualization(&aSettings));
    }
    QFile::remove(aPath);
  }

  //! Any text as a version: it packs within three bytes, and the text of the
  //! packed version parses back to the same number.
  inline void VersionText(const std::uint8_t* theData, std::size_t theSize)
  {
    const QString aText = QString::fromUtf8(reinterpret_cast<const char*>(theData), int(theSize));
    int aNumbers[4];
    VersionHistory::parseVersionString(aText, aNumbers);
    const int aPacked = VersionHistory::PackVersion(aNumbers);
    if (aPacked < 0 || aPacked > 0xFFFFFF)
      Fail("a packed version outside three bytes", aText);
    const QString aBack =
      VersionHistory::versionNumberToString((aPacked >> 16) & 0xFF, (aPacked >> 8) & 0xFF, aPacked & 0xFF);
    VersionHistory::parseVersionString(aBack, aNumbers);
    if (VersionHistory::PackVersion(aNumbers) != aPacked)
      Fail("a version text does not parse back", aBack);
  }

  //! Any bytes as a translation file chosen as the language: the choice ends
  //! on it or, when it does not load, on English; colour names still come.
  inline void TranslationBytes(const std::uint8_t* theData, std::size_t theSize)
  {
    if (QCoreApplication::instance() == nullptr)
    {
      static int anArgc = 1;
      static char anArg0[] = "fuzz_options_translation";
      static char* anArgv[] = {anArg0, nullptr};
      new QCoreApplication(anArgc, anArgv);
    }
    const QString aFolder = StorageData::ResourcesStorage() + "/translations";
    const QString aPath = aFolder + "/zelvora_Fuzzed.qm";
    QDir().mkpath(aFolder);
    {
      QFile aFile(aPath);
      if (!aFile.open(QIODevice::WriteOnly | QIODevice::Truncate))
        Fail("cannot write the translation file", aPath);
      aFile.write(reinterpret_cast<const char*>(theData), qint64(theSize));
    }
    // the language list is read once per process: the file exists before it
    static LangController THE_LANGUAGES(nullptr);
    const int anIndex = THE_LANGUAGES.getLanguages().indexOf("Fuzzed");
    if (anIndex <= 0)
      Fail("the translation file is not listed", aPath);
    THE_LANGUAGES.setLanguage(0, false);
    THE_LANGUAGES.setLanguage(anIndex, false);
    if (THE_LANGUAGES.CurrentLanguage() != anIndex && THE_LANGUAGES.CurrentLanguage() != 0)
      Fail("a language other than the chosen one or English", aPath);
    if (THE_LANGUAGES.CurrentLanguage() == 0 && ColorName::trColor(Quantity_NOC_WHITE) != "WHITE")
      Fail("English is not in force after a failed load", aPath);
    THE_LANGUAGES.setLanguage(0, false);
    QFile::remove(aPath);
  }
}

#endif
