// Inversion and projection of points: time per point of
// ShapeAnalysis_Surface::ValueOfUV, NextValueOfUV along a path and
// Extrema_ExtPS for 100,000 points near a bicubic surface of 20 x 20 poles,
// and of the projection on a cubic curve of 100 poles, against SISL's
// closest points (s1958, s1957; its global searches s1954, s1953 on a part
// of the points; Debian libsisl-dev, linked by this benchmark only).
// Targets: no slower and no farther than SISL. Each result also gives the
// time per point in D1 evaluations of the geometry ("D1/pt") and, against
// SISL's fast search, how many answers are farther or nearer than its own by
// more than 1e-9.
#include <Extrema_ExtPC.hxx>
#include <Extrema_ExtPS.hxx>
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <ShapeAnalysis_Curve.hxx>
#include <ShapeAnalysis_Surface.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <benchmark/benchmark.h>

#ifdef ZELVORA_HAVE_SISL
#include "../tests/kernel/Healing/ShapeAnalysis_SislTools.hxx"
#endif

#include <chrono>
#include <cmath>
#include <random>
#include <vector>

namespace
{
  constexpr int THE_NB_POINTS = 100000;
  //! SISL's global searches are slow: they run on the first points only.
  constexpr int THE_NB_GLOBAL = 2000;

  void clampedKnots(int n, int p, TColStd_Array1OfReal& theKnots, TColStd_Array1OfInteger& theMults)
  {
    const int aNbKnots = n - p + 1;
    theKnots.Resize(1, aNbKnots, false);
    theMults.Resize(1, aNbKnots, false);
    for (int i = 1; i <= aNbKnots; ++i)
    {
      theKnots(i) = i - 1;
      theMults(i) = 1;
    }
    theMults(1) = theMults(aNbKnots) = p + 1;
  }

  //! A wavy bicubic patch over [0, 17]^2: poles on a jittered grid under a wave.
  quorvane::handle<Geom_BSplineSurface> makeSurface()
  {
    std::mt19937 aRng(5);
    std::uniform_real_distribution<double> aJ(-0.1, 0.1);
    TColgp_Array2OfPnt aPoles(1, 20, 1, 20);
    for (int i = 1; i <= 20; ++i)
      for (int j = 1; j <= 20; ++j)
        aPoles(i, j).SetCoord(i + aJ(aRng), j + aJ(aRng), 3.0 * std::sin(0.6 * i) * std::cos(0.45 * j) + aJ(aRng));
    TColStd_Array1OfReal aKnots;
    TColStd_Array1OfInteger aMults;
    clampedKnots(20, 3, aKnots, aMults);
    return new Geom_BSplineSurface(aPoles, aKnots, aKnots, aMults, aMults, 3, 3);
  }

  //! A cubic of 100 poles winding through space, over [0, 97].
  quorvane::handle<Geom_BSplineCurve> makeCurve()
  {
    std::mt19937 aRng(3);
    std::uniform_real_distribution<double> aJ(-0.3, 0.3);
    TColgp_Array1OfPnt aPoles(1, 100);
    for (int i = 1; i <= 100; ++i)
      aPoles(i).SetCoord(0.5 * i + aJ(aRng), 3.0 * std::sin(0.3 * i) + aJ(aRng), 3.0 * std::cos(0.2 * i) + aJ(aRng));
    TColStd_Array1OfReal aKnots;
    TColStd_Array1OfInteger aMults;
    clampedKnots(100, 3, aKnots, aMults);
    return new Geom_BSplineCurve(aPoles, aKnots, aMults, 3);
  }

  //! Points near the surface: random parameters moved up to 0.5 along the normal.
  std::vector<gp_Pnt> surfacePoints(const quorvane::handle<Geom_BSplineSurface>& theS)
  {
    std::mt19937 aRng(11);
    std::uniform_real_distribution<double> aUV(0.0, 17.0), aOff(-0.5, 0.5);
    std::vector<gp_Pnt> a;
    for (int k = 0; k < THE_NB_POINTS; ++k)
    {
      gp_Pnt P;
      gp_Vec Su, Sv;
      theS->D1(aUV(aRng), aUV(aRng), P, Su, Sv);
      const gp_Vec N = Su.Crossed(Sv).Normalized();
      a.push_back(P.Translated(N * aOff(aRng)));
    }
    return a;
  }

