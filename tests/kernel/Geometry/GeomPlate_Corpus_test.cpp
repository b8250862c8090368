// Replays the inputs of the lofts' and plates' fuzz target
// (tests/data/corpus/kernel_plates: seeds and what it found): each is refused
// as not done or builds a surface, without an exception.
#include "../../fuzz/Fuzz_Plates.hxx"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

TEST(GeomPlateCorpus, EveryInputIsRefusedOrBuilt)
{
  std::vector<std::filesystem::path> aFiles;
  for (const auto& anEntry :
       std::filesystem::directory_iterator(std::filesystem::path(ZELVORA_TEST_DATA) / "corpus" / "kernel_plates"))
    if (anEntry.is_regular_file())
      aFiles.push_back(anEntry.path());
  std::sort(aFiles.begin(), aFiles.end());
  ASSERT_GE(aFiles.size(), 13u);
  int aBuilt = 0, aRefused = 0;
  for (const std::filesystem::path& aPath : aFiles)
  {
    SCOPED_TRACE(aPath.filename().string());
    std::ifstream aStream(aPath, std::ios::binary);
    const std::vector<std::uint8_t> aData((std::istreambuf_iterator<char>(aStream)), std::istreambuf_iterator<char>());
    int aResult = -1;
    EXPECT_NO_THROW(aResult = Fuzz_Plates::Run(aData.data(), aData.size()));
    (aResult == 1 ? aBuilt : aRefused) += 1;
    // The seeds say by their names which they are.
    const std::string aName = aPath.filename().string();
    if (aName == "loft_cylinder.bin" || aName == "loft_cone.bin" || aName == "plate_sphere_octant.bin"
        || aName == "plate_circle_quarters.bin" || aName == "plate_points.bin")
      EXPECT_EQ(1, aResult);
    if (aName == "loft_section_of_no_length.bin" || aName == "loft_nan_tolerance.bin"
        || aName == "loft_degree_over_cap.bin" || aName == "loft_line_asks_for_more.bin"
        || aName == "plate_order_two.bin" || aName == "plate_nan_point.bin" || aName == "plate_points_on_a_line.bin")
      EXPECT_EQ(0, aResult);
  }
  EXPECT_GE(aBuilt, 5);
  EXPECT_GE(aRefused, 7);
}
