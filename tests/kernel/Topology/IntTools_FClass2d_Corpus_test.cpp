// Replays the inputs of the classification fuzz target
// (tests/data/corpus/classify: seeds and the crashers it found): each face
// is refused at construction or classifies every point into a state, and
// every 2D intersection point lies on both elements.
#include "../../fuzz/Fuzz_Classify.hxx"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

TEST(IntTools_FClass2d_Corpus, EveryInputIsRefusedOrClassified)
{
  std::vector<std::filesystem::path> aFiles;
  for (const auto& anEntry :
       std::filesystem::directory_iterator(std::filesystem::path(ZELVORA_TEST_DATA) / "corpus" / "classify"))
    if (anEntry.is_regular_file())
      aFiles.push_back(anEntry.path());
  std::sort(aFiles.begin(), aFiles.end());
  ASSERT_GE(aFiles.size(), 10u);
  int aClassified = 0;
  for (const std::filesystem::path& aPath : aFiles)
  {
    SCOPED_TRACE(aPath.filename().string());
    std::ifstream aStream(aPath, std::ios::binary);
    const std::vector<std::uint8_t> aData((std::istreambuf_iterator<char>(aStream)), std::istreambuf_iterator<char>());
    int aResult = -1;
    EXPECT_NO_THROW(aResult = Fuzz_Classify::Run(aData.data(), aData.size()));
    aClassified += aResult == 1 ? 1 : 0;
  }
  EXPECT_GE(aClassified, 8);
}
