// Listing a generated folder of 100,000 files with the folder listing model,
// from setting its folder to the installed rows, against QDir::entryInfoList
// alone on the same folder (target at most 1.5 times); "gui_ms" is the CPU
// time the GUI thread spent meanwhile (the rest runs on the scanner thread).
#include <FolderListModel.h>

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>

namespace
{
  const int THE_NB_FILES = 100000;

  const QString& folder()
  {
    static QTemporaryDir THE_DIR;
    static const bool THE_IS_FILLED = []() {
      for (int anIndex = 0; anIndex < THE_NB_FILES; ++anIndex)
      {
        QFile aFile(QString("%1/part_%2.stp").arg(THE_DIR.path()).arg(anIndex));
        aFile.open(QIODevice::WriteOnly);
        aFile.write("ISO-10303-21;\n");
      }
      return true;
    }();
    (void)THE_IS_FILLED;
    static const QString THE_PATH = THE_DIR.path();
    return THE_PATH;
  }

  const QStringList THE_FILTERS = { "*.stp", "*.STP", "*.Stp", "*.step", "*.STEP", "*.Step" };

  double threadCpuSeconds()
  {
    timespec aTime;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &aTime);
    return double(aTime.tv_sec) + double(aTime.tv_nsec) * 1e-9;
  }

  void BM_EntryInfoList(benchmark::State& theState)
  {
    const QString aPath = folder();
    int aNbRows = 0;
    for (auto _ : theState)
    {
      QDir aDir(aPath);
      aNbRows = aDir.entryInfoList(THE_FILTERS, QDir::Readable | QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot)
                  .size();
    }
    theState.counters["rows"] = aNbRows;
  }

  void BM_FolderListModel(benchmark::State& theState)
  {
    const QString aPath = folder();
    int aNbRows = 0;
    double aGuiSeconds = 0.0;
    for (auto _ : theState)
    {
      FolderListModel aModel;
      aModel.setShowDotAndDotDot(false);
      aModel.setNameFilters(THE_FILTERS);
      QEventLoop aLoop;
      QObject::connect(&aModel, &FolderListModel::waitingChanged, &aLoop, [&aLoop](int, bool theIsWaiting) {
        if (!theIsWaiting)
        {
          aLoop.quit();
        }
      });
      const double aCpuStart = threadCpuSeconds();
      aModel.setFolder(aPath);
      aLoop.exec();
      aGuiSeconds += threadCpuSeconds() - aCpuStart;
      aNbRows = aModel.count();
    }
    theState.counters["rows"] = aNbRows;
    theState.counters["gui_ms"] = 1000.0 * aGuiSeconds / double(theState.iterations());
  }
}

BENCHMARK(BM_EntryInfoList)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_FolderListModel)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

int main(int theArgc, char** theArgv)
{
  QCoreApplication anApp(theArgc, theArgv);
  benchmark::Initialize(&theArgc, theArgv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
