// "Next file" across a folder of 10,000 files where only the last one is a
// model: the command lists and sorts the folder, then opens and reads the
// head of every file after the current one until one is readable. The peer
// is Debian's `file -b --mime-type` over the same files (one process reading
// the name list), the cheapest way a script would find out what each file is.
#include <CmdFileListAction.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace
{
  const int THE_NB_FILES = 10000;

  //! f00000.off (the open file), f00001.txt ... f09998.txt (notes of a few
  //! lines, no format), f09999.off (the one readable file after it).
  struct Folder
  {
    std::filesystem::path Path =
      std::filesystem::temp_directory_path() / ("zelvora_bench_filelist_" + std::to_string(::getpid()));
    std::filesystem::path List = Path.string() + ".list";

    Folder()
    {
      std::filesystem::create_directories(Path);
      const std::string anOff = "OFF\n4 1 0\n0 0 0\n1 0 0\n1 1 0\n0 1 0\n4 0 1 2 3\n";
      const std::string aNote = "Measurements of the test article, taken on site.\nSee the drawing for the datums.\n";
      std::ofstream aList(List);
      for (int anIndex = 0; anIndex < THE_NB_FILES; ++anIndex)
      {
        char aName[32];
        const bool isModel = anIndex == 0 || anIndex == THE_NB_FILES - 1;
        std::snprintf(aName, sizeof(aName), "f%05d.%s", anIndex, isModel ? "off" : "txt");
        std::ofstream(Path / aName, std::ios::binary) << (isModel ? anOff : aNote);
        aList << (Path / aName).string() << "\n";
      }
    }
    ~Folder()
    {
      std::filesystem::remove_all(Path);
      std::filesystem::remove(List);
    }
  };

  Folder& folder()
  {
    static Folder THE_FOLDER;
    return THE_FOLDER;
  }
} // namespace

static void BM_FileListNext(benchmark::State& theState)
{
  const TCollection_AsciiString aCurrent((folder().Path / "f00000.off").string().c_str());
  const std::string anExpected = (folder().Path / "f09999.off").string();
  for (auto _ : theState)
  {
    const TCollection_AsciiString aNext = CmdFileListAction::FindFile(aCurrent, CmdFileListAction::NavDirection_Next);
    if (anExpected != aNext.ToCString())
    {
      theState.SkipWithError("the last file was not found");
      break;
    }
  }
  theState.SetItemsProcessed(int64_t(theState.iterations()) * THE_NB_FILES);
}
BENCHMARK(BM_FileListNext)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_FileMimeType(benchmark::State& theState)
{
  const std::string aCommand = "file -b --mime-type -f '" + folder().List.string() + "' > /dev/null";
  for (auto _ : theState)
  {
    const auto aStart = std::chrono::steady_clock::now();
    if (std::system(aCommand.c_str()) != 0)
    {
      theState.SkipWithError("file(1) failed");
      break;
    }
    theState.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - aStart).count());
  }
  theState.SetItemsProcessed(int64_t(theState.iterations()) * THE_NB_FILES);
}
BENCHMARK(BM_FileMimeType)->Unit(benchmark::kMillisecond)->UseManualTime();

BENCHMARK_MAIN();
