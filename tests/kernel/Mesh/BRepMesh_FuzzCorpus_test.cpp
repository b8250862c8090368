// Replays the inputs of the meshing fuzz target (tests/data/corpus/brep_mesh:
// the B-Rep fixtures, broken variants and the crashers it found): each is
// refused by the reader or meshed into sound triangulations, face failures
// allowed.
#include "../../fuzz/Fuzz_BRepMesh.hxx"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

TEST(BRepMesh_FuzzCorpus, EveryInputIsRefusedOrMeshedSoundly)
{
  std::vector<std::filesystem::path> aFiles;
  for (const auto& anEntry :
       std::filesystem::directory_iterator(std::filesystem::path(ZELVORA_TEST_DATA) / "corpus" / "brep_mesh"))
    if (anEntry.is_regular_file())
      aFiles.push_back(anEntry.path());
  std::sort(aFiles.begin(), aFiles.end());
  ASSERT_GE(aFiles.size(), 9u);
  int aMeshed = 0;
  for (const std::filesystem::path& aPath : aFiles)
  {
    SCOPED_TRACE(aPath.filename().string());
    std::ifstream aStream(aPath, std::ios::binary);
    const std::vector<std::uint8_t> aData((std::istreambuf_iterator<char>(aStream)), std::istreambuf_iterator<char>());
    int aResult = -1;
    EXPECT_NO_THROW(aResult = Fuzz_BRepMesh::Run(aData.data(), aData.size()));
    aMeshed += aResult == 1 ? 1 : 0;
  }
  // the fixtures at least
  EXPECT_GE(aMeshed, 9);
}