  //! A path over the surface, back and forth across it, each point near the last.
  std::vector<gp_Pnt> surfacePath(const quorvane::handle<Geom_BSplineSurface>& theS)
  {
    std::vector<gp_Pnt> a;
    for (int k = 0; k < THE_NB_POINTS; ++k)
    {
      const double t = double(k) / THE_NB_POINTS;
      const double u = 8.5 + 8.0 * std::sin(2 * M_PI * 3 * t), v = 8.5 + 8.0 * std::sin(2 * M_PI * 2 * t + 0.3);
      gp_Pnt P;
      gp_Vec Su, Sv;
      theS->D1(u, v, P, Su, Sv);
      a.push_back(P.Translated(Su.Crossed(Sv).Normalized() * (0.3 * std::sin(50 * t))));
    }
    return a;
  }

  std::vector<gp_Pnt> curvePoints(const quorvane::handle<Geom_BSplineCurve>& theC)
  {
    std::mt19937 aRng(13);
    std::uniform_real_distribution<double> aT(0.0, 97.0), aOff(-0.5, 0.5);
    std::vector<gp_Pnt> a;
    for (int k = 0; k < THE_NB_POINTS; ++k)
    {
      const gp_Pnt P = theC->Value(aT(aRng));
      a.push_back(gp_Pnt(P.X() + aOff(aRng), P.Y() + aOff(aRng), P.Z() + aOff(aRng)));
    }
    return a;
  }

  //! The geometry, the points and the time of one D1 evaluation of each, made once.
  struct Data
  {
    quorvane::handle<Geom_BSplineSurface> Surface = makeSurface();
    quorvane::handle<Geom_BSplineCurve> Curve = makeCurve();
    std::vector<gp_Pnt> SurfPts = surfacePoints(Surface), SurfPath = surfacePath(Surface),
                        CurvePts = curvePoints(Curve);
    double SurfaceD1 = 0.0, CurveD1 = 0.0; // seconds
    // SISL's fast answers (distances), made on first use.
    std::vector<double> SislSurf, SislPath, SislCurve;

    Data()
    {
      std::mt19937 aRng(17);
      std::uniform_real_distribution<double> aUV(0.0, 17.0), aT(0.0, 97.0);
      gp_Pnt P;
      gp_Vec V1, V2;
      const int n = 200000;
      auto t0 = std::chrono::steady_clock::now();
      for (int k = 0; k < n; ++k)
      {
        Surface->D1(aUV(aRng), aUV(aRng), P, V1, V2);
        benchmark::DoNotOptimize(V2);
      }
      auto t1 = std::chrono::steady_clock::now();
      for (int k = 0; k < n; ++k)
      {
        Curve->D1(aT(aRng), P, V1);
        benchmark::DoNotOptimize(V1);
      }
      auto t2 = std::chrono::steady_clock::now();
      SurfaceD1 = std::chrono::duration<double>(t1 - t0).count() / n;
      CurveD1 = std::chrono::duration<double>(t2 - t1).count() / n;
    }
  };

  Data& data()
  {
    static Data THE_DATA;
    return THE_DATA;
  }

