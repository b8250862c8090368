// PLY reading and writing on a generated mesh of 2,000,000 triangles
// (a 1001 x 1000 grid of nodes), binary and ascii.
#include <ply/PlyFile.h>
#include <ply/PlyReader.h>
#include <ply/PlyWriter.h>

#include <Interface_Static.hxx>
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

  //! Writes the grid as a PLY file once per mode; returns its path.
  std::string gridFile(const e_ply_storage_mode theMode)
  {
    const std::string aPath = std::string("/tmp/zel_bench_grid_") + (theMode == PLY_ASCII ? "ascii" : "binary") + ".ply";
    if (FILE* anExisting = std::fopen(aPath.c_str(), "rb"))
    {
      std::fclose(anExisting);
      return aPath;
    }
    p_ply aPly = ply_create(aPath.c_str(), theMode, nullptr, 0, nullptr);
    ply_add_element(aPly, "vertex", long(THE_NX) * THE_NY);
    ply_add_scalar_property(aPly, "x", PLY_FLOAT);
    ply_add_scalar_property(aPly, "y", PLY_FLOAT);
    ply_add_scalar_property(aPly, "z", PLY_FLOAT);
    ply_add_element(aPly, "face", 2L * (THE_NX - 1) * (THE_NY - 1));
    ply_add_list_property(aPly, "vertex_indices", PLY_UCHAR, PLY_INT);
    ply_write_header(aPly);
    for (int j = 0; j < THE_NY; ++j)
    {
      for (int i = 0; i < THE_NX; ++i)
      {
        ply_write(aPly, i * 0.01);
        ply_write(aPly, j * 0.01);
        ply_write(aPly, 0.001 * ((i * 7 + j * 13) % 17));
      }
    }
    for (int j = 0; j + 1 < THE_NY; ++j)
    {
      for (int i = 0; i + 1 < THE_NX; ++i)
      {
        const int a = j * THE_NX + i, b = a + 1, c = a + THE_NX, d = c + 1;
        for (const int aNode : {3, a, b, d, 3, a, d, c})
          ply_write(aPly, aNode);
      }
    }
    ply_close(aPly);
    return aPath;
  }

  class BenchPlyReader : public PlyReader
  {
  public:
    bool Read(const std::string& thePath) { return performMesh(thePath.c_str(), nullptr, false); }
  };

  void silence()
  {
    static const bool THE_IS_SILENT = [] {
      Message::DefaultMessenger()->ChangePrinters().Clear();
      return true;
    }();
    (void)THE_IS_SILENT;
  }

  void readPly(benchmark::State& theState, const e_ply_storage_mode theMode)
  {
    silence();
    const std::string aPath = gridFile(theMode);
    for (auto _ : theState)
    {
      BenchPlyReader aReader;
      if (!aReader.Read(aPath))
        theState.SkipWithError("read failed");
    }
    theState.SetItemsProcessed(theState.iterations() * 2 * (THE_NX - 1) * (THE_NY - 1));
  }

  void writePly(benchmark::State& theState, const bool theIsText)
  {
    silence();
    PlyReader::StaticInit();
    PlyWriter::StaticInit();
    quorvane::handle<PlyReader> aReader = new PlyReader();
    if (!aReader->perform(gridFile(PLY_LITTLE_ENDIAN).c_str(), nullptr, false))
    {
      theState.SkipWithError("read failed");
      return;
    }
    Interface_Static::SetIVal("write.ply.mode", theIsText ? 1 : 0);
    for (auto _ : theState)
    {
      quorvane::handle<PlyWriter> aWriter =
        new PlyWriter(aReader->ZelDoc(), quorvane::handle<AIS_InteractiveContext>(), FileFormat_PLY, ZelExport::PartsFilter_All);
      if (!aWriter->Perform("/tmp/zel_bench_out.ply", nullptr))
        theState.SkipWithError("write failed");
    }
    Interface_Static::SetIVal("write.ply.mode", 0);
    theState.SetItemsProcessed(theState.iterations() * 2 * (THE_NX - 1) * (THE_NY - 1));
    std::remove("/tmp/zel_bench_out.ply");
  }
}

BENCHMARK_CAPTURE(readPly, binary, PLY_LITTLE_ENDIAN)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(readPly, ascii, PLY_ASCII)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(writePly, binary, false)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(writePly, ascii, true)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
