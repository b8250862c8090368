// Fitting points: GeomAPI_PointsToBSpline (degrees 3 to 8, C2, as charts are
// fitted) and the open cubic of GeomAPI_Interpolate, on 10^4 and 10^5
// points of the same smooth space curve. Target: linear growth, the time
// per point of 10^5 points at most 1.5 times that of 10^4. Each run also
// reports the poles of the fit and its largest error at the points.
#include <GeomAPI_Interpolate.hxx>
#include <GeomAPI_PointsToBSpline.hxx>

#include <benchmark/benchmark.h>

#include <cmath>
#include <map>

namespace
{
  //! theNb points of a wavy curve over the same stretch, whatever theNb.
  const quorvane::handle<TColgp_HArray1OfPnt>& samples(const int theNb)
  {
    static std::map<int, quorvane::handle<TColgp_HArray1OfPnt>> aCache;
    quorvane::handle<TColgp_HArray1OfPnt>& aPoints = aCache[theNb];
    if (aPoints.IsNull())
    {
      aPoints = new TColgp_HArray1OfPnt(1, theNb);
      for (int i = 1; i <= theNb; ++i)
      {
        const double t = 20.0 * (i - 1) / (theNb - 1);
        aPoints->SetValue(i, gp_Pnt(t, std::sin(t), 0.3 * std::cos(2.3 * t)));
      }
    }
    return aPoints;
  }

  //! Largest distance of the points to the curve at their chord parameters.
  double largestError(const TColgp_HArray1OfPnt& thePoints, const Geom_BSplineCurve& theC)
  {
    double t = 0.0, e = 0.0;
    for (int i = thePoints.Lower(); i <= thePoints.Upper(); ++i)
    {
      if (i > thePoints.Lower())
        t += thePoints(i).Distance(thePoints(i - 1));
      e = std::max(e, theC.Value(t).Distance(thePoints(i)));
    }
    return e;
  }

  //! Time per point and the largest error of the last curve made.
  void report(benchmark::State& theState, const TColgp_HArray1OfPnt& thePoints, const Geom_BSplineCurve& theC)
  {
    const double aNb = thePoints.Length();
    theState.SetItemsProcessed(theState.iterations() * thePoints.Length());
    theState.counters["ns/point"] = benchmark::Counter(aNb * double(theState.iterations()) * 1e-9,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    theState.counters["error"] = largestError(thePoints, theC);
  }

  void BM_PointsToBSpline(benchmark::State& theState)
  {
    const int aNb = int(theState.range(0));
    const double aTol = theState.range(1) == 3 ? 1e-3 : 1e-6;
    const quorvane::handle<TColgp_HArray1OfPnt>& aPoints = samples(aNb);
    quorvane::handle<Geom_BSplineCurve> aCurve;
    for (auto _ : theState)
    {
      GeomAPI_PointsToBSpline aFit(aPoints->Array1(), 3, 8, GeomAbs_C2, aTol);
      aCurve = aFit.Curve();
      benchmark::DoNotOptimize(aCurve);
    }
    report(theState, *aPoints, *aCurve);
    theState.counters["poles"] = aCurve->NbPoles();
  }
  BENCHMARK(BM_PointsToBSpline)
      ->ArgNames({"points", "tol_exp"})
      ->Args({10000, 3})
      ->Args({100000, 3})
      ->Args({10000, 6})
      ->Args({100000, 6})
      ->Unit(benchmark::kMillisecond);

  void BM_Interpolate(benchmark::State& theState)
  {
    const int aNb = int(theState.range(0));
    const quorvane::handle<TColgp_HArray1OfPnt>& aPoints = samples(aNb);
    quorvane::handle<Geom_BSplineCurve> aCurve;
    for (auto _ : theState)
    {
      GeomAPI_Interpolate anI(aPoints, Standard_False, 1e-9);
      anI.Perform();
      aCurve = anI.Curve();
      benchmark::DoNotOptimize(aCurve);
    }
    report(theState, *aPoints, *aCurve);
  }
  BENCHMARK(BM_Interpolate)->ArgName("points")->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
}

BENCHMARK_MAIN();
