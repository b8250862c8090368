// Reading and writing OFF of 2,000,000 triangles (a torus of 1,000,000 nodes).
#include "MeshIoBenchTools.h"

#include <off/OffReader.h>
#include <off/OffWriter.h>
#include <AIS_InteractiveContext.hxx>

#include <benchmark/benchmark.h>

namespace
{
  bool writeOff(const quorvane::handle<ZelDocument>& theDoc, const std::string& thePath)
  {
    OffWriter::StaticInit();
    quorvane::handle<OffWriter> aWriter =
      new OffWriter(theDoc, quorvane::handle<AIS_InteractiveContext>(), FileFormat(0), ZelExport::PartsFilter_All);
    return aWriter->Perform(thePath.c_str(), nullptr);
  }

  const std::string& offFile()
  {
    static const std::string THE_PATH = []()
    {
      const std::string aPath = MeshIoBench::ScratchPath("torus.off");
      writeOff(MeshIoBench::TorusDocument(), aPath);
      return aPath;
    }();
    return THE_PATH;
  }

  void BM_ReadOff(benchmark::State& theState)
  {
    OffReader::StaticInit();
    for (auto _ : theState)
    {
      quorvane::handle<MeshIoBench::Probe<OffReader>> aReader = new MeshIoBench::Probe<OffReader>();
      if (!aReader->Read(offFile()))
        theState.SkipWithError("read failed");
    }
  }

  void BM_WriteOff(benchmark::State& theState)
  {
    const quorvane::handle<ZelDocument> aDoc = MeshIoBench::TorusDocument();
    const std::string aPath = MeshIoBench::ScratchPath("written.off");
    for (auto _ : theState)
    {
      if (!writeOff(aDoc, aPath))
        theState.SkipWithError("write failed");
    }
    std::remove(aPath.c_str());
  }
}

BENCHMARK(BM_ReadOff)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WriteOff)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int theArgc, char** theArgv)
{
  benchmark::Initialize(&theArgc, theArgv);
  benchmark::RunSpecifiedBenchmarks();
  std::remove(offFile().c_str());
  std::printf("Peak resident memory: %.0f MiB\n", MeshIoBench::PeakMiB());
  benchmark::Shutdown();
  return 0;
}
