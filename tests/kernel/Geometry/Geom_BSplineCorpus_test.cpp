// Replays the inputs of the B-spline fuzz target (tests/data/corpus/bspline:
// seeds and the crashers it found): each is refused with a construction
// error or builds geometry that evaluates and edits without fault.
#include "../../fuzz/Fuzz_BSpline.hxx"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

TEST(BSplineCorpus, EveryInputIsRefusedOrBuilt)
{
  std::vector<std::filesystem::path> aFiles;
  for (const auto& anEntry :
       std::filesystem::directory_iterator(std::filesystem::path(ZELVORA_TEST_DATA) / "corpus" / "bspline"))
    if (anEntry.is_regular_file())
      aFiles.push_back(anEntry.path());
  std::sort(aFiles.begin(), aFiles.end());
  ASSERT_GE(aFiles.size(), 10u);
  int aBuilt = 0, aRefused = 0;
  for (const std::filesystem::path& aPath : aFiles)
  {
    SCOPED_TRACE(aPath.filename().string());
    std::ifstream aStream(aPath, std::ios::binary);
    const std::vector<std::uint8_t> aData((std::istreambuf_iterator<char>(aStream)), std::istreambuf_iterator<char>());
    int aResult = -1;
    EXPECT_NO_THROW(aResult = Fuzz_BSpline::Run(aData.data(), aData.size()));
    (aResult == 1 ? aBuilt : aRefused) += 1;
  }
  // The seeds hold both kinds.
  EXPECT_GE(aBuilt, 5);
  EXPECT_GE(aRefused, 2);
}
