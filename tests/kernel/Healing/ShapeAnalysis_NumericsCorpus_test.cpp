// Replays the inputs of the numerics fuzz target (tests/data/corpus/numerics:
// seeds of every kind of curve and surface, and the crashers it found): each
// is refused by a constructor, or its projections, inversions and extrema
// keep their promises (a broken one aborts the run).
#include "../../fuzz/Fuzz_Geometry.hxx"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

TEST(NumericsCorpus, EveryInputIsRefusedOrAnsweredWithinItsPromises)
{
  std::vector<std::filesystem::path> aFiles;
  for (const auto& anEntry :
       std::filesystem::directory_iterator(std::filesystem::path(ZELVORA_TEST_DATA) / "corpus" / "numerics"))
    if (anEntry.is_regular_file())
      aFiles.push_back(anEntry.path());
  std::sort(aFiles.begin(), aFiles.end());
  ASSERT_GE(aFiles.size(), 20u);
  int aBuilt = 0;
  for (const std::filesystem::path& aPath : aFiles)
  {
    SCOPED_TRACE(aPath.filename().string());
    std::ifstream aStream(aPath, std::ios::binary);
    const std::vector<std::uint8_t> aData((std::istreambuf_iterator<char>(aStream)), std::istreambuf_iterator<char>());
    int aResult = -1;
    EXPECT_NO_THROW(aResult = Fuzz_Geometry::Run(aData.data(), aData.size()));
    aBuilt += aResult == 1;
  }
  // The seeds build geometry of every kind: few inputs are refused.
  EXPECT_GE(aBuilt, 20);
}
