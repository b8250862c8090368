// Surface intersection time per curve: GeomInt_IntSS on the twenty surface
// pairs of the kernel's intersection table (B-spline, revolution and
// extrusion surfaces against each other and against bounded quadrics),
// every branch found without a start point, against SISL's intersection of
// the same surfaces as NURBS (s1859 for the topology, s1310 marching each
// curve; Debian libsisl-dev, linked by this benchmark only), both within
// 1e-7. SISL is handed its surfaces ready made; the time of their
// conversion is not counted. Target: no slower than SISL.
#include <benchmark/benchmark.h>

#ifdef ZELVORA_HAVE_SISL
#include "../tests/kernel/Geometry/GeomInt_SislTools.hxx"

#include <memory>
#include <string>
#include <vector>

namespace
{
  constexpr double THE_TOL = 1.0e-7;

  //! Seconds per curve: the time of an iteration over theNbCurves.
  void perCurve(benchmark::State& theState, const int theNbCurves)
  {
    theState.counters["curves"] = theNbCurves;
    theState.counters["s_per_curve"] =
      benchmark::Counter(theNbCurves, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  }

  void ours(benchmark::State& theState, const std::vector<GeomInt_SislTools::Pair>& thePairs)
  {
    int aNbCurves = 0;
    for (auto _ : theState)
    {
      aNbCurves = 0;
      for (const GeomInt_SislTools::Pair& aPair : thePairs)
      {
        const GeomInt_IntSS anInt(aPair.S1, aPair.S2, THE_TOL);
        if (!anInt.IsDone())
        {
          theState.SkipWithError("not done");
          return;
        }
        aNbCurves += anInt.NbLines();
      }
    }
    perCurve(theState, aNbCurves);
  }

  struct SislPair
  {
    ShapeAnalysis_SislTools::Surf S1, S2;
  };

  void sisl(benchmark::State& theState, const std::shared_ptr<std::vector<SislPair>>& thePairs)
  {
    int aNbCurves = 0;
    for (auto _ : theState)
    {
      aNbCurves = 0;
      for (const SislPair& aPair : *thePairs)
      {
        int aStatus = 0;
        aNbCurves += int(GeomInt_SislTools::SislBranches(aPair.S1.get(), aPair.S2.get(), THE_TOL, &aStatus).size());
        if (aStatus < 0)
        {
          theState.SkipWithError("SISL failed");
          return;
        }
      }
    }
    perCurve(theState, aNbCurves);
  }

  std::shared_ptr<std::vector<SislPair>> toSisl(const std::vector<GeomInt_SislTools::Pair>& thePairs)
  {
    auto aResult = std::make_shared<std::vector<SislPair>>();
    for (const GeomInt_SislTools::Pair& aPair : thePairs)
      aResult->push_back({ ShapeAnalysis_SislTools::ToSisl(GeomConvert::SurfaceToBSplineSurface(aPair.S1)),
                           ShapeAnalysis_SislTools::ToSisl(GeomConvert::SurfaceToBSplineSurface(aPair.S2)) });
    return aResult;
  }

  //! One benchmark of each per pair, and one of each over all twenty.
  const bool THE_REGISTERED = [] {
    const std::vector<GeomInt_SislTools::Pair> aPairs = GeomInt_SislTools::TablePairs();
    benchmark::RegisterBenchmark("IntSS/ours/all", ours, aPairs)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("IntSS/sisl/all", sisl, toSisl(aPairs))->Unit(benchmark::kMillisecond);
    for (const GeomInt_SislTools::Pair& aPair : aPairs)
    {
      const std::vector<GeomInt_SislTools::Pair> aOne{ aPair };
      benchmark::RegisterBenchmark(("IntSS/ours/" + aPair.Name).c_str(), ours, aOne)->Unit(benchmark::kMillisecond);
      benchmark::RegisterBenchmark(("IntSS/sisl/" + aPair.Name).c_str(), sisl, toSisl(aOne))
        ->Unit(benchmark::kMillisecond);
    }
    return true;
  }();
}
#endif

BENCHMARK_MAIN();
