// Parsing and writing ~100 MB of STEP text (renumbered copies of a real
// AP242 part) against reading and writing the same bytes raw, through files.
// The memory the model read holds is reported as a multiple of the file size.
#include "PeakMemory.h"
#include "StepBenchInput.h"

#include <OSD_ThreadPool.hxx>
#include <StepData_StepReader.hxx>
#include <StepData_StepWriter.hxx>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace
{
  const std::string& inputPath()
  {
    static const std::string THE_PATH = StepBenchInput::TempPath("zelvora_step_bench.stp");
    return THE_PATH;
  }
  const std::string& outputPath()
  {
    static const std::string THE_PATH = StepBenchInput::TempPath("zelvora_step_bench_out.stp");
    return THE_PATH;
  }

  size_t inputSize()
  {
    static const size_t THE_SIZE = StepBenchInput::Make(inputPath());
    return THE_SIZE;
  }

  void BM_RawRead(benchmark::State& theState)
  {
    const size_t aSize = inputSize();
    for (auto _ : theState)
      benchmark::DoNotOptimize(StepBenchInput::RawRead(inputPath()));
    theState.SetBytesProcessed(static_cast<int64_t>(theState.iterations() * aSize));
  }

  // The file is read in a piece per thread the pool launches: the
  // argument, 1 or 8.
  void BM_Parse(benchmark::State& theState)
  {
    const size_t aSize = inputSize();
    OSD_ThreadPool::DefaultPool()->SetNbDefaultThreadsToLaunch(static_cast<Standard_Integer>(theState.range(0)));
    double aModelRatio = 0.0;
    double aPeakRatio = 0.0;
    for (auto _ : theState)
    {
      theState.PauseTiming();
      const size_t aResident = PeakMemory::StartPeak();
      theState.ResumeTiming();
      quorvane::handle<StepData_StepModel> aModel = new StepData_StepModel();
      const quorvane::handle<Interface_Check> aCheck = new Interface_Check();
      if (StepData_StepReader::ReadFile(inputPath().c_str(), aModel, aCheck) != 0 || aCheck->NbFails() != 0)
        theState.SkipWithError("not read");
      // The model is what the parse leaves resident (the heap and the
      // blocks the reader maps itself); the peak is the most it held
      // resident at once (its read buffer, id table and the model's index
      // included).
      aModelRatio = static_cast<double>(PeakMemory::StatusBytes("VmRSS") - aResident) / static_cast<double>(aSize);
      aPeakRatio = std::max(aPeakRatio, static_cast<double>(PeakMemory::StatusBytes("VmHWM") - aResident) / static_cast<double>(aSize));
      theState.counters["entities"] = aModel->NbEntities();
      // Freeing the model is the cost of closing it, not of parsing.
      theState.PauseTiming();
      aModel.Nullify();
      theState.ResumeTiming();
    }
    theState.counters["model_x_file"] = aModelRatio;
    theState.counters["peak_x_file"] = aPeakRatio;
    theState.SetBytesProcessed(static_cast<int64_t>(theState.iterations() * aSize));
    OSD_ThreadPool::DefaultPool()->SetNbDefaultThreadsToLaunch(-1);
  }

  void BM_RawWrite(benchmark::State& theState)
  {
    const size_t aSize = inputSize();
    std::ifstream anInput(inputPath(), std::ios::binary);
    const std::string aText((std::istreambuf_iterator<char>(anInput)), std::istreambuf_iterator<char>());
    for (auto _ : theState)
    {
      std::ofstream aStream(outputPath(), std::ios::binary | std::ios::trunc);
      for (size_t aPos = 0; aPos < aText.size(); aPos += 1 << 20)
        aStream.write(aText.data() + aPos, static_cast<std::streamsize>(std::min<size_t>(1 << 20, aText.size() - aPos)));
    }
    theState.SetBytesProcessed(static_cast<int64_t>(theState.iterations() * aSize));
  }

  void BM_Write(benchmark::State& theState)
  {
    const size_t aSize = inputSize();
    const quorvane::handle<StepData_StepModel> aModel = new StepData_StepModel();
    const quorvane::handle<Interface_Check> aCheck = new Interface_Check();
    StepData_StepReader::ReadFile(inputPath().c_str(), aModel, aCheck);
    for (auto _ : theState)
    {
      std::ofstream aStream(outputPath(), std::ios::binary | std::ios::trunc);
      if (!StepData_StepWriter::Write(aModel, aStream))
        theState.SkipWithError("not written");
    }
    theState.SetBytesProcessed(static_cast<int64_t>(theState.iterations() * aSize));
  }
}

BENCHMARK(BM_RawRead)->Unit(benchmark::kMillisecond);
// Wall time: on 8 threads the main thread's CPU time leaves the workers out.
BENCHMARK(BM_Parse)->Unit(benchmark::kMillisecond)->Iterations(3)->Arg(1)->Arg(8)->UseRealTime();
BENCHMARK(BM_RawWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Write)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int theArgc, char** theArgv)
{
  benchmark::Initialize(&theArgc, theArgv);
  benchmark::RunSpecifiedBenchmarks();
  // The generated files are large: gone with the run.
  std::remove(inputPath().c_str());
  std::remove(outputPath().c_str());
  return 0;
}
