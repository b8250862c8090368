// Importing XT intersection curves and blended faces: 500 drilled
// cylinders (1,000 edges on intersection curves with charts of 24 points)
// and 1,000 boxes with one blended edge each (1,000 rolling-ball faces
// between two planes, line spines), written by the tests' independent tool,
// into a document, against the same model with those curves written out as
// cubic B-splines through 64 of their points and those blend surfaces as
// bicubic patches. The surface intersection alone is timed per curve on the
// pairs it meets there (two cylinders crossing, without a start; with a
// start point).
#include <XtCAFControl_Reader.h>

#include <GeomInt_IntSS.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <BRep_Tool.hxx>
#include <TDocStd_Document.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace
{
  constexpr int THE_BODIES = 500;

  //! The two generated files, written once.
  struct Input
  {
    std::string Implicit, BSpline;

    Input()
    {
      const std::filesystem::path aDir = std::filesystem::temp_directory_path() / "xt_implicit_bench";
      std::filesystem::create_directories(aDir);
      const std::string aCommand = std::string(ZELVORA_PYTHON3) + " " + ZELVORA_TEST_TOOLS + "/xt_make.py "
                                   + aDir.string() + " --bench-implicit " + std::to_string(THE_BODIES);
      if (std::system(aCommand.c_str()) != 0)
        std::abort();
      Implicit = (aDir / ("bench_implicit_" + std::to_string(THE_BODIES) + ".x_t")).string();
      BSpline = (aDir / ("bench_implicit_" + std::to_string(THE_BODIES) + "_bspline.x_t")).string();
    }
  };

  const Input& input()
  {
    static const Input THE_INPUT;
    return THE_INPUT;
  }

  void import(benchmark::State& theState, const std::string& thePath)
  {
    for (auto _ : theState)
    {
      XtCAFControl_Reader aReader;
      if (aReader.ReadFile(thePath.c_str()) != IFSelect_RetDone)
        theState.SkipWithError("file not read");
      const quorvane::handle<TDocStd_Document> aDocument = new TDocStd_Document("BinXCAF");
      XCAFDoc_DocumentTool::Set(aDocument->Main());
      if (!aReader.Transfer(aDocument))
        theState.SkipWithError("file not transferred");
      benchmark::DoNotOptimize(aDocument);
      // faces made, and of them those on a surface (a blend that gives no
      // surface leaves its face out or bare); not timed
      theState.PauseTiming();
      TDF_LabelSequence aFree;
      XCAFDoc_DocumentTool::ShapeTool(aDocument->Main())->GetFreeShapes(aFree);
      int aNbFaces = 0, aNbOnSurface = 0;
      for (TDF_LabelSequence::Iterator aLabel(aFree); aLabel.More(); aLabel.Next())
        for (TopExp_Explorer aFace(XCAFDoc_ShapeTool::GetShape(aLabel.Value()), TopAbs_FACE); aFace.More(); aFace.Next())
        {
          ++aNbFaces;
          aNbOnSurface += BRep_Tool::Surface(TopoDS::Face(aFace.Current())).IsNull() ? 0 : 1;
        }
      theState.counters["faces"] = aNbFaces;
      theState.counters["on a surface"] = aNbOnSurface;
      theState.ResumeTiming();
    }
  }

  void BM_ImportIntersections(benchmark::State& theState)
  {
    import(theState, input().Implicit);
  }

  void BM_ImportBSplines(benchmark::State& theState)
  {
    import(theState, input().BSpline);
  }

  //! The crossing cylinders of the model (radii 10 and 6), both branches.
  void BM_IntersectCylinders(benchmark::State& theState)
  {
    const quorvane::handle<Geom_Surface> aBig = new Geom_CylindricalSurface(gp_Ax3(), 10.0);
    const quorvane::handle<Geom_Surface> aSmall =
      new Geom_CylindricalSurface(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0), gp_Dir(0, 1, 0)), 6.0);
    for (auto _ : theState)
    {
      GeomInt_IntSS anInt(aBig, aSmall, 1e-7);
      if (!anInt.IsDone() || anInt.NbLines() != 2)
        theState.SkipWithError("not two branches");
    }
    theState.counters["per curve (ms)"] =
      benchmark::Counter(2.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  }

  //! One branch from a start point on it.
  void BM_IntersectCylindersFromAStart(benchmark::State& theState)
  {
    const quorvane::handle<Geom_Surface> aBig = new Geom_CylindricalSurface(gp_Ax3(), 10.0);
    const quorvane::handle<Geom_Surface> aSmall =
      new Geom_CylindricalSurface(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0), gp_Dir(0, 1, 0)), 6.0);
    for (auto _ : theState)
    {
      GeomInt_IntSS anInt;
      anInt.Perform(aBig, aSmall, 1e-7, std::atan2(6.0, 8.0), 0.0, 0.0, 8.0);
      if (!anInt.IsDone() || anInt.NbLines() != 1)
        theState.SkipWithError("not one branch");
    }
  }
}

BENCHMARK(BM_ImportIntersections)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_ImportBSplines)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_IntersectCylinders)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IntersectCylindersFromAStart)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
