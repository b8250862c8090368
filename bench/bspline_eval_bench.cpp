// D1 evaluations per second of B-spline geometry: a cubic curve of 100 poles
// and a bicubic surface of 20 x 20 poles (rational and not), by the kernel's
// classes, by a plain de Boor loop written here, and by SISL's evaluators
// (s1221, s1421; Debian libsisl-dev, linked by this benchmark only).
// Targets: at most 1.5 times the de Boor loop's time, as fast as SISL.
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <benchmark/benchmark.h>

#ifdef ZELVORA_HAVE_SISL
#include <sisl.h>
#endif

#include <algorithm>
#include <random>
#include <vector>

namespace
{
  constexpr int THE_NB_PARAMS = 4096;

  //! Uniform knots 0..n-p with clamped ends: n poles of degree p.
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

  std::vector<double> params(double theLast)
  {
    std::mt19937 aRng(17);
    std::uniform_real_distribution<double> aU(0.0, theLast);
    std::vector<double> a(THE_NB_PARAMS);
    for (double& u : a)
      u = aU(aRng);
    return a;
  }

  //! Flat data for the loops written here: knots, homogeneous poles (dim 3 or 4).
  struct Flat
  {
    int p = 3;
    std::vector<double> Knots;
    std::vector<double> Poles;
  };

  int findSpan(const Flat& f, int n, double u)
  {
    const auto it = std::upper_bound(f.Knots.begin() + f.p + 1, f.Knots.begin() + n, u);
    return int(it - f.Knots.begin()) - 1;
  }

  //! De Boor's triangle up to the last level; the last two points give the
  //! value and the first derivative. D doubles per point; P is pole k - p.
  template <int D>
  void deBoorD1(const double* U, const double* P, int k, int p, double u, double* theOut)
  {
    double d[26][D];
    for (int j = 0; j <= p; ++j)
      for (int c = 0; c < D; ++c)
        d[j][c] = P[j * D + c];
    for (int r = 1; r < p; ++r)
      for (int j = p; j >= r; --j)
      {
        const int i = k - p + j;
        const double a = (u - U[i]) / (U[i + p + 1 - r] - U[i]);
        for (int c = 0; c < D; ++c)
          d[j][c] = (1.0 - a) * d[j - 1][c] + a * d[j][c];
      }
    const double a = (u - U[k]) / (U[k + 1] - U[k]);
    const double s = p / (U[k + 1] - U[k]);
    for (int c = 0; c < D; ++c)
    {
      theOut[c] = (1.0 - a) * d[p - 1][c] + a * d[p][c];
      theOut[D + c] = s * (d[p][c] - d[p - 1][c]);
    }
  }

  quorvane::handle<Geom_BSplineCurve> makeCurve()
  {
    std::mt19937 aRng(3);
    std::uniform_real_distribution<double> aC(-10.0, 10.0);
    TColgp_Array1OfPnt aPoles(1, 100);
    for (gp_Pnt& p : aPoles)
      p.SetCoord(aC(aRng), aC(aRng), aC(aRng));
    TColStd_Array1OfReal aKnots;
    TColStd_Array1OfInteger aMults;
    clampedKnots(100, 3, aKnots, aMults);
    return new Geom_BSplineCurve(aPoles, aKnots, aMults, 3);
  }

  quorvane::handle<Geom_BSplineSurface> makeSurface(bool theRational)
  {
    std::mt19937 aRng(5);
    std::uniform_real_distribution<double> aC(-10.0, 10.0), aW(0.5, 2.0);
    TColgp_Array2OfPnt aPoles(1, 20, 1, 20);
    TColStd_Array2OfReal aWeights(1, 20, 1, 20);
    for (int i = 1; i <= 20; ++i)
      for (int j = 1; j <= 20; ++j)
      {
        aPoles(i, j).SetCoord(i + 0.1 * aC(aRng), j + 0.1 * aC(aRng), aC(aRng));
        aWeights(i, j) = aW(aRng);
      }
    TColStd_Array1OfReal aKnots;
    TColStd_Array1OfInteger aMults;
    clampedKnots(20, 3, aKnots, aMults);
    if (theRational)
      return new Geom_BSplineSurface(aPoles, aWeights, aKnots, aKnots, aMults, aMults, 3, 3);
    return new Geom_BSplineSurface(aPoles, aKnots, aKnots, aMults, aMults, 3, 3);
  }

