// Gmsh text reading and writing on a generated mesh of 2,000,000 triangles
// (a 1001 x 1000 grid of nodes).
#include <gmsh/GmshReader.h>
#include <gmsh/GmshWriter.h>

#include <Message.hxx>

#include <benchmark/benchmark.h>

// Writers take the viewer's context; the benchmark exports without a view.
#include <AIS_InteractiveContext.hxx>

#include <cstdio>
#include <string>

namespace
{
  const int THE_NX = 1001;
  const int THE_NY = 1000;

  std::string gridFile()
  {
    const std::string aPath = "/tmp/zel_bench_grid.msh";
    if (FILE* anExisting = std::fopen(aPath.c_str(), "rb"))
    {
      std::fclose(anExisting);
      return aPath;
    }
    FILE* aFile = std::fopen(aPath.c_str(), "wb");
    std::fprintf(aFile, "$MeshFormat\n2.2 0 8\n$EndMeshFormat\n$Nodes\n%d\n", THE_NX * THE_NY);
    for (int j = 0; j < THE_NY; ++j)
    {
      for (int i = 0; i < THE_NX; ++i)
        std::fprintf(aFile, "%d %.9g %.9g %.9g\n", j * THE_NX + i + 1, i * 0.01, j * 0.01,
                     0.001 * ((i * 7 + j * 13) % 17));
    }
    std::fprintf(aFile, "$EndNodes\n$Elements\n%d\n", 2 * (THE_NX - 1) * (THE_NY - 1));
    int anElem = 0;
    for (int j = 0; j + 1 < THE_NY; ++j)
    {
      for (int i = 0; i + 1 < THE_NX; ++i)
      {
        const int a = j * THE_NX + i + 1, b = a + 1, c = a + THE_NX, d = c + 1;
        std::fprintf(aFile, "%d 2 2 1 1 %d %d %d\n%d 2 2 1 1 %d %d %d\n", anElem + 1, a, b, d, anElem + 2, a, d, c);
        anElem += 2;
      }
    }
    std::fprintf(aFile, "$EndElements\n");
    std::fclose(aFile);
    return aPath;
  }

  class BenchGmshReader : public GmshReader
  {
  public:
    bool Read(const std::string& thePath) { return performMesh(thePath.c_str(), nullptr, false); }
  };

  void silence()
  {
    static const bool THE_IS_SILENT = [] {
      Message::DefaultMessenger()->ChangePrinters().Clear();
      GmshReader::StaticInit();
      GmshWriter::StaticInit();
      return true;
    }();
    (void)THE_IS_SILENT;
  }

  void readMsh(benchmark::State& theState)
  {
    silence();
    const std::string aPath = gridFile();
    for (auto _ : theState)
    {
      BenchGmshReader aReader;
      if (!aReader.Read(aPath))
        theState.SkipWithError("read failed");
    }
    theState.SetItemsProcessed(theState.iterations() * 2 * (THE_NX - 1) * (THE_NY - 1));
  }

  void writeMsh(benchmark::State& theState)
  {
    silence();
    quorvane::handle<GmshReader> aReader = new GmshReader();
    if (!aReader->perform(gridFile().c_str(), nullptr, false))
    {
      theState.SkipWithError("read failed");
      return;
    }
    for (auto _ : theState)
    {
      quorvane::handle<GmshWriter> aWriter =
        new GmshWriter(aReader->ZelDoc(), quorvane::handle<AIS_InteractiveContext>(), FileFormat_MSH, ZelExport::PartsFilter_All);
      if (!aWriter->Perform("/tmp/zel_bench_out.msh", nullptr))
        theState.SkipWithError("write failed");
    }
    theState.SetItemsProcessed(theState.iterations() * 2 * (THE_NX - 1) * (THE_NY - 1));
    std::remove("/tmp/zel_bench_out.msh");
  }
}

BENCHMARK(readMsh)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(writeMsh)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
