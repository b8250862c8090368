// Format detection: the cost per file of telling the format by content (one
// open and a 2048-byte read) and by extension (string work only), over files
// of every sign written to a temporary folder.
#include <Tools.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{
  struct Fixture
  {
    std::filesystem::path Folder = std::filesystem::temp_directory_path() / "zelvora_bench_detect";
    std::vector<std::string> Paths;

    Fixture()
    {
      std::filesystem::create_directories(Folder);
      const std::pair<const char*, std::string> aFiles[] = {
        { "a.step", "ISO-10303-21;\nHEADER;\nFILE_SCHEMA(('AP214'));\n" },
        { "a.ply", "ply\nformat ascii 1.0\n" },
        { "a.stl", std::string(80, '\0') + std::string(4, '\1') },
        { "a.obj", std::string(4096, 'v') },
        { "a.igs", std::string(72, ' ') + "S      1\n" },
        { "a.bin", std::string(4096, '\xff') },
        { "a.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<document format=\"XmlXCAF\">" },
      };
      for (const auto& aFile : aFiles)
      {
        const std::filesystem::path aPath = Folder / aFile.first;
        std::ofstream(aPath, std::ios::binary) << aFile.second;
        Paths.push_back(aPath.string());
      }
    }
    ~Fixture() { std::filesystem::remove_all(Folder); }
  };

  Fixture& fixture()
  {
    static Fixture THE_FIXTURE;
    return THE_FIXTURE;
  }
}

static void BM_FormatFromFileContent(benchmark::State& theState)
{
  const std::vector<std::string>& aPaths = fixture().Paths;
  for (auto _ : theState)
  {
    for (const std::string& aPath : aPaths)
      benchmark::DoNotOptimize(Tools::FormatFromFileContent(aPath.c_str()));
  }
  theState.SetItemsProcessed(int64_t(theState.iterations()) * int64_t(aPaths.size()));
}
BENCHMARK(BM_FormatFromFileContent);

static void BM_FormatFromFileExtension(benchmark::State& theState)
{
  const std::vector<std::string>& aPaths = fixture().Paths;
  for (auto _ : theState)
  {
    for (const std::string& aPath : aPaths)
      benchmark::DoNotOptimize(Tools::FormatFromFileExtension(aPath.c_str()));
  }
  theState.SetItemsProcessed(int64_t(theState.iterations()) * int64_t(aPaths.size()));
}
BENCHMARK(BM_FormatFromFileExtension);

BENCHMARK_MAIN();