  Flat flatCurve(const quorvane::handle<Geom_BSplineCurve>& theC)
  {
    Flat f;
    f.Knots.assign(theC->KnotSequence().begin(), theC->KnotSequence().end());
    for (const gp_Pnt& p : theC->Poles())
      f.Poles.insert(f.Poles.end(), {p.X(), p.Y(), p.Z()});
    return f;
  }

  //! Poles (i, j) at ((i * 20 + j) * D), homogeneous when rational.
  Flat flatSurface(const quorvane::handle<Geom_BSplineSurface>& theS, bool theRational)
  {
    Flat f;
    f.Knots.assign(theS->UKnotSequence().begin(), theS->UKnotSequence().end());
    for (int i = 1; i <= 20; ++i)
      for (int j = 1; j <= 20; ++j)
      {
        const gp_Pnt& p = theS->Pole(i, j);
        const double w = theS->Weight(i, j);
        if (theRational)
          f.Poles.insert(f.Poles.end(), {p.X() * w, p.Y() * w, p.Z() * w, w});
        else
          f.Poles.insert(f.Poles.end(), {p.X(), p.Y(), p.Z()});
      }
    return f;
  }

  //! The surface's D1 by de Boor: along v on the p + 1 rows of the u span,
  //! then along u on those values and v derivatives.
  template <int D>
  void deBoorSurfaceD1(const Flat& f, double u, double v, double* theOut)
  {
    const int p = f.p;
    const int ku = findSpan(f, 20, u), kv = findSpan(f, 20, v);
    double aRows[4][D], aRowsV[4][D];
    for (int r = 0; r <= p; ++r)
    {
      double aOut[2 * D];
      deBoorD1<D>(f.Knots.data(), f.Poles.data() + ((ku - p + r) * 20 + kv - p) * D, kv, p, v, aOut);
      std::copy(aOut, aOut + D, aRows[r]);
      std::copy(aOut + D, aOut + 2 * D, aRowsV[r]);
    }
    double aS[2 * D], aV[2 * D];
    deBoorD1<D>(f.Knots.data(), &aRows[0][0], ku, p, u, aS);
    deBoorD1<D>(f.Knots.data(), &aRowsV[0][0], ku, p, u, aV);
    if (D == 3)
    {
      std::copy(aS, aS + 6, theOut);
      std::copy(aV + 3, aV + 6, theOut + 6);
      return;
    }
    const double w = aS[3];
    for (int c = 0; c < 3; ++c)
    {
      const double P = aS[c] / w;
      theOut[c] = P;
      theOut[3 + c] = (aS[D + c] - aS[D + 3] * P) / w;
      theOut[6 + c] = (aV[c] - aV[3] * P) / w;
    }
  }
}

static void CurveD1_Kernel(benchmark::State& theState)
{
  const quorvane::handle<Geom_BSplineCurve> C = makeCurve();
  const std::vector<double> aU = params(97.0);
  gp_Pnt P;
  gp_Vec V;
  for (auto _ : theState)
    for (double u : aU)
    {
      C->D1(u, P, V);
      benchmark::DoNotOptimize(V);
    }
  theState.SetItemsProcessed(theState.iterations() * THE_NB_PARAMS);
}
BENCHMARK(CurveD1_Kernel);

static void CurveD1_DeBoor(benchmark::State& theState)
{
  const Flat f = flatCurve(makeCurve());
  const std::vector<double> aU = params(97.0);
  double aOut[6];
  for (auto _ : theState)
    for (double u : aU)
    {
      const int k = findSpan(f, 100, u);
      deBoorD1<3>(f.Knots.data(), f.Poles.data() + (k - 3) * 3, k, 3, u, aOut);
      benchmark::DoNotOptimize(aOut);
    }
  theState.SetItemsProcessed(theState.iterations() * THE_NB_PARAMS);
}
BENCHMARK(CurveD1_DeBoor);

