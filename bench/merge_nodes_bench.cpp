// Node merging of a triangle soup as an STL reader streams it: 2,000,000
// triangles of a closed torus grid (1,000,000 distinct corners), every
// triangle carrying its own three corners. Reports the nodes made and the
// heap the mesh and the merge maps hold at the end of the load.
#include <MeshData_MergeNodesTool.h>

#include <OSD_MemInfo.hxx>
#include <OSD_ThreadPool.hxx>

#include <benchmark/benchmark.h>

#include "PeakMemory.h"

#include "TorusSoup.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
  //! Corners of the soup, three per triangle, built once.
  const std::vector<NCollection_Vec3<float>>& torusSoup()
  {
    return TorusSoup::Corners();
  }

  void BM_MergeSoup(benchmark::State& theState)
  {
    const MeshData_MergeSmoothAngle aMode = MeshData_MergeSmoothAngle(theState.range(0));
    const bool isEstimated = theState.range(1) != 0;
    const int aNbThreads = int(theState.range(2));
    const std::vector<NCollection_Vec3<float>>& aSoup = torusSoup();
    const int aNbTris = int(aSoup.size() / 3);
    double aHeld = 0.0;
    int aNbNodes = 0;
    for (auto _ : theState)
    {
      const double aBefore = PeakMemory::HeapMiB();
      quorvane::handle<MeshData_Data> aMesh = new MeshData_Data(MeshData_Data::AllocStrategy_Dynamic, false);
      MeshData_MergeNodesTool aTool(aMesh.get(), aMode, isEstimated ? aNbTris : 0);
      if (aNbThreads == 0)
      {
        for (size_t i = 0; i < aSoup.size(); i += 3)
        {
          aTool.myTriNodes[0] = aSoup[i];
          aTool.myTriNodes[1] = aSoup[i + 1];
          aTool.myTriNodes[2] = aSoup[i + 2];
          aTool.pushTriangle();
        }
      }
      else
      {
        // In batches as the binary STL reader hands them over.
        OSD_ThreadPool::DefaultPool()->SetNbDefaultThreadsToLaunch(aNbThreads);
        const int aBatch = 1 << 17;
        for (int aFirst = 0; aFirst < aNbTris; aFirst += aBatch)
          aTool.PushTriangles(aSoup.data() + size_t(aFirst) * 3, std::min(aBatch, aNbTris - aFirst));
        OSD_ThreadPool::DefaultPool()->SetNbDefaultThreadsToLaunch(-1);
      }
      aHeld = PeakMemory::HeapMiB() - aBefore;
      aNbNodes = aMesh->myPositions.Length();
      benchmark::DoNotOptimize(aMesh->myElements.Length());
    }
    theState.counters["nodes"] = aNbNodes;
    theState.counters["heap_MiB"] = aHeld;
    theState.counters["tris_per_s"] = benchmark::Counter(double(aNbTris), benchmark::Counter::kIsIterationInvariantRate);
  }

  //! Re-indexing the soup once it sits in a face mesh: the merge-nodes command.
  void BM_MergeNodesOfShape(benchmark::State& theState)
  {
    const std::vector<NCollection_Vec3<float>>& aSoup = torusSoup();
    const quorvane::handle<MeshData_Data> aSoupMesh = TorusSoup::Mesh(0, aSoup.size() / 3);
    const TopoDS_Face aFace = MeshData_Data::MakeFace(aSoupMesh);

    double aHeld = 0.0;
    int aNbNodes = 0;
    for (auto _ : theState)
    {
      const double aBefore = PeakMemory::HeapMiB();
      quorvane::handle<MeshData_Data> aMerged =
        MeshData_MergeNodesTool::MergeNodes(aFace, MeshData_MergeSmoothAngle(theState.range(0)), false);
      aHeld = PeakMemory::HeapMiB() - aBefore;
      aNbNodes = aMerged.IsNull() ? 0 : aMerged->myPositions.Length();
    }
    theState.counters["nodes"] = aNbNodes;
    theState.counters["result_heap_MiB"] = aHeld;
  }
}

// Mode (0 no merging, 2 within 45 degrees, 4 any angle), whether the
// element count is known up front, and the threads of the batches (0: one
// triangle at a time).
BENCHMARK(BM_MergeSoup)
  ->Args({ 0, 1, 0 })->Args({ 2, 1, 0 })->Args({ 4, 1, 0 })->Args({ 4, 0, 0 })
  ->Args({ 2, 1, 1 })->Args({ 2, 1, 2 })->Args({ 2, 1, 4 })->Args({ 2, 1, 8 })->Args({ 4, 1, 1 })->Args({ 4, 1, 8 })
  ->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MergeNodesOfShape)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int theArgc, char** theArgv)
{
  benchmark::Initialize(&theArgc, theArgv);
  benchmark::RunSpecifiedBenchmarks();
  OSD_MemInfo anInfo;
  std::printf("Peak resident memory: %.0f MiB\n", anInfo.ValuePreciseMiB(OSD_MemInfo::MemWorkingSetPeak));
  benchmark::Shutdown();
  return 0;
}

