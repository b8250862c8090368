// Replays the inputs of the font fuzz targets (tests/data/corpus/font and
// text_format: seeds and the crashers they found), with the checks the
// targets make; hostile font files of the font tests go through as well.
#include "../../fuzz/Fuzz_Font.hxx"
#include "../../fuzz/Fuzz_Tools.hxx"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace
{
  std::vector<std::filesystem::path> filesOf(const char* theFolder)
  {
    return Fuzz_Tools::CorpusFiles(std::filesystem::path(ZELVORA_TEST_DATA) / theFolder);
  }
}

TEST(FontCorpus, EveryFontLoadsWithinItsPromisesOrIsRefused)
{
  std::vector<std::filesystem::path> aFiles = filesOf("corpus/font");
  ASSERT_GE(aFiles.size(), 3u);
  const std::vector<std::filesystem::path> aHostile = filesOf("fonts/hostile");
  aFiles.insert(aFiles.end(), aHostile.begin(), aHostile.end());
  int aNbLoaded = 0;
  for (const std::filesystem::path& aPath : aFiles)
  {
    SCOPED_TRACE(aPath.string());
    const std::vector<std::uint8_t> aData = Fuzz_Tools::FileBytes(aPath);
    aNbLoaded += Fuzz_Font::RunFont(aData.data(), aData.size());
  }
  // the seeds of our own are fonts; the hostile files are not
  EXPECT_GE(aNbLoaded, 3);
  for (const std::filesystem::path& aPath : aHostile)
  {
    const std::vector<std::uint8_t> aData = Fuzz_Tools::FileBytes(aPath);
    EXPECT_EQ(0, Fuzz_Font::RunFont(aData.data(), aData.size())) << aPath.string();
  }
}

TEST(FontCorpus, EveryTextIsLaidOutWithinItsBox)
{
  const std::vector<std::filesystem::path> aFiles = filesOf("corpus/text_format");
  ASSERT_GE(aFiles.size(), 5u);
  int aNbLaidOut = 0;
  for (const std::filesystem::path& aPath : aFiles)
  {
    SCOPED_TRACE(aPath.string());
    const std::vector<std::uint8_t> aData = Fuzz_Tools::FileBytes(aPath);
    aNbLaidOut += Fuzz_Font::RunTextFormat(aData.data(), aData.size());
  }
  EXPECT_GE(aNbLaidOut, 5);
}

// Glyph faces of installed fonts at the seeds' sizes, aspects and widths.
TEST(FontCorpus, GlyphFacesKeepTheirPromises)
{
  const std::vector<std::filesystem::path> aFiles = filesOf("corpus/brepfont");
  ASSERT_GE(aFiles.size(), 3u);
  int aNbLoaded = 0;
  for (const std::filesystem::path& aPath : aFiles)
  {
    SCOPED_TRACE(aPath.filename().string());
    const std::vector<std::uint8_t> aBytes = Fuzz_Tools::FileBytes(aPath);
    aNbLoaded += Fuzz_Font::RunBRepFont(aBytes.data(), aBytes.size());
  }
  // The seeds of a refused size load nothing; the others load.
  EXPECT_GE(aNbLoaded, 3);
}
