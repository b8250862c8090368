// Volumes of 10,000 B-spline faces: BRepGProp_Vinert over each face's
// boundary against the plain loop it stands for, kept here as the baseline:
// D1 of the surface at the same Gauss points (ten per knot span in each
// direction) and the cone integrand summed. Target: at most 2 times the
// baseline's time. Each face is a bicubic patch of 8 x 8 poles (5 spans per
// direction) bounded by its four boundary isos, as readers make them.
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepGProp_Domain.hxx>
#include <BRepGProp_Face.hxx>
#include <BRepGProp_Integrate.pxx>
#include <BRepGProp_Vinert.hxx>
#include <BRep_Tool.hxx>
#include <Geom_BSplineSurface.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

namespace
{
  constexpr int THE_NB_FACES = 10000;
  constexpr int THE_NB_POLES = 8;
  constexpr int THE_ORDER = 10;

  quorvane::handle<Geom_BSplineSurface> patch(std::mt19937& theRng)
  {
    std::uniform_real_distribution<double> aH(-1.0, 1.0);
    TColgp_Array2OfPnt aPoles(1, THE_NB_POLES, 1, THE_NB_POLES);
    for (int i = 1; i <= THE_NB_POLES; ++i)
      for (int j = 1; j <= THE_NB_POLES; ++j)
        aPoles(i, j) = gp_Pnt(i + 0.1 * aH(theRng), j + 0.1 * aH(theRng), aH(theRng));
    const int aNbKnots = THE_NB_POLES - 2;
    TColStd_Array1OfReal aKnots(1, aNbKnots);
    TColStd_Array1OfInteger aMults(1, aNbKnots);
    for (int i = 1; i <= aNbKnots; ++i)
    {
      aKnots(i) = double(i - 1) / (aNbKnots - 1);
      aMults(i) = (i == 1 || i == aNbKnots) ? 4 : 1;
    }
    return new Geom_BSplineSurface(aPoles, aKnots, aKnots, aMults, aMults, 3, 3);
  }

  const std::vector<TopoDS_Face>& faces()
  {
    static std::vector<TopoDS_Face> aFaces;
    if (aFaces.empty())
    {
      std::mt19937 aRng(7);
      for (int i = 0; i < THE_NB_FACES; ++i)
        aFaces.push_back(BRepBuilderAPI_MakeFace(patch(aRng), 1.0e-7).Face());
    }
    return aFaces;
  }

  //! The integrator's own Gauss-Legendre rule of order ten on [-1, 1].
  void gauss10(const double*& theX, const double*& theW)
  {
    BRepGProp_Detail::GaussRule(THE_ORDER, theX, theW);
  }

  //! The baseline: the cone volume from the origin, tensor Gauss points per
  //! pair of knot spans, D1 at each.
  double plainVolume(const quorvane::handle<Geom_BSplineSurface>& theSurface, const double* theX, const double* theW)
  {
    const TColStd_Array1OfReal& aU = theSurface->UKnots();
    const TColStd_Array1OfReal& aV = theSurface->VKnots();
    double aVolume = 0.0;
    for (int i = aU.Lower(); i < aU.Upper(); ++i)
      for (int j = aV.Lower(); j < aV.Upper(); ++j)
      {
        const double aUm = 0.5 * (aU(i) + aU(i + 1)), aUh = 0.5 * (aU(i + 1) - aU(i));
        const double aVm = 0.5 * (aV(j) + aV(j + 1)), aVh = 0.5 * (aV(j + 1) - aV(j));
        for (int a = 0; a < THE_ORDER; ++a)
          for (int b = 0; b < THE_ORDER; ++b)
          {
            gp_Pnt aP;
            gp_Vec aDu, aDv;
            theSurface->D1(aUm + aUh * theX[a], aVm + aVh * theX[b], aP, aDu, aDv);
            aVolume += aUh * aVh * theW[a] * theW[b] * gp_Vec(aP.XYZ()).Dot(aDu.Crossed(aDv)) / 3.0;
          }
      }
    return aVolume;
  }

  void BM_PlainGaussLoop(benchmark::State& theState)
  {
    const std::vector<TopoDS_Face>& aFaces = faces();
    const double* aX = nullptr;
    const double* aW = nullptr;
    gauss10(aX, aW);
    for (auto _ : theState)
    {
      double aSum = 0.0;
      for (const TopoDS_Face& aFace : aFaces)
        aSum += plainVolume(quorvane::handle<Geom_BSplineSurface>::DownCast(BRep_Tool::Surface(aFace)), aX, aW);
      benchmark::DoNotOptimize(aSum);
    }
    theState.SetItemsProcessed(theState.iterations() * THE_NB_FACES);
  }
  BENCHMARK(BM_PlainGaussLoop)->Unit(benchmark::kMillisecond);

  void BM_Vinert(benchmark::State& theState)
  {
    const std::vector<TopoDS_Face>& aFaces = faces();
    BRepGProp_Face aFace;
    BRepGProp_Domain aDomain;
    double aWorst = 0.0;
    const double* aX = nullptr;
    const double* aW = nullptr;
    gauss10(aX, aW);
    for (auto _ : theState)
    {
      double aSum = 0.0;
      for (const TopoDS_Face& aF : aFaces)
      {
        aFace.Load(aF);
        aDomain.Init(aF);
        aSum += BRepGProp_Vinert(aFace, aDomain, gp_Pnt(0.0, 0.0, 0.0)).Mass();
      }
      benchmark::DoNotOptimize(aSum);
    }
    // Both give the same volumes: the worst relative difference.
    for (int i = 0; i < THE_NB_FACES; i += 97)
    {
      aFace.Load(aFaces[i]);
      aDomain.Init(aFaces[i]);
      const double aMine = BRepGProp_Vinert(aFace, aDomain, gp_Pnt(0.0, 0.0, 0.0)).Mass();
      const double aPlain =
        plainVolume(quorvane::handle<Geom_BSplineSurface>::DownCast(BRep_Tool::Surface(aFaces[i])), aX, aW);
      aWorst = std::max(aWorst, std::fabs(aMine - aPlain) / std::max(1.0e-12, std::fabs(aPlain)));
    }
    theState.counters["worst_rel_diff"] = aWorst;
    theState.SetItemsProcessed(theState.iterations() * THE_NB_FACES);
  }
  BENCHMARK(BM_Vinert)->Unit(benchmark::kMillisecond);
}

BENCHMARK_MAIN();