static void SurfaceD1_Kernel(benchmark::State& theState)
{
  const quorvane::handle<Geom_BSplineSurface> S = makeSurface(theState.range(0) != 0);
  const std::vector<double> aU = params(17.0), aV = params(16.5);
  gp_Pnt P;
  gp_Vec Du, Dv;
  for (auto _ : theState)
    for (int i = 0; i < THE_NB_PARAMS; ++i)
    {
      S->D1(aU[size_t(i)], aV[size_t(THE_NB_PARAMS - 1 - i)], P, Du, Dv);
      benchmark::DoNotOptimize(Dv);
    }
  theState.SetItemsProcessed(theState.iterations() * THE_NB_PARAMS);
}
BENCHMARK(SurfaceD1_Kernel)->Arg(0)->Arg(1)->ArgName("rational");

static void SurfaceD1_DeBoor(benchmark::State& theState)
{
  const bool aRational = theState.range(0) != 0;
  const Flat f = flatSurface(makeSurface(aRational), aRational);
  const std::vector<double> aU = params(17.0), aV = params(16.5);
  double aOut[9];
  for (auto _ : theState)
    for (int i = 0; i < THE_NB_PARAMS; ++i)
    {
      if (aRational)
        deBoorSurfaceD1<4>(f, aU[size_t(i)], aV[size_t(THE_NB_PARAMS - 1 - i)], aOut);
      else
        deBoorSurfaceD1<3>(f, aU[size_t(i)], aV[size_t(THE_NB_PARAMS - 1 - i)], aOut);
      benchmark::DoNotOptimize(aOut);
    }
  theState.SetItemsProcessed(theState.iterations() * THE_NB_PARAMS);
}
BENCHMARK(SurfaceD1_DeBoor)->Arg(0)->Arg(1)->ArgName("rational");

#ifdef ZELVORA_HAVE_SISL
static void CurveD1_Sisl(benchmark::State& theState)
{
  Flat f = flatCurve(makeCurve());
  SISLCurve* C = newCurve(100, 4, f.Knots.data(), f.Poles.data(), 1, 3, 1);
  const std::vector<double> aU = params(97.0);
  double aOut[6];
  int aLeft = 0, aStat = 0;
  for (auto _ : theState)
    for (double u : aU)
    {
      s1221(C, 1, u, &aLeft, aOut, &aStat);
      benchmark::DoNotOptimize(aOut);
    }
  theState.SetItemsProcessed(theState.iterations() * THE_NB_PARAMS);
  freeCurve(C);
}
BENCHMARK(CurveD1_Sisl);

static void SurfaceD1_Sisl(benchmark::State& theState)
{
  const bool aRational = theState.range(0) != 0;
  const Flat f = flatSurface(makeSurface(aRational), aRational);
  // SISL runs its first direction fastest: vertex (i, j) at (j * 20 + i).
  const int D = aRational ? 4 : 3;
  std::vector<double> aCoef(f.Poles.size());
  for (int i = 0; i < 20; ++i)
    for (int j = 0; j < 20; ++j)
      std::copy_n(&f.Poles[size_t((i * 20 + j) * D)], D, &aCoef[size_t((j * 20 + i) * D)]);
  std::vector<double> aK1 = f.Knots, aK2 = f.Knots;
  SISLSurf* S = newSurf(20, 20, 4, 4, aK1.data(), aK2.data(), aCoef.data(), aRational ? 2 : 1, 3, 1);
  const std::vector<double> aU = params(17.0), aV = params(16.5);
  double aOut[9], aNormal[3];
  int aL1 = 0, aL2 = 0, aStat = 0;
  for (auto _ : theState)
    for (int i = 0; i < THE_NB_PARAMS; ++i)
    {
      double uv[2] = {aU[size_t(i)], aV[size_t(THE_NB_PARAMS - 1 - i)]};
      s1421(S, 1, uv, &aL1, &aL2, aOut, aNormal, &aStat);
      benchmark::DoNotOptimize(aOut);
    }
  theState.SetItemsProcessed(theState.iterations() * THE_NB_PARAMS);
  freeSurf(S);
}
BENCHMARK(SurfaceD1_Sisl)->Arg(0)->Arg(1)->ArgName("rational");
#endif

BENCHMARK_MAIN();
