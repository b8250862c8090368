// STEP at file size, each run in a child process: about 50 MB of renumbered
// copies of a real AP242 part (StepBenchInput.h), read by `cat`, parsed into
// a model on 1 and 8 threads, and converted to STL by the built zelvora with
// 1 and 8 threads.
// Wall time, throughput and the child's peak resident memory (its maxrss) as
// a multiple of the file, best of ZELVORA_STEP_BENCH_RUNS runs (2 by default:
// the machine is shared). ZELVORA_STEP_BENCH_MB sets another file size.
//
// Targets: parsing at 200 MB/s at least, STEP -> STL at 20 MB/s at least on
// 8 threads, no run's peak beyond 4 times the file.
//
// Usage: step_convert_bench
#include "ChildRun.h"
#include "StepBenchInput.h"

#include <OSD_ThreadPool.hxx>
#include <StepData_StepReader.hxx>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

#ifndef ZELVORA_EXE
  #define ZELVORA_EXE "zelvora" // the one on the PATH, without the program's target
#endif

namespace
{
  using RunFigures = ChildRun::Figures;

  void printRow(const char* theName, const RunFigures& theRun, const double theFileBytes)
  {
    std::printf("| %s | %d | %.2f s | %.0f MB/s | %.0f MiB | %.2f |\n", theName, theRun.ExitCode, theRun.Seconds,
                theFileBytes / 1.0e6 / theRun.Seconds, theRun.PeakMiB(), theRun.PeakBytes / theFileBytes);
  }
} // namespace

int main()
{
  const char* aMB = std::getenv("ZELVORA_STEP_BENCH_MB");
  const size_t aTarget = size_t(aMB != nullptr ? std::max(1, std::atoi(aMB)) : 50) << 20;
  const char* aRunsVar = std::getenv("ZELVORA_STEP_BENCH_RUNS");
  const int aRuns = aRunsVar != nullptr ? std::max(1, std::atoi(aRunsVar)) : 2;

  char aTemplate[] = "/tmp/step_convert_bench_XXXXXX";
  if (::mkdtemp(aTemplate) == nullptr)
    return 1;
  const std::string aDir = aTemplate;
  const std::string aStep = aDir + "/copies.stp", aStl = aDir + "/copies.stl";
  // The file is made in a child of its own: the children measured below are
  // forked from this process, and a fork's resident pages count in its peak.
  const RunFigures aMade = ChildRun::Run([&]() { return StepBenchInput::Make(aStep, aTarget) > 0 ? 0 : 1; });
  std::FILE* aFile = std::fopen(aStep.c_str(), "rb");
  if (aMade.ExitCode != 0 || aFile == nullptr)
  {
    std::fprintf(stderr, "cannot make %s\n", aStep.c_str());
    return 1;
  }
  std::fseek(aFile, 0, SEEK_END);
  const double aBytes = double(std::ftell(aFile));
  std::fclose(aFile);

  // The file is in the page cache for every run: `cat` reads it first.
  const RunFigures aCat = ChildRun::BestOf(ChildRun::Program("cat", {aStep}), aRuns);
  // The parse in a piece per thread the pool launches.
  const auto aParseOn = [&](const Standard_Integer theNbThreads) {
    return ChildRun::BestOf(
      [&]() {
        OSD_ThreadPool::DefaultPool()->SetNbDefaultThreadsToLaunch(theNbThreads);
        const quorvane::handle<StepData_StepModel> aModel = new StepData_StepModel();
        const quorvane::handle<Interface_Check> aCheck = new Interface_Check();
        const bool isRead = StepData_StepReader::ReadFile(aStep.c_str(), aModel, aCheck) == 0 && aCheck->NbFails() == 0;
        // The process ends here: its memory goes with it, as the benchmark
        // measures reading, not closing.
        return isRead ? 0 : 1;
      },
      aRuns);
  };
  const RunFigures aParse1 = aParseOn(1);
  const RunFigures aParse = aParseOn(8);
  const std::vector<std::string> aConvert = {"--batch", "-i", aStep, "-o", aStl};
  const RunFigures aStl1 = ChildRun::BestOf(ChildRun::Program(ZELVORA_EXE, aConvert, {{"ZELVORA_THREADS", "1"}}), aRuns);
  const RunFigures aStl8 = ChildRun::BestOf(ChildRun::Program(ZELVORA_EXE, aConvert, {{"ZELVORA_THREADS", "8"}}), aRuns);

  double aLoad[1] = {0.0};
  ::getloadavg(aLoad, 1);
  std::printf("step_convert_bench: %.1f MB of STEP, best of %d runs, load %.1f\n", aBytes / 1.0e6, aRuns, aLoad[0]);
  std::printf("| run | exit | time | throughput | peak memory | peak x file |\n|---|---|---|---|---|---|\n");
  printRow("cat", aCat, aBytes);
  printRow("parse, 1 thread", aParse1, aBytes);
  printRow("parse, 8 threads", aParse, aBytes);
  printRow("STEP -> STL, 1 thread", aStl1, aBytes);
  printRow("STEP -> STL, 8 threads", aStl8, aBytes);
  const double aPeak = std::max({aParse1.PeakBytes, aParse.PeakBytes, aStl1.PeakBytes, aStl8.PeakBytes}) / aBytes;
  std::printf("parse on 8 threads >= 200 MB/s: %s; STEP -> STL on 8 threads >= 20 MB/s: %s; peak <= 4 x file: %s\n",
              aBytes / 1.0e6 / aParse.Seconds >= 200.0 ? "met" : "NOT met",
              aBytes / 1.0e6 / aStl8.Seconds >= 20.0 ? "met" : "NOT met", aPeak <= 4.0 ? "met" : "NOT met");
  std::remove(aStep.c_str());
  std::remove(aStl.c_str());
  ::rmdir(aDir.c_str());
  return 0;
}