  //! Times one pass over the points; reports the time per point in D1
  //! evaluations and, when SISL's answers are given, the farther and nearer
  //! counts (answers differing by more than 1e-9).
  template <class Body>
  void run(benchmark::State& theState, const std::vector<gp_Pnt>& thePoints, const double theD1,
           const std::vector<double>* theSisl, Body theBody)
  {
    std::vector<double> aDist(thePoints.size());
    double aSeconds = 0.0;
    for (auto _ : theState)
    {
      const auto t0 = std::chrono::steady_clock::now();
      theBody(thePoints, aDist);
      aSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    const double aPerPoint = aSeconds / double(theState.iterations()) / double(thePoints.size());
    theState.SetItemsProcessed(theState.iterations() * int64_t(thePoints.size()));
    theState.counters["us/pt"] = aPerPoint * 1e6;
    theState.counters["D1/pt"] = aPerPoint / theD1;
    if (theSisl != nullptr && theSisl->size() == aDist.size())
    {
      int aFarther = 0, aNearer = 0;
      for (size_t i = 0; i < aDist.size(); ++i)
      {
        aFarther += aDist[i] > (*theSisl)[i] + 1e-9;
        aNearer += aDist[i] < (*theSisl)[i] - 1e-9;
      }
      theState.counters["farther"] = aFarther;
      theState.counters["nearer"] = aNearer;
    }
  }

#ifdef ZELVORA_HAVE_SISL
  const std::vector<double>& sislSurface(const std::vector<gp_Pnt>& thePoints, std::vector<double>& theCache)
  {
    if (theCache.empty())
    {
      const ShapeAnalysis_SislTools::Surf S = ShapeAnalysis_SislTools::ToSisl(data().Surface);
      for (const gp_Pnt& P : thePoints)
      {
        double u, v, d;
        ShapeAnalysis_SislTools::Closest(S.get(), P, u, v, d);
        theCache.push_back(d);
      }
    }
    return theCache;
  }

  const std::vector<double>& sislCurve()
  {
    std::vector<double>& aCache = data().SislCurve;
    if (aCache.empty())
    {
      const ShapeAnalysis_SislTools::Curve C = ShapeAnalysis_SislTools::ToSisl(data().Curve);
      for (const gp_Pnt& P : data().CurvePts)
      {
        double t, d;
        ShapeAnalysis_SislTools::Closest(C.get(), P, t, d);
        aCache.push_back(d);
      }
    }
    return aCache;
  }
#endif

  const std::vector<double>* surfaceJudge()
  {
#ifdef ZELVORA_HAVE_SISL
    return &sislSurface(data().SurfPts, data().SislSurf);
#else
    return nullptr;
#endif
  }

  const std::vector<double>* pathJudge()
  {
#ifdef ZELVORA_HAVE_SISL
    return &sislSurface(data().SurfPath, data().SislPath);
#else
    return nullptr;
#endif
  }

  const std::vector<double>* curveJudge()
  {
#ifdef ZELVORA_HAVE_SISL
    return &sislCurve();
#else
    return nullptr;
#endif
  }
}

static void Surface_ValueOfUV(benchmark::State& theState)
{
  Data& d = data();
  quorvane::handle<ShapeAnalysis_Surface> anAna = new ShapeAnalysis_Surface(d.Surface);
  anAna->ValueOfUV(gp_Pnt(0, 0, 0), 1e-7); // the samples are made once per surface
  run(theState, d.SurfPts, d.SurfaceD1, surfaceJudge(), [&](const std::vector<gp_Pnt>& thePts, std::vector<double>& theD) {
    for (size_t i = 0; i < thePts.size(); ++i)
    {
      benchmark::DoNotOptimize(anAna->ValueOfUV(thePts[i], 1e-9));
      theD[i] = anAna->Gap();
    }
  });
}
BENCHMARK(Surface_ValueOfUV)->Unit(benchmark::kMillisecond)->Iterations(3);

static void Surface_NextValueOfUV_Path(benchmark::State& theState)
{
  Data& d = data();
  quorvane::handle<ShapeAnalysis_Surface> anAna = new ShapeAnalysis_Surface(d.Surface);
  anAna->ValueOfUV(gp_Pnt(0, 0, 0), 1e-7);
  run(theState, d.SurfPath, d.SurfaceD1, pathJudge(), [&](const std::vector<gp_Pnt>& thePts, std::vector<double>& theD) {
    gp_Pnt2d aPrev = anAna->ValueOfUV(thePts[0], 1e-9);
    theD[0] = anAna->Gap();
    for (size_t i = 1; i < thePts.size(); ++i)
    {
      aPrev = anAna->NextValueOfUV(aPrev, thePts[i], 1e-9);
      theD[i] = anAna->Gap();
    }
  });
}
BENCHMARK(Surface_NextValueOfUV_Path)->Unit(benchmark::kMillisecond)->Iterations(3);

static void Surface_ExtPS(benchmark::State& theState, const Extrema_ExtFlag theFlag)
{
  Data& d = data();
  GeomAdaptor_Surface anAdaptor(d.Surface);
  Extrema_ExtPS anExt;
  anExt.Initialize(anAdaptor, 0.0, 17.0, 0.0, 17.0, 1e-9, 1e-9);
  anExt.SetFlag(theFlag);
  run(theState, d.SurfPts, d.SurfaceD1, theFlag == Extrema_ExtFlag_MAX ? nullptr : surfaceJudge(),
      [&](const std::vector<gp_Pnt>& thePts, std::vector<double>& theD) {
        for (size_t i = 0; i < thePts.size(); ++i)
        {
          anExt.Perform(thePts[i]);
          double aMin = 1e300;
          for (int k = 1; k <= anExt.NbExt(); ++k)
            aMin = std::min(aMin, anExt.SquareDistance(k));
          theD[i] = std::sqrt(aMin);
        }
      });
}
BENCHMARK_CAPTURE(Surface_ExtPS, MIN, Extrema_ExtFlag_MIN)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(Surface_ExtPS, MINMAX, Extrema_ExtFlag_MINMAX)->Unit(benchmark::kMillisecond)->Iterations(1);

static void Curve_GeomAPI_Project(benchmark::State& theState)
{
  Data& d = data();
  GeomAPI_ProjectPointOnCurve aProj;
  aProj.Init(d.Curve, 0.0, 97.0);
  run(theState, d.CurvePts, d.CurveD1, curveJudge(), [&](const std::vector<gp_Pnt>& thePts, std::vector<double>& theD) {
    for (size_t i = 0; i < thePts.size(); ++i)
    {
      aProj.Perform(thePts[i]);
      theD[i] = aProj.NbPoints() > 0 ? aProj.LowerDistance() : 1e300;
    }
  });
}
BENCHMARK(Curve_GeomAPI_Project)->Unit(benchmark::kMillisecond)->Iterations(3);

static void Curve_ExtPC_Nearest(benchmark::State& theState)
{
  Data& d = data();
  GeomAdaptor_Curve anAdaptor(d.Curve);
  Extrema_ExtPC anExt;
  anExt.Initialize(anAdaptor, 0.0, 97.0);
  run(theState, d.CurvePts, d.CurveD1, curveJudge(), [&](const std::vector<gp_Pnt>& thePts, std::vector<double>& theD) {
    for (size_t i = 0; i < thePts.size(); ++i)
    {
      anExt.PerformNearest(thePts[i]);
      theD[i] = anExt.NbExt() > 0 ? std::sqrt(anExt.SquareDistance(1)) : 1e300;
    }
  });
}
BENCHMARK(Curve_ExtPC_Nearest)->Unit(benchmark::kMillisecond)->Iterations(3);

static void Curve_ShapeAnalysis_Project(benchmark::State& theState)
{
  Data& d = data();
  run(theState, d.CurvePts, d.CurveD1, curveJudge(), [&](const std::vector<gp_Pnt>& thePts, std::vector<double>& theD) {
    gp_Pnt aProj;
    double t = 0.0;
    for (size_t i = 0; i < thePts.size(); ++i)
      theD[i] = ShapeAnalysis_Curve::Project(d.Curve, thePts[i], 1e-7, aProj, t);
  });
}
BENCHMARK(Curve_ShapeAnalysis_Project)->Unit(benchmark::kMillisecond)->Iterations(1);

#ifdef ZELVORA_HAVE_SISL
static void Surface_Sisl_s1958(benchmark::State& theState)
{
  Data& d = data();
  const ShapeAnalysis_SislTools::Surf S = ShapeAnalysis_SislTools::ToSisl(d.Surface);
  run(theState, d.SurfPts, d.SurfaceD1, nullptr, [&](const std::vector<gp_Pnt>& thePts, std::vector<double>& theD) {
    for (size_t i = 0; i < thePts.size(); ++i)
    {
      double u, v;
      ShapeAnalysis_SislTools::Closest(S.get(), thePts[i], u, v, theD[i]);
    }
  });
}
BENCHMARK(Surface_Sisl_s1958)->Unit(benchmark::kMillisecond)->Iterations(1);

static void Surface_Sisl_s1958_Path(benchmark::State& theState)
{
  Data& d = data();
  const ShapeAnalysis_SislTools::Surf S = ShapeAnalysis_SislTools::ToSisl(d.Surface);
  run(theState, d.SurfPath, d.SurfaceD1, nullptr, [&](const std::vector<gp_Pnt>& thePts, std::vector<double>& theD) {
    for (size_t i = 0; i < thePts.size(); ++i)
    {
      double u, v;
      ShapeAnalysis_SislTools::Closest(S.get(), thePts[i], u, v, theD[i]);
    }
  });
}
BENCHMARK(Surface_Sisl_s1958_Path)->Unit(benchmark::kMillisecond)->Iterations(1);

//! SISL's global search on the first points, and how our nearest compares with it.
static void Surface_Sisl_s1954_Global(benchmark::State& theState)
{
  Data& d = data();
  const ShapeAnalysis_SislTools::Surf S = ShapeAnalysis_SislTools::ToSisl(d.Surface);
  const std::vector<gp_Pnt> aPts(d.SurfPts.begin(), d.SurfPts.begin() + THE_NB_GLOBAL);
  std::vector<double> aOurs;
  quorvane::handle<ShapeAnalysis_Surface> anAna = new ShapeAnalysis_Surface(d.Surface);
  for (const gp_Pnt& P : aPts)
  {
    anAna->ValueOfUV(P, 1e-9);
    aOurs.push_back(anAna->Gap());
  }
  run(theState, aPts, d.SurfaceD1, nullptr, [&](const std::vector<gp_Pnt>& thePts, std::vector<double>& theD) {
    for (size_t i = 0; i < thePts.size(); ++i)
    {
      std::vector<double> aUV;
      ShapeAnalysis_SislTools::AllClosest(S.get(), thePts[i], aUV);
      theD[i] = 1e300;
      for (size_t k = 0; k + 1 < aUV.size(); k += 2)
        theD[i] = std::min(theD[i], d.Surface->Value(aUV[k], aUV[k + 1]).Distance(thePts[i]));
    }
    int aFarther = 0;
    for (size_t i = 0; i < thePts.size(); ++i)
      aFarther += aOurs[i] > theD[i] + 1e-9;
    theState.counters["ours_farther"] = aFarther;
  });
}
BENCHMARK(Surface_Sisl_s1954_Global)->Unit(benchmark::kMillisecond)->Iterations(1);

static void Curve_Sisl_s1957(benchmark::State& theState)
{
  Data& d = data();
  const ShapeAnalysis_SislTools::Curve C = ShapeAnalysis_SislTools::ToSisl(d.Curve);
  run(theState, d.CurvePts, d.CurveD1, nullptr, [&](const std::vector<gp_Pnt>& thePts, std::vector<double>& theD) {
    for (size_t i = 0; i < thePts.size(); ++i)
    {
      double t;
      ShapeAnalysis_SislTools::Closest(C.get(), thePts[i], t, theD[i]);
    }
  });
}
BENCHMARK(Curve_Sisl_s1957)->Unit(benchmark::kMillisecond)->Iterations(1);

static void Curve_Sisl_s1953_Global(benchmark::State& theState)
{
  Data& d = data();
  const ShapeAnalysis_SislTools::Curve C = ShapeAnalysis_SislTools::ToSisl(d.Curve);
  const std::vector<gp_Pnt> aPts(d.CurvePts.begin(), d.CurvePts.begin() + THE_NB_GLOBAL);
  GeomAdaptor_Curve anAdaptor(d.Curve);
  Extrema_ExtPC anExt;
  anExt.Initialize(anAdaptor, 0.0, 97.0);
  run(theState, aPts, d.CurveD1, nullptr, [&](const std::vector<gp_Pnt>& thePts, std::vector<double>& theD) {
    int aFarther = 0;
    for (size_t i = 0; i < thePts.size(); ++i)
    {
      std::vector<double> aT;
      ShapeAnalysis_SislTools::AllClosest(C.get(), thePts[i], aT);
      theD[i] = 1e300;
      for (double t : aT)
        theD[i] = std::min(theD[i], d.Curve->Value(t).Distance(thePts[i]));
      anExt.PerformNearest(thePts[i]);
      aFarther += std::sqrt(anExt.SquareDistance(1)) > theD[i] + 1e-9;
    }
    theState.counters["ours_farther"] = aFarther;
  });
}
BENCHMARK(Curve_Sisl_s1953_Global)->Unit(benchmark::kMillisecond)->Iterations(1);
#endif

BENCHMARK_MAIN();
