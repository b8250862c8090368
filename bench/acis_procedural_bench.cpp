// Spline surfaces that ACIS saves by their definition alone. The kernel's
// tube and guided pipe, with the settings of the ACIS tubes and pipes
// (within 1e-7, C1, degree 14; also within the kernel's default 1e-4),
// along a path of 100 and of 1,000 cubic
// spans (a helix of radius 5 rising 1 a span, four spans a turn); the
// guide is the same helix at radius 7. Target: at most 12 times the time
// from 100 to 1,000 spans. Each is also set against evaluating its section
// (the circle of radius 1) at as many points as the result has poles, the
// work of the bare section. And the whole procedural fixture set of
// tests/data/acis/procedural read and translated through the SAT norm.
// The figures are reported in bench/README.md.
#include <Adaptor3d_HCurve.hxx>
#include <GeomAdaptor_HCurve.hxx>
#include <GeomFill_Pipe.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Circle.hxx>
#include <SatControl_Reader.h>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <gp_Ax2.hxx>

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace
{
  //! The cubic B-spline of theSpans uniform spans through the helix of
  //! theRadius (four spans a turn, rising 1 a span): its poles on the helix.
  quorvane::handle<Geom_BSplineCurve> helix(const int theSpans, const double theRadius)
  {
    const int aNbPoles = theSpans + 3;
    TColgp_Array1OfPnt aPoles(1, aNbPoles);
    for (int i = 1; i <= aNbPoles; ++i)
    {
      const double t = (i - 2) * M_PI / 2.0;
      aPoles.SetValue(i, gp_Pnt(theRadius * std::cos(t), theRadius * std::sin(t), (i - 2)));
    }
    TColStd_Array1OfReal aKnots(1, theSpans + 1);
    TColStd_Array1OfInteger aMults(1, theSpans + 1);
    for (int i = 1; i <= theSpans + 1; ++i)
    {
      aKnots.SetValue(i, i - 1);
      aMults.SetValue(i, i == 1 || i == theSpans + 1 ? 4 : 1);
    }
    return new Geom_BSplineCurve(aPoles, aKnots, aMults, 3);
  }

  //! With the ACIS pipes' tolerance 1e-7 (theExponent 7) or the kernel's
  //! default 1e-4 (4), C1, degree 14, up to the kernel's 10,000 segments.
  void perform(GeomFill_Pipe& thePipe, const int64_t theExponent)
  {
    thePipe.Perform(std::pow(10.0, -double(theExponent)), Standard_False, GeomAbs_C1, 14, 10000);
  }

  //! The circle of radius 1 about the path's start, normal to it, starting
  //! towards the guide's start.
  quorvane::handle<Geom_Circle> section(const quorvane::handle<Geom_Curve>& thePath,
                                        const quorvane::handle<Geom_Curve>& theGuide)
  {
    gp_Pnt aPoint;
    gp_Vec aTangent;
    thePath->D1(thePath->FirstParameter(), aPoint, aTangent);
    gp_Vec aToGuide(aPoint, theGuide->Value(theGuide->FirstParameter()));
    aToGuide -= aTangent.Normalized() * aToGuide.Dot(aTangent.Normalized());
    return new Geom_Circle(gp_Ax2(aPoint, gp_Dir(aTangent), gp_Dir(aToGuide)), 1.0);
  }

  //! Evaluates theSection at theCount points.
  void evaluate(const quorvane::handle<Geom_Curve>& theSection, const int theCount)
  {
    const double a = theSection->FirstParameter(), b = theSection->LastParameter();
    for (int i = 0; i < theCount; ++i)
      benchmark::DoNotOptimize(theSection->Value(a + (b - a) * i / theCount));
  }

  int nbPoles(const quorvane::handle<Geom_Surface>& theSurface)
  {
    const auto aSpline = quorvane::handle<Geom_BSplineSurface>::DownCast(theSurface);
    return aSpline.IsNull() ? 0 : aSpline->NbUPoles() * aSpline->NbVPoles();
  }

  void tube(benchmark::State& theState)
  {
    const quorvane::handle<Geom_Curve> aPath = helix(int(theState.range(0)), 5.0);
    int aPoles = 0;
    for (auto _ : theState)
    {
      GeomFill_Pipe aPipe(aPath, 1.0);
      perform(aPipe, theState.range(1));
      if (!aPipe.IsDone())
      {
        theState.SkipWithError("tube not done");
        break;
      }
      aPoles = nbPoles(aPipe.Surface());
    }
    theState.counters["poles"] = aPoles;
  }

  void guidedPipe(benchmark::State& theState)
  {
    const quorvane::handle<Geom_Curve> aPath = helix(int(theState.range(0)), 5.0);
    const quorvane::handle<Geom_Curve> aGuide = helix(int(theState.range(0)), 7.0);
    const quorvane::handle<Geom_Curve> aSection = section(aPath, aGuide);
    int aPoles = 0;
    for (auto _ : theState)
    {
      GeomFill_Pipe aPipe(aPath, new GeomAdaptor_HCurve(aGuide), aSection, Standard_False, Standard_False);
      perform(aPipe, theState.range(1));
      if (!aPipe.IsDone())
      {
        theState.SkipWithError("guided pipe not done");
        break;
      }
      aPoles = nbPoles(aPipe.Surface());
    }
    theState.counters["poles"] = aPoles;
  }

  //! The section evaluated at as many points as the pipe (theGuided) or
  //! the tube has poles.
  void sectionAtPoles(benchmark::State& theState, const bool theGuided)
  {
    const quorvane::handle<Geom_Curve> aPath = helix(int(theState.range(0)), 5.0);
    const quorvane::handle<Geom_Curve> aGuide = helix(int(theState.range(0)), 7.0);
    const quorvane::handle<Geom_Curve> aSection = section(aPath, aGuide);
    int aPoles = 0;
    if (theGuided)
    {
      GeomFill_Pipe aPipe(aPath, new GeomAdaptor_HCurve(aGuide), aSection, Standard_False, Standard_False);
      perform(aPipe, theState.range(1));
      aPoles = aPipe.IsDone() ? nbPoles(aPipe.Surface()) : 0;
    }
    else
    {
      GeomFill_Pipe aPipe(aPath, 1.0);
      perform(aPipe, theState.range(1));
      aPoles = aPipe.IsDone() ? nbPoles(aPipe.Surface()) : 0;
    }
    if (aPoles == 0)
    {
      theState.SkipWithError("no surface to count the poles of");
      return;
    }
    for (auto _ : theState)
      evaluate(aSection, aPoles);
    theState.counters["poles"] = aPoles;
  }

  void tubeSectionAtPoles(benchmark::State& theState) { sectionAtPoles(theState, false); }
  void guidedSectionAtPoles(benchmark::State& theState) { sectionAtPoles(theState, true); }

  //! Every SAT fixture of the procedural folder, read and translated.
  void proceduralFixtures(benchmark::State& theState)
  {
    std::vector<std::string> aFiles;
    for (const auto& anEntry : std::filesystem::directory_iterator(ZELVORA_ACIS_PROCEDURAL))
      if (anEntry.path().extension() == ".sat")
      {
        std::ifstream aFile(anEntry.path(), std::ios::binary);
        aFiles.emplace_back((std::istreambuf_iterator<char>(aFile)), std::istreambuf_iterator<char>());
      }
    int aFaces = 0;
    for (auto _ : theState)
    {
      aFaces = 0;
      for (const std::string& aBytes : aFiles)
      {
        SatControl_Reader aReader;
        std::istringstream aStream(aBytes);
        if (aReader.ReadStream(aStream) != IFSelect_RetDone)
        {
          theState.SkipWithError("a fixture does not read");
          return;
        }
        aFaces += aReader.TransferRoots() > 0 ? 1 : 0;
        benchmark::DoNotOptimize(aReader.OneShape());
      }
    }
    theState.counters["files"] = double(aFiles.size());
    theState.counters["translated"] = aFaces;
  }
}

// Arguments: the spans, the tolerance's exponent.
BENCHMARK(tube)->ArgsProduct({ { 100, 1000 }, { 7, 4 } })->Unit(benchmark::kMillisecond);
BENCHMARK(tubeSectionAtPoles)->ArgsProduct({ { 100, 1000 }, { 7, 4 } })->Unit(benchmark::kMillisecond);
BENCHMARK(guidedPipe)->ArgsProduct({ { 100, 1000 }, { 7, 4 } })->Unit(benchmark::kMillisecond);
BENCHMARK(guidedSectionAtPoles)->ArgsProduct({ { 100, 1000 }, { 7, 4 } })->Unit(benchmark::kMillisecond);
BENCHMARK(proceduralFixtures)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
