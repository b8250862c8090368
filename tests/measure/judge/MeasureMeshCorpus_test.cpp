// Replays the inputs of the measurement fuzz target (tests/data/corpus/measure_mesh:
// seeds and the crashers it found): every measurement ends, what is done is
// finite, and the distance between the two meshes agrees with CGAL's.
#define ZELVORA_HAVE_CGAL
#include "../../fuzz/Fuzz_MeasureMesh.hxx"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

TEST(MeasureMeshCorpusTest, EveryInputIsMeasuredOrRefused)
{
  std::vector<std::filesystem::path> aFiles;
  for (const auto& anEntry :
       std::filesystem::directory_iterator(std::filesystem::path(ZELVORA_TEST_DATA) / "corpus" / "measure_mesh"))
    if (anEntry.is_regular_file())
      aFiles.push_back(anEntry.path());
  std::sort(aFiles.begin(), aFiles.end());
  ASSERT_GE(aFiles.size(), 10u);
  int aMeasured = 0;
  for (const std::filesystem::path& aPath : aFiles)
  {
    SCOPED_TRACE(aPath.filename().string());
    std::ifstream aStream(aPath, std::ios::binary);
    const std::vector<std::uint8_t> aData((std::istreambuf_iterator<char>(aStream)), std::istreambuf_iterator<char>());
    aMeasured += Fuzz_MeasureMesh::Run(aData.data(), aData.size());
  }
  EXPECT_GE(aMeasured, 5);
}
