// The assembly tree model on 1,000,000 nodes (1,000 assemblies of 1,000
// parts): installing a tree, selecting 100,000 picked leaves (every tenth
// part: 100,000 ranges for Qt's selection model; or every part of every
// tenth assembly: 100 ranges), finding
// 100,000 path ids and removing a tenth of the parts, each against one plain
// depth-first walk of the same tree ("walks": the operation's CPU time on
// the calling thread divided by the walk's; target at most 3). The times
// shown are wall-clock times of the calling thread; old trees and removed
// nodes are freed on a pooled thread, which is let finish before each run.
#include <TreeModel.h>
#include <TreeSelectionModel.h>

#include <QCoreApplication>
#include <QThreadPool>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <vector>

namespace
{
  const int THE_NB_ASSEMBLIES = 1000;
  const int THE_NB_PARTS = 1000;
  const int THE_STRIDE = 10; //!< every tenth part is picked, looked up, removed

  typedef std::chrono::steady_clock Clock;

  double threadCpuSeconds()
  {
    timespec aTime;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &aTime);
    return double(aTime.tv_sec) + double(aTime.tv_nsec) * 1e-9;
  }

  //! Wall-clock and CPU time of the calling thread since its creation.
  struct Stopwatch
  {
    Clock::time_point Wall = Clock::now();
    double Cpu = threadCpuSeconds();
    double wallSeconds() const { return std::chrono::duration<double>(Clock::now() - Wall).count(); }
    double cpuSeconds() const { return threadCpuSeconds() - Cpu; }
  };

  //! Entries and path ids as an importer makes them.
  TreeItem* buildTree()
  {
    TreeItem* aRoot = TreeItem::createEmptyRoot();
    for (int anAsm = 0; anAsm < THE_NB_ASSEMBLIES; ++anAsm)
    {
      const QString anAsmEntry = QString("0:1:1:%1").arg(anAsm + 1);
      TreeItem* anAssembly = new TreeItem("Assembly", QString("A%1").arg(anAsm), anAsmEntry,
                                          new TCollection_HAsciiString(anAsmEntry.toLatin1().constData()), aRoot);
      for (int aPart = 0; aPart < THE_NB_PARTS; ++aPart)
      {
        const QString anEntry = QString("%1:%2").arg(anAsmEntry).arg(aPart + 1);
        const QString anId = anAsmEntry + "/" + anEntry;
        new TreeItem("Part", QString("P%1").arg(aPart), anEntry,
                     new TCollection_HAsciiString(anId.toLatin1().constData()), anAssembly);
      }
    }
    return aRoot;
  }

  size_t walk(const TreeItem* theItem)
  {
    size_t aNb = 1;
    for (const TreeItem* aChild : theItem->Children)
    {
      aNb += walk(aChild);
    }
    return aNb;
  }

  //! The median CPU time of a plain depth-first walk, measured once.
  double walkSeconds(const TreeItem* theRoot)
  {
    static double THE_SECONDS = 0.0;
    if (THE_SECONDS == 0.0)
    {
      std::vector<double> aTimes;
      for (int aRun = 0; aRun < 7; ++aRun)
      {
        const Stopwatch aWatch;
        benchmark::DoNotOptimize(walk(theRoot));
        aTimes.push_back(aWatch.cpuSeconds());
      }
      std::sort(aTimes.begin(), aTimes.end());
      THE_SECONDS = aTimes[aTimes.size() / 2];
    }
    return THE_SECONDS;
  }

  //! Every tenth part of every assembly.
  std::vector<TreeItem*> pickedParts(const TreeItem* theRoot)
  {
    std::vector<TreeItem*> aParts;
    for (const TreeItem* anAssembly : theRoot->Children)
    {
      for (int aPart = 0; aPart < anAssembly->Children.size(); aPart += THE_STRIDE)
      {
        aParts.push_back(anAssembly->Children.at(aPart));
      }
    }
    return aParts;
  }

  void report(benchmark::State& theState, const Stopwatch& theWatch, const TreeItem* theRoot)
  {
    const double aCpu = theWatch.cpuSeconds();
    theState.SetIterationTime(theWatch.wallSeconds());
    theState.counters["walks"] = aCpu / walkSeconds(theRoot);
    theState.counters["cpu_ms"] = aCpu * 1000.0;
  }

  void BM_PlainWalk(benchmark::State& theState)
  {
    std::unique_ptr<TreeItem> aRoot(buildTree());
    for (auto _ : theState)
    {
      const Stopwatch aWatch;
      benchmark::DoNotOptimize(walk(aRoot.get()));
      report(theState, aWatch, aRoot.get());
    }
  }

  void BM_Install(benchmark::State& theState)
  {
    TreeModel aModel;
    aModel.changeRootItem(buildTree());
    for (auto _ : theState)
    {
      TreeItem* aNew = buildTree();
      QThreadPool::globalInstance()->waitForDone();
      // The old tree goes with the install.
      const Stopwatch aWatch;
      aModel.changeRootItem(aNew);
      report(theState, aWatch, aModel.rootItem());
    }
  }

  void BM_SetSelectedObjects(benchmark::State& theState)
  {
    const bool isScattered = theState.range(0) == 0;
    TreeModel aModel;
    TreeSelectionModel aSelection(&aModel);
    aModel.changeRootItem(buildTree());
    QModelIndexList aList;
    for (int anAsm = 0; anAsm < THE_NB_ASSEMBLIES; ++anAsm)
    {
      const QModelIndex anAssembly = aModel.index(anAsm, 0);
      for (int aPart = 0; aPart < THE_NB_PARTS; ++aPart)
      {
        if (isScattered ? aPart % THE_STRIDE == 0 : anAsm % THE_STRIDE == 0)
        {
          aList.append(aModel.index(aPart, 0, anAssembly));
        }
      }
    }
    for (auto _ : theState)
    {
      aSelection.setSelectedObjects(QModelIndexList());
      const Stopwatch aWatch;
      aSelection.setSelectedObjects(aList);
      report(theState, aWatch, aModel.rootItem());
    }
    theState.counters["ranges"] = double(aSelection.selection().size());
  }

  void BM_FindItems(benchmark::State& theState)
  {
    TreeModel aModel;
    aModel.changeRootItem(buildTree());
    const std::vector<TreeItem*> aParts = pickedParts(aModel.rootItem());
    size_t aNbFound = 0;
    for (auto _ : theState)
    {
      NCollection_Map<quorvane::handle<TCollection_HAsciiString>> anIds(int(aParts.size()));
      for (TreeItem* aPart : aParts)
      {
        anIds.Add(aPart->PathId);
      }
      QList<QModelIndex> aFound;
      aFound.reserve(int(aParts.size()));
      const Stopwatch aWatch;
      aModel.findItems(aFound, anIds, aModel.rootItem());
      report(theState, aWatch, aModel.rootItem());
      aNbFound = size_t(aFound.size());
    }
    theState.counters["found"] = double(aNbFound);
  }

  void BM_RemoveLentryItems(benchmark::State& theState)
  {
    TreeModel aModel;
    for (auto _ : theState)
    {
      aModel.changeRootItem(buildTree());
      // The old tree is freed on a pooled thread: not meanwhile.
      QThreadPool::globalInstance()->waitForDone();
      QSet<QString> anEntries;
      for (TreeItem* aPart : pickedParts(aModel.rootItem()))
      {
        anEntries.insert(aPart->Entry);
      }
      const Stopwatch aWatch;
      aModel.removeLentryItems(anEntries);
      report(theState, aWatch, aModel.rootItem());
    }
  }
}

BENCHMARK(BM_PlainWalk)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Install)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SetSelectedObjects)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FindItems)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RemoveLentryItems)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int theArgc, char** theArgv)
{
  QCoreApplication anApp(theArgc, theArgv);
  benchmark::Initialize(&theArgc, theArgv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
