// The whole STEP import without meshing (file model read, then products,
// shapes, styles, properties and PMI transferred into an XCAF document) on
// ~100 MB of renumbered copies of a real AP242 part, against a raw read of
// the same bytes. The peak resident memory of the import is reported as a
// multiple of the file size. The shapes alone (every root transferred
// through the shape reader) are timed too. ZELVORA_STEP_BENCH_MB sets a smaller file for
// profiling.
#include "StepBenchInput.h"

#include <STEPCAFControl_Reader.hxx>
#include <STEPControl_Reader.hxx>
#include <TDocStd_Document.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace
{
  const std::string& inputPath()
  {
    static const std::string THE_PATH = StepBenchInput::TempPath("zelvora_step_import_bench.stp");
    return THE_PATH;
  }

  size_t inputSize()
  {
    static const size_t THE_SIZE = [] {
      const char* aMB = std::getenv("ZELVORA_STEP_BENCH_MB");
      const size_t aTarget = aMB != nullptr ? size_t(std::max(1, std::atoi(aMB))) << 20 : StepBenchInput::THE_TARGET_BYTES;
      return StepBenchInput::Make(inputPath(), aTarget);
    }();
    return THE_SIZE;
  }

  //! Peak resident memory of the process, in bytes.
  double peakMemory()
  {
    std::ifstream aStatus("/proc/self/status");
    for (std::string aLine; std::getline(aStatus, aLine);)
      if (aLine.rfind("VmHWM:", 0) == 0)
        return std::stod(aLine.substr(6)) * 1024.0;
    return 0.0;
  }

  void BM_RawRead(benchmark::State& theState)
  {
    const size_t aSize = inputSize();
    for (auto _ : theState)
      benchmark::DoNotOptimize(StepBenchInput::RawRead(inputPath()));
    theState.SetBytesProcessed(static_cast<int64_t>(theState.iterations() * aSize));
  }

  void BM_Import(benchmark::State& theState)
  {
    const size_t aSize = inputSize();
    // Restart the peak from here: making the file took memory of its own.
    std::ofstream("/proc/self/clear_refs") << "5";
    const double aBase = peakMemory();
    for (auto _ : theState)
    {
      quorvane::handle<TDocStd_Document> aDocument = new TDocStd_Document("BinXCAF");
      XCAFDoc_DocumentTool::Set(aDocument->Main());
      auto aReader = std::make_unique<STEPCAFControl_Reader>();
      const auto aStart = std::chrono::steady_clock::now();
      if (aReader->ReadFile(inputPath().c_str()) != IFSelect_RetDone)
        theState.SkipWithError("not read");
      const auto aRead = std::chrono::steady_clock::now();
      if (!aReader->Transfer(aDocument))
        theState.SkipWithError("not transferred");
      theState.counters["read_s"] = std::chrono::duration<double>(aRead - aStart).count();
      theState.counters["transfer_s"] = std::chrono::duration<double>(std::chrono::steady_clock::now() - aRead).count();
      TDF_LabelSequence aParts;
      XCAFDoc_DocumentTool::ShapeTool(aDocument->Main())->GetFreeShapes(aParts);
      theState.counters["parts"] = aParts.Length();
      // Closing the document is not the import.
      theState.PauseTiming();
      aReader.reset();
      aDocument.Nullify();
      theState.ResumeTiming();
    }
    theState.counters["peak_x_file"] = (peakMemory() - aBase) / static_cast<double>(aSize);
    theState.SetBytesProcessed(static_cast<int64_t>(theState.iterations() * aSize));
  }

  //! Shapes alone, one transfer per root (each copy is a root).
  void BM_ShapeImport(benchmark::State& theState)
  {
    const size_t aSize = inputSize();
    for (auto _ : theState)
    {
      auto aReader = std::make_unique<STEPControl_Reader>();
      if (aReader->ReadFile(inputPath().c_str()) != IFSelect_RetDone)
        theState.SkipWithError("not read");
      const auto aRead = std::chrono::steady_clock::now();
      theState.counters["shapes"] = aReader->TransferRoots();
      theState.counters["transfer_s"] = std::chrono::duration<double>(std::chrono::steady_clock::now() - aRead).count();
      theState.PauseTiming();
      aReader.reset();
      theState.ResumeTiming();
    }
    theState.SetBytesProcessed(static_cast<int64_t>(theState.iterations() * aSize));
  }
}

BENCHMARK(BM_RawRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Import)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ShapeImport)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int theArgc, char** theArgv)
{
  benchmark::Initialize(&theArgc, theArgv);
  benchmark::RunSpecifiedBenchmarks();
  // The generated file is large: gone with the run.
  std::remove(inputPath().c_str());
  return 0;
}
