// The node-merging command on the torus soup of bench/merge_nodes_bench
// (2,000,000 triangles, three nodes of their own each), selected in the tree
// as one part:
// - as 1 face, against the bare tool (`MeshData_MergeNodesTool::MergeNodes`
//   on the same face, as merge_nodes_bench times it); target: the command
//   at most 1.2 x the bare tool;
// - as 16 faces of 125,000 triangles, on all threads of the kernel's pool
//   against one thread; target: at least 3 x faster.
// The document, the tree and the command are the application's; the item
// has no view, so the time is the command's without redrawing.
//
// Median of 5 runs each, the two sides of a comparison run in turn so that
// both see the same load; the soup meshes are put back (untimed) before
// every run. "Cores had" is the process CPU time over the wall time of the
// parallel run: on a loaded machine it stays well below 8. Usage: cmd_merge [runs]

#include <CmdMergeMeshNodes.h>
#include <MeshData_MergeNodesTool.h>
#include <TreeItem.h>
#include <TreeModel.h>
#include <ZelDocument.h>

#include <BRep_Builder.hxx>
#include <OSD_Parallel.hxx>
#include <OSD_ThreadPool.hxx>
#include <TDF_Tool.hxx>
#include <TopoDS_Compound.hxx>
#include <XCAFDoc_DocumentTool.hxx>

#include <QGuiApplication>

#include <algorithm>
#include <ctime>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "CmdBenchItem.h"
#include "TorusSoup.h"

namespace
{
  using Clock = std::chrono::steady_clock;

  double millisecondsSince(const Clock::time_point& theStart)
  {
    return std::chrono::duration<double, std::milli>(Clock::now() - theStart).count();
  }

  //! The soup as one part of theNbFaces faces, selected in the tree.
  struct Scene
  {
    CmdBenchItem Item;
    std::vector<TopoDS_Face> Faces;
    std::vector<quorvane::handle<MeshData_Data>> Soups; //!< per face, put back before each run

    explicit Scene(const int theNbFaces)
    {
      const size_t aNbTris = TorusSoup::Corners().size() / 3;
      BRep_Builder aBuilder;
      TopoDS_Compound aPart;
      aBuilder.MakeCompound(aPart);
      for (int aFace = 0; aFace < theNbFaces; ++aFace)
      {
        const size_t aFirst = aNbTris * size_t(aFace) / size_t(theNbFaces);
        const size_t aLast = aNbTris * size_t(aFace + 1) / size_t(theNbFaces);
        Soups.push_back(TorusSoup::Mesh(aFirst, aLast - aFirst));
        Faces.push_back(MeshData_Data::MakeFace(Soups.back()));
        aBuilder.Add(aPart, Faces.back());
      }
      const TDF_Label aLabel =
        XCAFDoc_DocumentTool::ShapeTool(Item.Doc->Document()->Main())->AddShape(aPart, false);
      const QString anEntry = QString::fromLatin1(TDF_Tool::Entry(aLabel).ToCString());
      TreeItem* aRoot = TreeItem::createEmptyRoot();
      new TreeItem("soup", "soup", anEntry, new TCollection_HAsciiString(anEntry.toLatin1().constData()), aRoot);
      Item.Tree.changeRootItem(aRoot);
      Item.Tree.setSelectedTreeItems({Item.Tree.index(0, 0, QModelIndex())}, true);
    }

    void Reset()
    {
      for (size_t aFace = 0; aFace < Faces.size(); ++aFace)
        MeshData_Data::UpdateFace(Faces[aFace], Soups[aFace]);
    }

    int Nodes() const
    {
      CmdMeshModification::MeshStats aStats;
      CmdMeshModification::FetchStats(aStats, const_cast<CmdBenchItem*>(&Item));
      return aStats.NbNodes;
    }
  };

  int THE_NB_RUNS = 5;

  //! Wall and process CPU milliseconds of one run.
  struct Timing
  {
    double Wall = 0.0;
    double Cpu = 0.0;
  };

