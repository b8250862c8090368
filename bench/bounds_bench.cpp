// Boxes of 10,000 B-spline faces without triangulation: the exact boxes of
// BRepBndLib::Add (the surface over the face's (u, v) box, refined poles)
// against the sampling it replaced, kept here as the baseline: 33 points on
// each edge's curve, 9 x 9 points of the surface of a face without edges.
// Target: at most 2 times the sampling's time. Each face is a bicubic patch
// of 8 x 8 poles bounded by four iso edges carrying 3D curves and their lines
// in (u, v), as readers make them: a freeform panel (a smooth swell), or with
// "wavy" a surface with random heights at every pole. The benchmark also
// reports how far outside the sampled boxes the faces reach.
#include <BRepBndLib.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Precision.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Wire.hxx>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace
{
  constexpr int THE_NB_FACES = 10000;
  constexpr int THE_NB_POLES = 8;

  //! A freeform panel: a smooth swell of random phase over a gently bent
  //! grid (theIsWavy: random heights at every pole, a surface full of bumps).
  quorvane::handle<Geom_BSplineSurface> patch(std::mt19937& theRng, const bool theIsWavy)
  {
    std::uniform_real_distribution<double> aH(-1.0, 1.0), aPhase(0.0, 2.0 * M_PI);
    const double aPhaseX = aPhase(theRng), aPhaseY = aPhase(theRng);
    TColgp_Array2OfPnt aPoles(1, THE_NB_POLES, 1, THE_NB_POLES);
    for (int i = 1; i <= THE_NB_POLES; ++i)
      for (int j = 1; j <= THE_NB_POLES; ++j)
      {
        if (theIsWavy)
          aPoles(i, j) = gp_Pnt(i + 0.1 * aH(theRng), j + 0.1 * aH(theRng), aH(theRng));
        else
          aPoles(i, j) = gp_Pnt(i + 0.2 * std::sin(0.9 * j + aPhaseY), j + 0.2 * std::cos(0.8 * i + aPhaseX),
                                1.5 * std::sin(0.7 * i + aPhaseX) * std::cos(0.5 * j + aPhaseY));
      }
    const int aNbKnots = THE_NB_POLES - 2;
    TColStd_Array1OfReal aKnots(1, aNbKnots);
    TColStd_Array1OfInteger aMults(1, aNbKnots);
    for (int i = 1; i <= aNbKnots; ++i)
    {
      aKnots(i) = double(i - 1) / (aNbKnots - 1);
      aMults(i) = 1;
    }
    aMults(1) = aMults(aNbKnots) = 4;
    return new Geom_BSplineSurface(aPoles, aKnots, aKnots, aMults, aMults, 3, 3);
  }

  TopoDS_Edge isoEdge(const TopoDS_Face& theFace, const quorvane::handle<Geom_Surface>& theS, const bool theAlongU,
                      const double theFixed)
  {
    BRep_Builder aB;
    TopoDS_Edge anEdge;
    aB.MakeEdge(anEdge, theAlongU ? theS->VIso(theFixed) : theS->UIso(theFixed), 1e-7);
    aB.UpdateEdge(anEdge,
                  theAlongU ? new Geom2d_Line(gp_Pnt2d(0.0, theFixed), gp_Dir2d(1.0, 0.0))
                            : new Geom2d_Line(gp_Pnt2d(theFixed, 0.0), gp_Dir2d(0.0, 1.0)),
                  theFace, 1e-7);
    aB.Range(anEdge, 0.0, 1.0);
    return anEdge;
  }

  std::vector<TopoDS_Face> makeFaces(const bool theIsWavy)
  {
    std::mt19937 aRng(31);
    std::vector<TopoDS_Face> aFaces;
    BRep_Builder aB;
    for (int k = 0; k < THE_NB_FACES; ++k)
    {
      const quorvane::handle<Geom_Surface> aSurface = patch(aRng, theIsWavy);
      TopoDS_Face aFace;
      aB.MakeFace(aFace, aSurface, 1e-7);
      TopoDS_Wire aWire;
      aB.MakeWire(aWire);
      aB.Add(aWire, isoEdge(aFace, aSurface, true, 0.0));
      aB.Add(aWire, isoEdge(aFace, aSurface, false, 1.0));
      aB.Add(aWire, isoEdge(aFace, aSurface, true, 1.0).Reversed());
      aB.Add(aWire, isoEdge(aFace, aSurface, false, 0.0).Reversed());
      aB.Add(aFace, aWire);
      aFaces.push_back(aFace);
    }
    return aFaces;
  }

  const std::vector<TopoDS_Face>& faces(const bool theIsWavy)
  {
    static const std::vector<TopoDS_Face> THE_PANELS = makeFaces(false), THE_WAVY = makeFaces(true);
    return theIsWavy ? THE_WAVY : THE_PANELS;
  }

  // ---- the sampling that the exact boxes replaced ----

  const int THE_CURVE_SAMPLES = 33;
  const int THE_SURFACE_SAMPLES = 9;

  void addPoint(Bnd_Box& theBox, const gp_Pnt& thePnt, const TopLoc_Location& theLoc, const Standard_Real theTol)
  {
    theBox.Add(theLoc.IsIdentity() ? thePnt : thePnt.Transformed(theLoc.Transformation()));
    theBox.Enlarge(theTol);
  }

  void sampleEdge(Bnd_Box& theBox, const TopoDS_Edge& theEdge)
  {
    TopLoc_Location aLoc;
    Standard_Real aFirst = 0.0, aLast = 0.0;
    const quorvane::handle<Geom_Curve>& aCurve = BRep_Tool::Curve(theEdge, aLoc, aFirst, aLast);
    if (aCurve.IsNull())
      return;
    if (Precision::IsInfinite(aFirst) || Precision::IsInfinite(aLast))
    {
      theBox.SetWhole();
      return;
    }
    const Standard_Real aTol = BRep_Tool::Tolerance(theEdge);
    for (int i = 0; i < THE_CURVE_SAMPLES; ++i)
      addPoint(theBox, aCurve->Value(aFirst + (aLast - aFirst) * i / (THE_CURVE_SAMPLES - 1)), aLoc, aTol);
  }

  void sampleSurface(Bnd_Box& theBox, const TopoDS_Face& theFace)
  {
    TopLoc_Location aLoc;
    const quorvane::handle<Geom_Surface>& aSurface = BRep_Tool::Surface(theFace, aLoc);
    Standard_Real aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
    aSurface->Bounds(aU1, aU2, aV1, aV2);
    const Standard_Real aTol = BRep_Tool::Tolerance(theFace);
    for (int i = 0; i < THE_SURFACE_SAMPLES; ++i)
    {
      const Standard_Real aU = aU1 + (aU2 - aU1) * i / (THE_SURFACE_SAMPLES - 1);
      for (int j = 0; j < THE_SURFACE_SAMPLES; ++j)
        addPoint(theBox, aSurface->Value(aU, aV1 + (aV2 - aV1) * j / (THE_SURFACE_SAMPLES - 1)), aLoc, aTol);
    }
  }

  void sampledBox(const TopoDS_Face& theFace, Bnd_Box& theBox)
  {
    TopExp_Explorer anEdgeExp(theFace, TopAbs_EDGE);
    if (!anEdgeExp.More())
    {
      sampleSurface(theBox, theFace);
      return;
    }
    for (; anEdgeExp.More(); anEdgeExp.Next())
      sampleEdge(theBox, TopoDS::Edge(anEdgeExp.Current()));
  }

  // ---- benchmarks ----

  void BM_SampledBoxes(benchmark::State& theState)
  {
    const std::vector<TopoDS_Face>& aFaces = faces(theState.range(0) != 0);
    for (auto _ : theState)
      for (const TopoDS_Face& aFace : aFaces)
      {
        Bnd_Box aBox;
        sampledBox(aFace, aBox);
        benchmark::DoNotOptimize(aBox);
      }
    theState.SetItemsProcessed(theState.iterations() * THE_NB_FACES);
  }
  BENCHMARK(BM_SampledBoxes)->ArgName("wavy")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

  void BM_ExactBoxes(benchmark::State& theState)
  {
    const std::vector<TopoDS_Face>& aFaces = faces(theState.range(0) != 0);
    for (auto _ : theState)
      for (const TopoDS_Face& aFace : aFaces)
      {
        Bnd_Box aBox;
        BRepBndLib::Add(aFace, aBox, Standard_False);
        benchmark::DoNotOptimize(aBox);
      }
    theState.SetItemsProcessed(theState.iterations() * THE_NB_FACES);
  }
  BENCHMARK(BM_ExactBoxes)->ArgName("wavy")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

  //! How far the faces reach outside the sampled boxes, against the exact
  //! ones, measured by 41 x 41 points of each face.
  void BM_SampledBoxMisses(benchmark::State& theState)
  {
    const std::vector<TopoDS_Face>& aFaces = faces(theState.range(0) != 0);
    double aWorstSampled = 0.0, aWorstExact = 0.0;
    int aNbMissed = 0;
    for (auto _ : theState)
    {
      aWorstSampled = aWorstExact = 0.0;
      aNbMissed = 0;
      for (const TopoDS_Face& aFace : aFaces)
      {
        Bnd_Box aSampled, anExact;
        sampledBox(aFace, aSampled);
        BRepBndLib::Add(aFace, anExact, Standard_False);
        const quorvane::handle<Geom_Surface> aSurface = BRep_Tool::Surface(aFace);
        double aMiss = 0.0, anExactMiss = 0.0;
        for (int i = 0; i <= 40; ++i)
          for (int j = 0; j <= 40; ++j)
          {
            const gp_Pnt aP = aSurface->Value(i / 40.0, j / 40.0);
            for (const auto& [aBox, aWorst] : { std::pair<const Bnd_Box*, double*>(&aSampled, &aMiss),
                                                std::pair<const Bnd_Box*, double*>(&anExact, &anExactMiss) })
            {
              const gp_Pnt aLo = aBox->CornerMin(), aHi = aBox->CornerMax();
              for (int c = 1; c <= 3; ++c)
                *aWorst = std::max(*aWorst, std::max(aLo.Coord(c) - aP.Coord(c), aP.Coord(c) - aHi.Coord(c)));
            }
          }
        aNbMissed += aMiss > 0.0 ? 1 : 0;
        aWorstSampled = std::max(aWorstSampled, aMiss);
        aWorstExact = std::max(aWorstExact, anExactMiss);
      }
    }
    theState.counters["faces_outside_sampled_box"] = aNbMissed;
    theState.counters["worst_reach_outside_sampled"] = aWorstSampled;
    theState.counters["worst_reach_outside_exact"] = aWorstExact;
  }
  BENCHMARK(BM_SampledBoxMisses)->ArgName("wavy")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);
}

BENCHMARK_MAIN();
