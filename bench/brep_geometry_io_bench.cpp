// Writing and reading a binary B-Rep file of 10,000 faces on bicubic
// B-spline surfaces, against writing and reading the same doubles raw, both
// through files. The file's overhead over the raw arrays is the cost of the
// format (records, entities, checks) and of the surfaces themselves, which a
// reader makes and a caller releases; the third benchmark measures the latter
// alone: the same surfaces made from arrays in memory and released.
#include <BRep_Builder.hxx>
#include <BinTools.hxx>
#include <Geom_BSplineSurface.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Face.hxx>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace
{
  constexpr int THE_NB_FACES = 10000;
  constexpr int THE_NB_POLES = 8;  // per direction
  constexpr int THE_NB_KNOTS = 6;  // 0..5, end multiplicities 4

  TColStd_Array1OfReal knots()
  {
    TColStd_Array1OfReal aKnots(1, THE_NB_KNOTS);
    for (int i = 1; i <= THE_NB_KNOTS; ++i)
      aKnots(i) = i - 1;
    return aKnots;
  }

  TColStd_Array1OfInteger mults()
  {
    TColStd_Array1OfInteger aMults(1, THE_NB_KNOTS);
    aMults.Init(1);
    aMults(1) = aMults(THE_NB_KNOTS) = 4;
    return aMults;
  }

  quorvane::handle<Geom_BSplineSurface> surface(const int theFace)
  {
    TColgp_Array2OfPnt aPoles(1, THE_NB_POLES, 1, THE_NB_POLES);
    for (int i = 1; i <= THE_NB_POLES; ++i)
      for (int j = 1; j <= THE_NB_POLES; ++j)
        aPoles(i, j) = gp_Pnt(i + 10.0 * (theFace % 100), j + 10.0 * (theFace / 100), std::sin(0.3 * i * j + theFace));
    return new Geom_BSplineSurface(aPoles, knots(), knots(), mults(), mults(), 3, 3);
  }

  TopoDS_Compound faces()
  {
    BRep_Builder aB;
    TopoDS_Compound aComp;
    aB.MakeCompound(aComp);
    for (int f = 0; f < THE_NB_FACES; ++f)
    {
      TopoDS_Face aFace;
      aB.MakeFace(aFace, surface(f), 1e-7);
      aB.NaturalRestriction(aFace, Standard_True);
      aB.Add(aComp, aFace);
    }
    return aComp;
  }

  std::string tempPath(const char* theName)
  {
    const char* aDir = std::getenv("TMPDIR");
    return std::string(aDir != nullptr ? aDir : "/tmp") + "/" + theName;
  }

  //! Through streams on a file, as the raw arrays go.
  void BM_BinaryBRepWriteAndRead(benchmark::State& theState)
  {
    const TopoDS_Compound aShape = faces();
    const std::string aPath = tempPath("zelvora_bench.bbrep");
    for (auto _ : theState)
    {
      {
        std::ofstream aStream(aPath, std::ios::binary | std::ios::trunc);
        if (!BinTools::Write(aShape, aStream))
          theState.SkipWithError("write failed");
      }
      std::ifstream aStream(aPath, std::ios::binary);
      TopoDS_Shape aRead;
      if (!BinTools::Read(aRead, aStream))
        theState.SkipWithError("read failed");
      benchmark::DoNotOptimize(aRead);
    }
    std::remove(aPath.c_str());
    theState.SetItemsProcessed(theState.iterations() * THE_NB_FACES);
  }

  //! Through the path forms: the file is written to a temporary, synced and
  //! renamed over the target.
  void BM_BinaryBRepFileWriteAndRead(benchmark::State& theState)
  {
    const TopoDS_Compound aShape = faces();
    const TCollection_AsciiString aPath(tempPath("zelvora_bench_path.bbrep").c_str());
    for (auto _ : theState)
    {
      if (!BinTools::Write(aShape, aPath))
        theState.SkipWithError("write failed");
      TopoDS_Shape aRead;
      if (!BinTools::Read(aRead, aPath))
        theState.SkipWithError("read failed");
      benchmark::DoNotOptimize(aRead);
    }
    std::remove(aPath.ToCString());
    theState.SetItemsProcessed(theState.iterations() * THE_NB_FACES);
  }

  //! The data of one surface as a reader holds it: poles, knots and
  //! multiplicities of both directions.
  struct RawSurface
  {
    std::vector<double> Poles;
    std::vector<double> Knots;
    std::vector<int> Mults;
  };

  void BM_RawDoublesWriteAndRead(benchmark::State& theState)
  {
    std::vector<quorvane::handle<Geom_BSplineSurface>> aSurfaces;
    for (int f = 0; f < THE_NB_FACES; ++f)
      aSurfaces.push_back(surface(f));
    const std::string aPath = tempPath("zelvora_bench.raw");
    for (auto _ : theState)
    {
      {
        std::ofstream aStream(aPath, std::ios::binary | std::ios::trunc);
        for (const quorvane::handle<Geom_BSplineSurface>& aSurface : aSurfaces)
        {
          const int aCounts[4] = {aSurface->NbUPoles(), aSurface->NbVPoles(), aSurface->NbUKnots(), aSurface->NbVKnots()};
          aStream.write(reinterpret_cast<const char*>(aCounts), sizeof(aCounts));
          aStream.write(reinterpret_cast<const char*>(aSurface->Poles().begin()),
                        sizeof(gp_Pnt) * aCounts[0] * aCounts[1]);
          aStream.write(reinterpret_cast<const char*>(aSurface->UKnots().begin()), sizeof(double) * aCounts[2]);
          aStream.write(reinterpret_cast<const char*>(aSurface->VKnots().begin()), sizeof(double) * aCounts[3]);
          aStream.write(reinterpret_cast<const char*>(aSurface->UMultiplicities().begin()), sizeof(int) * aCounts[2]);
          aStream.write(reinterpret_cast<const char*>(aSurface->VMultiplicities().begin()), sizeof(int) * aCounts[3]);
        }
      }
      std::vector<RawSurface> aRead(THE_NB_FACES);
      std::ifstream aStream(aPath, std::ios::binary);
      for (RawSurface& aSurface : aRead)
      {
        int aCounts[4] = {0, 0, 0, 0};
        aStream.read(reinterpret_cast<char*>(aCounts), sizeof(aCounts));
        aSurface.Poles.resize(3 * aCounts[0] * aCounts[1]);
        aSurface.Knots.resize(aCounts[2] + aCounts[3]);
        aSurface.Mults.resize(aCounts[2] + aCounts[3]);
        aStream.read(reinterpret_cast<char*>(aSurface.Poles.data()), sizeof(double) * aSurface.Poles.size());
        aStream.read(reinterpret_cast<char*>(aSurface.Knots.data()), sizeof(double) * aSurface.Knots.size());
        aStream.read(reinterpret_cast<char*>(aSurface.Mults.data()), sizeof(int) * aSurface.Mults.size());
      }
      benchmark::DoNotOptimize(aRead);
    }
    std::remove(aPath.c_str());
    theState.SetItemsProcessed(theState.iterations() * THE_NB_FACES);
  }
  void BM_SurfacesMadeAndReleased(benchmark::State& theState)
  {
    std::vector<TColgp_Array2OfPnt> aPoles;
    for (int f = 0; f < THE_NB_FACES; ++f)
      aPoles.push_back(surface(f)->Poles());
    const TColStd_Array1OfReal aKnots = knots();
    const TColStd_Array1OfInteger aMults = mults();
    for (auto _ : theState)
    {
      std::vector<quorvane::handle<Geom_BSplineSurface>> aMade;
      aMade.reserve(THE_NB_FACES);
      for (const TColgp_Array2OfPnt& aNet : aPoles)
        aMade.push_back(new Geom_BSplineSurface(aNet, aKnots, aKnots, aMults, aMults, 3, 3));
      benchmark::DoNotOptimize(aMade);
    }
    theState.SetItemsProcessed(theState.iterations() * THE_NB_FACES);
  }
}

BENCHMARK(BM_BinaryBRepWriteAndRead)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_BinaryBRepFileWriteAndRead)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_RawDoublesWriteAndRead)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_SurfacesMadeAndReleased)->Unit(benchmark::kMillisecond)->MinTime(2.0);

BENCHMARK_MAIN();
