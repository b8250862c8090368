// Replays the inputs of the PMI document fuzz target (tests/data/corpus/pmi_document:
// seeds and what campaigns kept) with the checks the target makes: the
// importer, the controller's imports, the show command, the saved views, a
// drag, the shape builder and an XBF round trip.
#include <Fuzz_PmiDocument.hxx>

#include <gtest/gtest.h>

#include <filesystem>

TEST(PmiDocumentFuzzCorpusTest, EveryDocumentImportsShowsAndRoundTrips)
{
  const std::vector<std::filesystem::path> aFiles =
    Fuzz_Tools::CorpusFiles(std::filesystem::path(ZELVORA_TEST_DATA) / "corpus/pmi_document");
  ASSERT_GE(aFiles.size(), 10u);
  int aShown = 0;
  for (const std::filesystem::path& aPath : aFiles)
  {
    SCOPED_TRACE(aPath.string());
    const std::vector<std::uint8_t> aData = Fuzz_Tools::FileBytes(aPath);
    aShown += Fuzz_PmiDocument::Run(aData.data(), aData.size());
  }
  EXPECT_GT(aShown, 0) << "some seeds describe items that can be shown";
}