  double cpuMilliseconds()
  {
    timespec aTime;
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &aTime);
    return double(aTime.tv_sec) * 1000.0 + double(aTime.tv_nsec) / 1.0e6;
  }

  //! Medians of the works run in turn, so that all see the same load of a
  //! shared machine; each run starts from theReset (untimed).
  std::vector<Timing> medians(const std::function<void()>& theReset,
                              const std::vector<std::function<void()>>& theWorks)
  {
    std::vector<std::vector<Timing>> aRuns(theWorks.size());
    for (int aRun = 0; aRun < THE_NB_RUNS; ++aRun)
    {
      for (size_t aWork = 0; aWork < theWorks.size(); ++aWork)
      {
        theReset();
        const double aCpu = cpuMilliseconds();
        const Clock::time_point aStart = Clock::now();
        theWorks[aWork]();
        aRuns[aWork].push_back(Timing{millisecondsSince(aStart), cpuMilliseconds() - aCpu});
      }
    }
    std::vector<Timing> aMedians;
    for (std::vector<Timing>& aTimes : aRuns)
    {
      std::sort(aTimes.begin(), aTimes.end(),
                [](const Timing& theA, const Timing& theB) { return theA.Wall < theB.Wall; });
      aMedians.push_back(aTimes[aTimes.size() / 2]);
    }
    return aMedians;
  }

  void setThreads(const int theNbThreads)
  {
    OSD_ThreadPool::DefaultPool()->SetNbDefaultThreadsToLaunch(theNbThreads);
  }
} // namespace

int main(int theArgc, char** theArgv)
{
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication anApp(theArgc, theArgv);
  if (theArgc > 1)
    THE_NB_RUNS = std::max(1, std::atoi(theArgv[1]));
  const int aNbThreads = OSD_Parallel::NbLogicalProcessors();
  std::printf("2,000,000 soup triangles, %d logical processors, median of %d runs\n", aNbThreads, THE_NB_RUNS);
  bool isMet = true;

  const MeshData_MergeSmoothAngle aModes[] = {MeshData_MergeSmoothAngle_45, MeshData_MergeSmoothAngle_Any};
  const char* const aModeNames[] = {"within 45 degrees", "any angle"};
  {
    Scene aScene(1);
    std::printf("\n1 face: command against the bare tool, all threads\n%-20s %10s %10s %7s %10s\n", "mode", "cmd ms",
                "bare ms", "ratio", "nodes");
    for (int aMode = 0; aMode < 2; ++aMode)
    {
      int aResult = 0;
      const std::vector<Timing> aTimes = medians(
        [&]() { aScene.Reset(); },
        {[&]() {
           const quorvane::handle<MeshData_Data> aMerged =
             MeshData_MergeNodesTool::MergeNodes(aScene.Faces.front(), aModes[aMode], false);
           aResult |= aMerged.IsNull() ? 1 : 0;
         },
         [&]() {
           quorvane::handle<CmdMergeMeshNodes> aCmd = new CmdMergeMeshNodes(&aScene.Item, aModes[aMode]);
           aResult |= aCmd->Perform();
         }});
      const double aBare = aTimes[0].Wall, aCmd = aTimes[1].Wall;
      const double aRatio = aCmd / std::max(aBare, 1e-6);
      isMet = isMet && aRatio <= 1.2 && aResult == 0;
      std::printf("%-20s %10.1f %10.1f %7.2f %10d%s\n", aModeNames[aMode], aCmd, aBare, aRatio, aScene.Nodes(),
                  aResult == 0 ? "" : " (failed)");
    }
  }
  {
    Scene aScene(16);
    std::printf("\n16 faces: command on all threads against one thread\n%-20s %10s %10s %8s %9s %10s\n", "mode",
                "all ms", "1 thr ms", "speed-up", "cores had", "nodes");
    for (int aMode = 0; aMode < 2; ++aMode)
    {
      int aResult = 0;
      const auto aRun = [&]() {
        quorvane::handle<CmdMergeMeshNodes> aCmd = new CmdMergeMeshNodes(&aScene.Item, aModes[aMode]);
        aResult |= aCmd->Perform();
      };
      const std::vector<Timing> aTimes = medians([&]() { aScene.Reset(); }, {[&]() {
                                                                      setThreads(1);
                                                                      aRun();
                                                                      setThreads(-1);
                                                                    },
                                                                    aRun});
      const double aSingle = aTimes[0].Wall, anAll = aTimes[1].Wall;
      // CPU time over wall time: the cores the run really had
      const double aCores = aTimes[1].Cpu / std::max(anAll, 1e-6);
      const double aSpeedUp = aSingle / std::max(anAll, 1e-6);
      isMet = isMet && aSpeedUp >= 3.0 && aResult == 0;
      std::printf("%-20s %10.1f %10.1f %8.2f %9.1f %10d%s\n", aModeNames[aMode], anAll, aSingle, aSpeedUp, aCores,
                  aScene.Nodes(),
                  aResult == 0 ? "" : " (failed)");
    }
  }
  std::printf("\ntargets (1 face at most 1.2 x bare, 16 faces at least 3 x one thread): %s\n",
              isMet ? "met" : "NOT met");
  return 0;
}
