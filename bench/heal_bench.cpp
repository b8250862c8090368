// Checking and sewing at the size of a large model, each against the plain
// loop that bounds it, kept here as the baseline. Input: 10,000 quads of a
// 100 x 100 grid, each its own face with its own four edges (loose faces,
// as readers of faceted files make them).
// - Sewing the loose faces vs sorting their edges' end points (the least a
//   matching must do). Target: at most 20 times the baseline's time.
// - BRepCheck_Analyzer on the sewn shell vs evaluating every edge's 3D
//   curve and pcurves at the checker's samples. Target: at most 2 times.
// - The read shape processing ("FromXT") on a valid closed shell of 10,086
//   quads (a cube of side 41 cut into unit squares, sewn) vs
//   BRepCheck_Analyzer on the same shell. Target: at most 3 times.
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_Sewing.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRep_Tool.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <BRep_Builder.hxx>
#include <XSAlgo.hxx>
#include <XSAlgo_AlgoContainer.hxx>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <vector>

namespace
{
  constexpr int THE_GRID = 100;
  //! Samples per edge of the checker's curve comparison (23 steps).
  constexpr int THE_SAMPLES = 24;

  const std::vector<TopoDS_Shape>& looseFaces()
  {
    static std::vector<TopoDS_Shape> aFaces;
    if (aFaces.empty())
      for (int i = 0; i < THE_GRID; ++i)
        for (int j = 0; j < THE_GRID; ++j)
        {
          // Folded along every grid line in x, so that the quads are not all
          // in one plane (each stays planar).
          const auto z = [](int x, int) { return 0.1 * (x % 2); };
          aFaces.push_back(BRepBuilderAPI_MakeFace(BRepBuilderAPI_MakePolygon(
                                                     gp_Pnt(i, j, z(i, j)), gp_Pnt(i + 1, j, z(i + 1, j)),
                                                     gp_Pnt(i + 1, j + 1, z(i + 1, j + 1)), gp_Pnt(i, j + 1, z(i, j + 1)), true),
                                                   Standard_False)
                             .Face());
        }
    return aFaces;
  }

  TopoDS_Shape sewn()
  {
    BRepBuilderAPI_Sewing aSewing(1.0e-6);
    for (const TopoDS_Shape& aFace : looseFaces())
      aSewing.Add(aFace);
    aSewing.Perform();
    return aSewing.SewedShape();
  }

  void Sewing(benchmark::State& theState)
  {
    looseFaces();
    int aFree = 0;
    for (auto _ : theState)
    {
      BRepBuilderAPI_Sewing aSewing(1.0e-6);
      for (const TopoDS_Shape& aFace : looseFaces())
        aSewing.Add(aFace);
      aSewing.Perform();
      aFree = aSewing.NbFreeEdges();
      benchmark::DoNotOptimize(aSewing.SewedShape());
    }
    theState.counters["free_edges"] = aFree;
  }

  void SortEndPoints(benchmark::State& theState)
  {
    looseFaces();
    for (auto _ : theState)
    {
      std::vector<std::array<double, 3>> aPoints;
      for (const TopoDS_Shape& aFace : looseFaces())
        for (TopExp_Explorer anExp(aFace, TopAbs_EDGE); anExp.More(); anExp.Next())
        {
          TopoDS_Vertex v1, v2;
          TopExp::Vertices(TopoDS::Edge(anExp.Current()), v1, v2);
          for (const TopoDS_Vertex& v : {v1, v2})
          {
            const gp_Pnt p = BRep_Tool::Pnt(v);
            aPoints.push_back({p.X(), p.Y(), p.Z()});
          }
        }
      std::sort(aPoints.begin(), aPoints.end());
      benchmark::DoNotOptimize(aPoints.data());
    }
  }

  void Analyzer(benchmark::State& theState)
  {
    const TopoDS_Shape aShell = sewn();
    int aFaults = 0;
    for (auto _ : theState)
    {
      BRepCheck_Analyzer aCheck(aShell);
      aFaults = aCheck.Faults().Length();
    }
    theState.counters["faults"] = aFaults; // the open shell's own
  }

