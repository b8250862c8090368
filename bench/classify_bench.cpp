// 1,000,000 points classified in a face bounded by one wire of 1,000 line
// edges (a wavy ring of random radii, as a hatch or a region read from DXF
// makes them): IntTools_FClass2d against a plain crossing-number loop over
// the same polygon, written here as the baseline. Target: at most 2 times
// the loop's time. The classifier's set-up (polygons and their index) is
// timed apart, once per face; the benchmark also counts the points the
// classifier finds ON the wire (within 1e-7 of it) and the other points
// where both disagree (none expected).
#include <BRep_Builder.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_Plane.hxx>
#include <IntTools_FClass2d.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Wire.hxx>

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

namespace
{
  constexpr int THE_NB_EDGES = 1000;
  constexpr int THE_NB_POINTS = 1000000;

  struct Setup
  {
    std::vector<gp_Pnt2d> polygon;
    std::vector<gp_Pnt2d> points;
    TopoDS_Face face;
  };

  const Setup& setup()
  {
    static const Setup aSetup = [] {
      Setup aS;
      std::mt19937 aRng(19);
      std::uniform_real_distribution<double> aRadius(0.6, 1.0);
      for (int i = 0; i < THE_NB_EDGES; ++i)
      {
        const double anAngle = 2.0 * M_PI * i / THE_NB_EDGES;
        const double aR = aRadius(aRng);
        aS.polygon.emplace_back(aR * std::cos(anAngle), aR * std::sin(anAngle));
      }
      const BRep_Builder aBuilder;
      aBuilder.MakeFace(aS.face, new Geom_Plane(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 1e-7);
      TopoDS_Wire aWire;
      aBuilder.MakeWire(aWire);
      for (int i = 0; i < THE_NB_EDGES; ++i)
      {
        const gp_Pnt2d& anA = aS.polygon[i];
        const gp_Pnt2d& aB = aS.polygon[(i + 1) % THE_NB_EDGES];
        TopoDS_Edge anEdge;
        aBuilder.MakeEdge(anEdge);
        aBuilder.UpdateEdge(anEdge, new Geom2d_Line(anA, gp_Dir2d(gp_Vec2d(anA, aB))), aS.face, 1e-7);
        aBuilder.Range(anEdge, aS.face, 0.0, anA.Distance(aB));
        aBuilder.Add(aWire, anEdge);
      }
      aBuilder.Add(aS.face, aWire);
      std::uniform_real_distribution<double> aCoord(-1.1, 1.1);
      for (int i = 0; i < THE_NB_POINTS; ++i)
        aS.points.emplace_back(aCoord(aRng), aCoord(aRng));
      return aS;
    }();
    return aSetup;
  }

  //! The textbook even-odd test: one pass over every edge of the polygon.
  bool crossingNumberInside(const std::vector<gp_Pnt2d>& thePolygon, const gp_Pnt2d& theP)
  {
    bool isInside = false;
    const size_t aNb = thePolygon.size();
    for (size_t i = 0, j = aNb - 1; i < aNb; j = i++)
    {
      const gp_Pnt2d& anA = thePolygon[i];
      const gp_Pnt2d& aB = thePolygon[j];
      if ((anA.Y() > theP.Y()) != (aB.Y() > theP.Y())
          && theP.X() < (aB.X() - anA.X()) * (theP.Y() - anA.Y()) / (aB.Y() - anA.Y()) + anA.X())
        isInside = !isInside;
    }
    return isInside;
  }

  void BM_CrossingNumberLoop(benchmark::State& theState)
  {
    const Setup& aS = setup();
    for (auto _ : theState)
    {
      int aNbIn = 0;
      for (const gp_Pnt2d& aP : aS.points)
        aNbIn += crossingNumberInside(aS.polygon, aP) ? 1 : 0;
      benchmark::DoNotOptimize(aNbIn);
    }
    theState.SetItemsProcessed(theState.iterations() * THE_NB_POINTS);
  }
  BENCHMARK(BM_CrossingNumberLoop)->Unit(benchmark::kMillisecond);

  void BM_FClass2d(benchmark::State& theState)
  {
    const Setup& aS = setup();
    const IntTools_FClass2d aClassifier(aS.face, 1e-7);
    int aNbDiffer = 0, aNbOn = 0;
    for (auto _ : theState)
    {
      int aNbIn = 0;
      for (const gp_Pnt2d& aP : aS.points)
        aNbIn += aClassifier.Perform(aP, Standard_False) == TopAbs_IN ? 1 : 0;
      benchmark::DoNotOptimize(aNbIn);
    }
    for (const gp_Pnt2d& aP : aS.points)
    {
      const TopAbs_State aState = aClassifier.Perform(aP, Standard_False);
      aNbOn += aState == TopAbs_ON;
      aNbDiffer += aState != TopAbs_ON && (aState == TopAbs_IN) != crossingNumberInside(aS.polygon, aP);
    }
    theState.SetItemsProcessed(theState.iterations() * THE_NB_POINTS);
    theState.counters["on"] = aNbOn;
    theState.counters["disagreements"] = aNbDiffer;
  }
  BENCHMARK(BM_FClass2d)->Unit(benchmark::kMillisecond);

  void BM_FClass2dSetup(benchmark::State& theState)
  {
    const Setup& aS = setup();
    for (auto _ : theState)
    {
      const IntTools_FClass2d aClassifier(aS.face, 1e-7);
      benchmark::DoNotOptimize(aClassifier.PerformInfinitePoint());
    }
  }
  BENCHMARK(BM_FClass2dSetup)->Unit(benchmark::kMicrosecond);
}

BENCHMARK_MAIN();
