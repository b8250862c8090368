// Constrained Delaunay triangulation through the kernel's public API: nodes
// and constraint links go into a data structure, BRepMesh_Delaun fills it.
#include <BRepMesh_Delaun.hxx>

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

namespace
{
  const double THE_PI = 3.14159265358979323846;

  //! theNbPoints nodes in the unit square; the first theNbOutline form a
  //! wavy closed outline given as counter-clockwise frontier links.
  Handle(BRepMesh_DataStructureOfDelaun) outlineCase(const int theNbPoints, const int theNbOutline,
                                                     std::vector<Standard_Integer>& theNodes)
  {
    Handle(BRepMesh_DataStructureOfDelaun) aMesh =
      new BRepMesh_DataStructureOfDelaun(new NCollection_IncAllocator(24600), theNbPoints);
    theNodes.clear();
    for (int i = 0; i < theNbOutline; ++i)
    {
      const double anA = 2.0 * THE_PI * i / theNbOutline;
      const double aR = 0.4 + 0.05 * std::sin(37.0 * anA);
      theNodes.push_back(aMesh->AddNode(
        BRepMesh_Vertex(gp_XY(0.5 + aR * std::cos(anA), 0.5 + aR * std::sin(anA)), i, BRepMesh_Frontier)));
    }
    for (int i = 0; i < theNbOutline; ++i)
      aMesh->AddLink(BRepMesh_Edge(theNodes[i], theNodes[(i + 1) % theNbOutline], BRepMesh_Frontier));
    std::mt19937_64 aRng(42);
    std::uniform_real_distribution<double> anU(0.0, 1.0);
    for (int i = theNbOutline; i < theNbPoints; ++i)
      theNodes.push_back(aMesh->AddNode(BRepMesh_Vertex(gp_XY(anU(aRng), anU(aRng)), i, BRepMesh_Free)));
    return aMesh;
  }

  //! theNbPoints nodes in the unit square with theNbSegments fixed links
  //! chained along horizontal lines across the whole square: long
  //! constraints that cut through many triangles.
  Handle(BRepMesh_DataStructureOfDelaun) hatchCase(const int theNbPoints, const int theNbSegments,
                                                   std::vector<Standard_Integer>& theNodes)
  {
    Handle(BRepMesh_DataStructureOfDelaun) aMesh =
      new BRepMesh_DataStructureOfDelaun(new NCollection_IncAllocator(24600), theNbPoints);
    theNodes.clear();
    const int aNbLines = (int)std::sqrt((double)theNbSegments);
    const int aPerLine = theNbSegments / aNbLines;
    int aCount = 0;
    for (int aLine = 0; aLine < aNbLines; ++aLine)
    {
      const double aY = (aLine + 0.5) / aNbLines;
      int aPrev = 0;
      for (int k = 0; k <= aPerLine; ++k)
      {
        const int aNode = aMesh->AddNode(BRepMesh_Vertex(gp_XY(double(k) / aPerLine, aY), aCount++, BRepMesh_Fixed));
        theNodes.push_back(aNode);
        if (k > 0)
          aMesh->AddLink(BRepMesh_Edge(aPrev, aNode, BRepMesh_Fixed));
        aPrev = aNode;
      }
    }
    std::mt19937_64 aRng(43);
    std::uniform_real_distribution<double> anU(0.0, 1.0);
    while ((int)theNodes.size() < theNbPoints)
      theNodes.push_back(aMesh->AddNode(BRepMesh_Vertex(gp_XY(anU(aRng), anU(aRng)), aCount++, BRepMesh_Free)));
    return aMesh;
  }

  void reportCounts(benchmark::State& theState, const Handle(BRepMesh_DataStructureOfDelaun)& theMesh)
  {
    theState.counters["nodes"] = theMesh->NbNodes();
    theState.counters["triangles"] = theMesh->ElementsOfDomain().Extent();
  }
}

static void BM_DelaunOutline(benchmark::State& theState)
{
  const int aNbPoints = (int)theState.range(0);
  const int aNbOutline = (int)theState.range(1);
  Handle(BRepMesh_DataStructureOfDelaun) aMesh;
  for (auto _ : theState)
  {
    theState.PauseTiming();
    std::vector<Standard_Integer> aNodes;
    aMesh = outlineCase(aNbPoints, aNbOutline, aNodes);
    theState.ResumeTiming();
    BRepMesh_Delaun aDelaun(aMesh, aNodes.data(), (Standard_Integer)aNodes.size());
    benchmark::DoNotOptimize(aMesh->NbElements());
  }
  reportCounts(theState, aMesh);
}
BENCHMARK(BM_DelaunOutline)->Args({100000, 1000})->Args({1000000, 10000})->Unit(benchmark::kMillisecond)->Iterations(3);

static void BM_DelaunHatch(benchmark::State& theState)
{
  const int aNbPoints = (int)theState.range(0);
  const int aNbSegments = (int)theState.range(1);
  Handle(BRepMesh_DataStructureOfDelaun) aMesh;
  for (auto _ : theState)
  {
    theState.PauseTiming();
    std::vector<Standard_Integer> aNodes;
    aMesh = hatchCase(aNbPoints, aNbSegments, aNodes);
    theState.ResumeTiming();
    BRepMesh_Delaun aDelaun(aMesh, aNodes.data(), (Standard_Integer)aNodes.size());
    benchmark::DoNotOptimize(aMesh->NbElements());
  }
  reportCounts(theState, aMesh);
}
BENCHMARK(BM_DelaunHatch)->Args({1000000, 10000})->Unit(benchmark::kMillisecond)->Iterations(3);

// The way mesh readers split faces: one small polygon per structure.
static void BM_DelaunSmallPolygon(benchmark::State& theState)
{
  const int aNbCorners = (int)theState.range(0);
  std::vector<gp_XY> aCorners;
  for (int i = 0; i < aNbCorners; ++i)
  {
    const double anA = 2.0 * THE_PI * i / aNbCorners;
    const double aR = (i % 2 == 0) ? 1.0 : 0.6; // star-shaped, so concave
    aCorners.emplace_back(aR * std::cos(anA), aR * std::sin(anA));
  }
  for (auto _ : theState)
  {
    Handle(BRepMesh_DataStructureOfDelaun) aMesh =
      new BRepMesh_DataStructureOfDelaun(new NCollection_IncAllocator(24600), 100);
    std::vector<Standard_Integer> aNodes;
    for (int i = 0; i < aNbCorners; ++i)
      aNodes.push_back(aMesh->AddNode(BRepMesh_Vertex(aCorners[i], i, BRepMesh_Frontier)));
    for (int i = 0; i < aNbCorners; ++i)
      aMesh->AddLink(BRepMesh_Edge(aNodes[i], aNodes[(i + 1) % aNbCorners], BRepMesh_Frontier));
    BRepMesh_Delaun aDelaun(aMesh, aNodes.data(), aNbCorners);
    benchmark::DoNotOptimize(aMesh->ElementsOfDomain().Extent());
  }
  theState.SetItemsProcessed(theState.iterations());
}
BENCHMARK(BM_DelaunSmallPolygon)->Arg(5)->Arg(8)->Arg(32);

BENCHMARK_MAIN();
