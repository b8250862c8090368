// Start-up of the option services over a settings file holding every key of
// the three pages, against a bare QSettings read of the same file: the
// settings, the language controller (French stored, so its translation is
// loaded and the pages read through it), the version history and the three
// pages. Target: at most 3x the bare read. Run: build/bench/options_startup_bench
#include <LangController.h>
#include <OptionListModelGeneral.h>
#include <OptionListModelImportExport.h>
#include <OptionListModelVisualization.h>
#include <VersionHistory.h>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

namespace
{
  QTemporaryDir& folder()
  {
    static QTemporaryDir THE_DIR;
    return THE_DIR;
  }

  //! Every row of the three pages at a value other than its default, and the
  //! arrays the interface keeps, as the settings file text.
  const QByteArray& fullSettingsText()
  {
    static const QByteArray THE_TEXT = [] {
      QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder().path() + "/seed");
      QByteArray aText;
      {
        PersistentSettings aSettings("Quorvane", "seed");
        OptionListModel* THE_PAGES[] = {new OptionListModelImportExport(&aSettings),
                                        new OptionListModelGeneral(&aSettings, nullptr, nullptr),
                                        new OptionListModelVisualization(&aSettings)};
        for (OptionListModel* aPage : THE_PAGES)
        {
          for (int aRow = 0; aRow < aPage->rowCount(); ++aRow)
          {
            const QModelIndex anIndex = aPage->index(aRow, 0);
            const QVariant aValue = aPage->data(anIndex, OptionListModel::ValueRole);
            if (aValue.type() == QVariant::Bool)
              aPage->setOptionValue(aRow, !aValue.toBool());
            else if (aValue.isValid())
              aPage->setOptionValue(aRow, aPage->data(anIndex, OptionListModel::MinValueRole).toInt() == aValue.toInt()
                                            ? aValue.toInt() + 1
                                            : aPage->data(anIndex, OptionListModel::MinValueRole).toInt());
          }
        }
        QStringList aRecent;
        for (int anIndex = 0; anIndex < 20; ++anIndex)
          aRecent << QString("/home/user/models/part_%1.step").arg(anIndex);
        aSettings.setArray(PersistentSettings::Storage_Local, aRecent, "recent");
        aSettings.setValue(PersistentSettings::Storage_Roaming, "langStr", "French");
        aSettings.setValue(PersistentSettings::Storage_Roaming, "lastRunnedVersion", "1.4");
        aSettings.sync();
        QFile aFile(aSettings.fileName());
        aFile.open(QIODevice::ReadOnly);
        aText = aFile.readAll();
      }
      return aText;
    }();
    return THE_TEXT;
  }

  //! A new file each time: Qt keeps a parsed file per path in the process.
  QString freshFile(int theRun, const char* theKind)
  {
    const QString aName = QString("%1_%2").arg(theKind).arg(theRun);
    QDir().mkpath(folder().path() + "/runs/Quorvane");
    QFile aFile(folder().path() + "/runs/Quorvane/" + aName + ".ini");
    aFile.open(QIODevice::WriteOnly | QIODevice::Truncate);
    aFile.write(fullSettingsText());
    return aName;
  }

  void ensureApp()
  {
    if (QCoreApplication::instance() == nullptr)
    {
      static int anArgc = 1;
      static char anArg0[] = "options_startup_bench";
      static char* anArgv[] = {anArg0, nullptr};
      new QCoreApplication(anArgc, anArgv);
      QCoreApplication::setApplicationVersion("1.4.0.0");
    }
  }

  //! Times theRead over a fresh copy of the full settings file per
  //! iteration; what it returns is taken down untimed (closing writes the
  //! settings back, which is not part of starting).
  template <class Read> void timeReads(benchmark::State& theState, const char* theKind, Read theRead)
  {
    ensureApp();
    fullSettingsText();
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder().path() + "/runs");
    int aRun = 0;
    for (auto _ : theState)
    {
      theState.PauseTiming();
      const QString aName = freshFile(++aRun, theKind);
      theState.ResumeTiming();
      auto aStarted = theRead(aName);
      benchmark::DoNotOptimize(aStarted.get());
      theState.PauseTiming();
      aStarted.reset();
      theState.ResumeTiming();
    }
  }

  //! The services start-up makes, in its order.
  struct Services
  {
    std::unique_ptr<PersistentSettings> Settings;
    std::unique_ptr<LangController> Languages;
    std::unique_ptr<VersionHistory> History;
    ~Services()
    {
      // the pages are children of the settings; the language goes last
      History.reset();
      Settings.reset();
    }
  };

  void BM_OptionServicesStartup(benchmark::State& theState)
  {
    timeReads(theState, "services", [](const QString& theName) {
      auto aServices = std::make_unique<Services>();
      aServices->Settings = std::make_unique<PersistentSettings>("Quorvane", theName);
      aServices->Languages = std::make_unique<LangController>(aServices->Settings.get());
      aServices->History = std::make_unique<VersionHistory>(aServices->Settings.get());
      new OptionListModelImportExport(aServices->Settings.get());
      new OptionListModelGeneral(aServices->Settings.get(), aServices->History.get(), aServices->Languages.get());
      new OptionListModelVisualization(aServices->Settings.get());
      return aServices;
    });
    // the list is built once per process, at the first start above
    theState.counters["languages"] = double(LangController(nullptr).getLanguages().size());
  }

  void BM_BareQSettingsRead(benchmark::State& theState)
  {
    timeReads(theState, "bare", [](const QString& theName) {
      auto aSettings = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, "Quorvane", theName);
      int aSum = 0;
      for (const QString& aKey : aSettings->allKeys())
        aSum += aSettings->value(aKey).toString().size();
      benchmark::DoNotOptimize(aSum);
      return aSettings;
    });
  }
}

BENCHMARK(BM_OptionServicesStartup)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareQSettingsRead)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
