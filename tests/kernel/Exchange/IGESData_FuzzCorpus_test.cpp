// Replays the inputs of the IGES fuzz target (tests/data/corpus/iges: the
// small fixtures, broken variants and the crashers it found): each is refused
// with a fail or read, written and read back with the same entries.
#include "../../fuzz/Fuzz_Iges.hxx"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

TEST(IGESData_FuzzCorpus, EveryInputIsRefusedOrReadBackAlike)
{
  std::vector<std::filesystem::path> aFiles;
  for (const auto& anEntry : std::filesystem::directory_iterator(std::filesystem::path(ZELVORA_TEST_DATA) / "corpus" / "iges"))
    if (anEntry.is_regular_file())
      aFiles.push_back(anEntry.path());
  std::sort(aFiles.begin(), aFiles.end());
  ASSERT_GE(aFiles.size(), 10u);
  int aRead = 0;
  for (const std::filesystem::path& aPath : aFiles)
  {
    SCOPED_TRACE(aPath.filename().string());
    std::ifstream aStream(aPath, std::ios::binary);
    const std::vector<std::uint8_t> aData((std::istreambuf_iterator<char>(aStream)), std::istreambuf_iterator<char>());
    aRead += Fuzz_Iges::Run(aData.data(), aData.size());
  }
  // the sound seeds and the files with entity faults at least
  EXPECT_GE(aRead, 6);
}
