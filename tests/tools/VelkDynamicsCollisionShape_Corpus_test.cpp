// Replays the meshes of tests/data/corpus/collision_shape (seeds of bad
// meshes and the crashers the fuzz target fuzz_collision_shape found): the
// shapes build or report false together, and a hull dropped onto the static
// mesh keeps a finite placement.
#include "../fuzz/Fuzz_CollisionShape.hxx"
#include "../ImportExport/ImportExportTestTools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

TEST(VelkDynamicsCollisionShapeCorpus, BadMeshesBuildOrReportFalseAndStepFinitely)
{
  std::vector<std::filesystem::path> aFiles;
  for (const auto& anEntry :
       std::filesystem::directory_iterator(std::filesystem::path(ZELVORA_TEST_DATA) / "corpus" / "collision_shape"))
    aFiles.push_back(anEntry.path());
  std::sort(aFiles.begin(), aFiles.end());
  ASSERT_GE(aFiles.size(), 8u);
  IETest::MessageRecorder aMessages; // the warnings about bad triangles
  for (const std::filesystem::path& aPath : aFiles)
  {
    std::ifstream aFile(aPath, std::ios::binary);
    const std::vector<std::uint8_t> aBytes((std::istreambuf_iterator<char>(aFile)), std::istreambuf_iterator<char>());
    const char* aFault = Fuzz_CollisionShape::Run(aBytes.data(), aBytes.size());
    EXPECT_EQ(aFault, nullptr) << aPath.filename() << ": " << (aFault != nullptr ? aFault : "");
  }
}