  //! The cube [0, 41]^3 cut into unit squares, sewn into one closed shell.
  const TopoDS_Shape& closedShell()
  {
    static TopoDS_Shape aShell;
    if (!aShell.IsNull())
      return aShell;
    constexpr int aSide = 41;
    BRepBuilderAPI_Sewing aSewing(1.0e-6);
    for (int anAxis = 0; anAxis < 3; ++anAxis)
      for (const int aLevel : {0, aSide})
        for (int i = 0; i < aSide; ++i)
          for (int j = 0; j < aSide; ++j)
          {
            const auto aPoint = [&](const int a, const int b) {
              double aXYZ[3];
              aXYZ[anAxis] = aLevel;
              aXYZ[(anAxis + 1) % 3] = a;
              aXYZ[(anAxis + 2) % 3] = b;
              return gp_Pnt(aXYZ[0], aXYZ[1], aXYZ[2]);
            };
            aSewing.Add(BRepBuilderAPI_MakeFace(BRepBuilderAPI_MakePolygon(aPoint(i, j), aPoint(i + 1, j),
                                                                           aPoint(i + 1, j + 1), aPoint(i, j + 1), true),
                                                Standard_False)
                          .Face());
          }
    aSewing.Perform();
    aShell = aSewing.SewedShape();
    return aShell;
  }

  void ProcessClosedShell(benchmark::State& theState)
  {
    const TopoDS_Shape& aShell = closedShell();
    XSAlgo::Init();
    const quorvane::handle<XSAlgo_AlgoContainer> aContainer = XSAlgo::AlgoContainer();
    bool isKept = false;
    for (auto _ : theState)
    {
      quorvane::handle<Standard_Transient> anInfo;
      const TopoDS_Shape aResult =
        aContainer->ProcessShape(aShell, 1.0e-7, 1.0, "read.xt.resource.name", "FromXT", anInfo);
      isKept = aResult.IsEqual(aShell);
    }
    theState.counters["kept"] = isKept; // a valid shell comes back as it was
  }

  void AnalyzerOnClosedShell(benchmark::State& theState)
  {
    const TopoDS_Shape& aShell = closedShell();
    int aFaults = 0;
    for (auto _ : theState)
      aFaults = BRepCheck_Analyzer(aShell).Faults().Length();
    theState.counters["faults"] = aFaults;
  }

  void EvaluateEdgeCurves(benchmark::State& theState)
  {
    const TopoDS_Shape aShell = sewn();
    TopTools_IndexedDataMapOfShapeListOfShape anEdgeFaces;
    TopExp::MapShapesAndAncestors(aShell, TopAbs_EDGE, TopAbs_FACE, anEdgeFaces);
    for (auto _ : theState)
    {
      double aMax = 0.0;
      for (int i = 1; i <= anEdgeFaces.Extent(); ++i)
      {
        const TopoDS_Edge& anEdge = TopoDS::Edge(anEdgeFaces.FindKey(i));
        Standard_Real f = 0.0, l = 0.0;
        const auto aCurve = BRep_Tool::Curve(anEdge, f, l);
        for (TopTools_ListOfShape::Iterator aFace(anEdgeFaces(i)); aFace.More(); aFace.Next())
        {
          const TopoDS_Face& aF = TopoDS::Face(aFace.Value());
          const auto aSurface = BRep_Tool::Surface(aF);
          Standard_Real pf = 0.0, pl = 0.0;
          const auto aPCurve = BRep_Tool::CurveOnSurface(anEdge, aF, pf, pl);
          for (int k = 0; k < THE_SAMPLES; ++k)
          {
            const double t = f + (l - f) * k / (THE_SAMPLES - 1);
            const gp_Pnt2d uv = aPCurve->Value(t);
            aMax = std::max(aMax, aCurve->Value(t).Distance(aSurface->Value(uv.X(), uv.Y())));
          }
        }
      }
      benchmark::DoNotOptimize(aMax);
    }
  }
}

BENCHMARK(Sewing)->Unit(benchmark::kMillisecond);
BENCHMARK(SortEndPoints)->Unit(benchmark::kMillisecond);
BENCHMARK(Analyzer)->Unit(benchmark::kMillisecond);
BENCHMARK(EvaluateEdgeCurves)->Unit(benchmark::kMillisecond);
BENCHMARK(ProcessClosedShell)->Unit(benchmark::kMillisecond);
BENCHMARK(AnalyzerOnClosedShell)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
