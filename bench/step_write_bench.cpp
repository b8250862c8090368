// Writing ~100 MB of STEP from shapes: the part of nist_ctc_02_asme1_ap242-e2
// placed again and again (each copy moved, so none shares geometry with
// another), translated into a model and written through a temporary file,
// against writing the same bytes raw.
#include <BRepTools.hxx>
#include <Interface_Static.hxx>
#include <STEPControl_Reader.hxx>
#include <STEPControl_Writer.hxx>
#include <gp_Trsf.hxx>
#include <gp_Vec.hxx>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace
{
  constexpr size_t THE_TARGET_BYTES = 100u << 20;

  std::string tempPath(const char* theName)
  {
    const char* aDir = std::getenv("TMPDIR");
    return std::string(aDir != nullptr ? aDir : "/tmp") + "/" + theName;
  }

  const std::string& outputPath()
  {
    static const std::string THE_PATH = tempPath("zelvora_step_write_bench.stp");
    return THE_PATH;
  }
  const std::string& rawPath()
  {
    static const std::string THE_PATH = tempPath("zelvora_step_write_bench_raw.stp");
    return THE_PATH;
  }

  const TopoDS_Shape& part()
  {
    static const TopoDS_Shape THE_PART = [] {
      STEPControl_Reader aReader;
      aReader.ReadFile((std::string(ZELVORA_SAMPLES) + "/step/nist_ctc_02_asme1_ap242-e2.stp").c_str());
      aReader.TransferRoots();
      return aReader.OneShape();
    }();
    return THE_PART;
  }

  size_t fileSize(const std::string& thePath)
  {
    std::ifstream aStream(thePath, std::ios::binary | std::ios::ate);
    return aStream ? static_cast<size_t>(aStream.tellg()) : 0;
  }

  //! The copies that make about 100 MB, from the size of one written.
  int nbCopies()
  {
    static const int THE_COUNT = [] {
      STEPControl_Writer aWriter;
      aWriter.Transfer(part(), STEPControl_AsIs);
      aWriter.Write(outputPath().c_str());
      const size_t aSize = fileSize(outputPath());
      return aSize == 0 ? 1 : static_cast<int>((THE_TARGET_BYTES + aSize - 1) / aSize);
    }();
    return THE_COUNT;
  }

  void transferCopies(STEPControl_Writer& theWriter)
  {
    for (int i = 0; i < nbCopies(); ++i)
    {
      gp_Trsf aMove;
      aMove.SetTranslation(gp_Vec(1000.0 * i, 0.0, 0.0));
      theWriter.Transfer(part().Moved(TopLoc_Location(aMove)), STEPControl_AsIs);
    }
  }

  void BM_Transfer(benchmark::State& theState)
  {
    for (auto _ : theState)
    {
      auto aWriter = std::make_unique<STEPControl_Writer>();
      transferCopies(*aWriter);
      theState.PauseTiming();
      theState.counters["entities"] = aWriter->Model()->NbEntities();
      aWriter.reset(); // freeing the model is not the transfer's cost
      theState.ResumeTiming();
    }
    theState.counters["copies"] = nbCopies();
  }

  void BM_Write(benchmark::State& theState)
  {
    STEPControl_Writer aWriter;
    transferCopies(aWriter);
    for (auto _ : theState)
      if (aWriter.Write(outputPath().c_str()) != IFSelect_RetDone)
        theState.SkipWithError("not written");
    theState.SetBytesProcessed(static_cast<int64_t>(theState.iterations() * fileSize(outputPath())));
  }

  void BM_RawWrite(benchmark::State& theState)
  {
    // The bytes BM_Write wrote, moved in 1 MiB blocks.
    std::ifstream anInput(outputPath(), std::ios::binary);
    const std::string aText((std::istreambuf_iterator<char>(anInput)), std::istreambuf_iterator<char>());
    for (auto _ : theState)
    {
      std::ofstream aStream(rawPath(), std::ios::binary | std::ios::trunc);
      for (size_t aPos = 0; aPos < aText.size(); aPos += 1 << 20)
        aStream.write(aText.data() + aPos, static_cast<std::streamsize>(std::min<size_t>(1 << 20, aText.size() - aPos)));
    }
    theState.SetBytesProcessed(static_cast<int64_t>(theState.iterations() * aText.size()));
  }
}

BENCHMARK(BM_Transfer)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Write)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawWrite)->Unit(benchmark::kMillisecond);

int main(int theArgc, char** theArgv)
{
  benchmark::Initialize(&theArgc, theArgv);
  benchmark::RunSpecifiedBenchmarks();
  // The files are large: gone with the run.
  std::remove(outputPath().c_str());
  std::remove(rawPath().c_str());
  return 0;
}
