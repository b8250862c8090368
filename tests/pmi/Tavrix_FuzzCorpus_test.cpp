// Replays the inputs of the PMI fuzz targets (tests/data/corpus/pmi_text,
// pmi_layout and pmi_objects: seeds and the crashers they found) with the
// checks the targets make.
#include "Fuzz_Pmi.hxx"
#include "Fuzz_PmiObjects.hxx"
#include "../ImportExport/ImportExportTestTools.h"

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

TEST(Tavrix_FuzzCorpus, EveryTextIsSplitMeasuredAndBuilt)
{
  const std::vector<std::filesystem::path> aFiles = filesOf("corpus/pmi_text");
  ASSERT_GE(aFiles.size(), 5u);
  int aNbLaidOut = 0;
  for (const std::filesystem::path& aPath : aFiles)
  {
    SCOPED_TRACE(aPath.string());
    const std::vector<std::uint8_t> aData = Fuzz_Tools::FileBytes(aPath);
    aNbLaidOut += Fuzz_Pmi::RunText(aData.data(), aData.size());
  }
  // every seed but the empty lines holds text to lay out
  EXPECT_GE(aNbLaidOut, int(aFiles.size()) - 1);
}

TEST(Tavrix_FuzzCorpus, EveryLayoutIsValidOrDrawsNothing)
{
  const std::vector<std::filesystem::path> aFiles = filesOf("corpus/pmi_layout");
  ASSERT_GE(aFiles.size(), 6u);
  int aNbValid = 0;
  for (const std::filesystem::path& aPath : aFiles)
  {
    SCOPED_TRACE(aPath.string());
    const std::vector<std::uint8_t> aData = Fuzz_Tools::FileBytes(aPath);
    aNbValid += Fuzz_Pmi::RunLayout(aData.data(), aData.size());
  }
  // the plain seeds of each kind and mode lay out
  EXPECT_GE(aNbValid, 6);
}

TEST(Tavrix_FuzzCorpus, EveryObjectIsComputedOrBuiltWithoutFault)
{
  const std::vector<std::filesystem::path> aFiles = filesOf("corpus/pmi_objects");
  ASSERT_GE(aFiles.size(), 18u);
  int aNbValid = 0;
  for (const std::filesystem::path& aPath : aFiles)
  {
    SCOPED_TRACE(aPath.string());
    const std::vector<std::uint8_t> aData = Fuzz_Tools::FileBytes(aPath);
    IETest::MessageRecorder aRecorder; // the hostile seeds' messages stay out of the log
    aNbValid += Fuzz_PmiObjects::Run(aData.data(), aData.size());
  }
  // the plain seeds of each kind, in the view and as shapes, make valid objects
  EXPECT_GE(aNbValid, 18);
}

TEST(Tavrix_FuzzCorpus, OpenLeaderToAFarLabelBuildsValidOrNothing)
{
  // Found by mutating the layout seeds: a leader in shape mode with no
  // terminator and no reference segment, from a label plane placed at
  // -7.1e44 in X to an attachment point at (2, 0, 0). It built an edge the
  // checker refuses; replayed through the target's own body, which aborts
  // on an invalid shape. Now the label says it lies too far out and builds nothing.
  const std::vector<std::uint8_t> aData = {0x0b, 0xee, 0x02, 0x89, 0x01, 0x40, 0x40, 0x00, 0xc9, 0x40,
    0x00, 0xa7, 0x40, 0x00, 0x40, 0x00, 0x40, 0x32, 0x40, 0x01,
    0x00, 0x40, 0x00, 0x40, 0x00, 0x40, 0x00, 0x40, 0x01, 0x40,
    0x00, 0x40, 0x00, 0x01, 0x00, 0x40, 0x00, 0x00, 0x00, 0x00};
  IETest::MessageRecorder aRecorder;
  Fuzz_Pmi::RunLayout(aData.data(), aData.size());
  EXPECT_EQ(aRecorder.Count("the label lies too far out to be built as a shape", Message_Fail), 1);
}

TEST(Tavrix_FuzzCorpus, LeaderUnderACollapsedFarLabelDrawsNothing)
{
  // Found by mutating the layout seeds: a leader under a label placed at
  // -7.1e44 in X, where the height of its frame is lost in the rounding
  // of the corners, so that the frame has no up direction. Asking it for
  // attachment points threw out of the leader's constructor. Now the
  // leader has no label point to start from: invalid, nothing built.
  const std::vector<std::uint8_t> aData = {
    0x0b, 0xee, 0x02, 0x89, 0x01, 0x40, 0x40, 0x00, 0xc9, 0x40, 0x00, 0xa7, 0x40, 0x40, 0x00, 0x00,
    0x40, 0x32, 0x40, 0x40, 0x01, 0x00, 0x40, 0x00, 0x40, 0x00, 0x40, 0x00, 0x40, 0x89, 0x01, 0x40,
    0x40, 0x00, 0xc9, 0x40, 0x00, 0xa7, 0x3d, 0x40, 0x00, 0x40, 0x00, 0x00, 0x40};
  EXPECT_EQ(Fuzz_Pmi::RunLayout(aData.data(), aData.size()), 0);
}
