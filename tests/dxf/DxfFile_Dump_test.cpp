#include "DxfTestTools.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
  //! Output of the record layer's command-line tool dumping theFixture at theLevel.
  std::string dumpOf(const std::string& theFixture, const int theLevel)
  {
    std::string anOutput;
    const int aStatus = DxfTest::Run(std::string("\"") + ZELVORA_DXF_ROUNDTRIP + "\" --dump " + std::to_string(theLevel) + " \""
                                       + theFixture + "\"",
                                     anOutput);
    return aStatus == 0 ? anOutput : anOutput + "\n(exit status " + std::to_string(aStatus) + ")";
  }

  std::string dumpFolder() { return std::string(ZELVORA_TEST_DATA) + "/dxf/dump/"; }
}

//! One small drawing per record family, dumped at the work library's five
//! levels (0: type, 1: label, 2 to 4: the record at dump levels 0 to 2). The
//! expected listings were written from the records' field tables and dump
//! rules: field order and labels, quoted texts, sequences summarised or
//! expanded, base parts shown from dump level 1, handles from dump level 2.
class DxfFile_Dump : public testing::TestWithParam<const char*>
{
};

TEST_P(DxfFile_Dump, ListingsAtEveryLevel)
{
  const std::string aBase = dumpFolder() + GetParam();
  for (int aLevel = 0; aLevel <= 4; ++aLevel)
  {
    const std::string anExpected = DxfTest::ReadFile(aBase + "." + std::to_string(aLevel) + ".txt");
    ASSERT_FALSE(anExpected.empty()) << aBase << " level " << aLevel;
    EXPECT_EQ(anExpected, dumpOf(aBase + ".dxf", aLevel)) << GetParam() << " at level " << aLevel;
  }
}

INSTANTIATE_TEST_SUITE_P(Families, DxfFile_Dump,
                         testing::Values("curves", "polylines", "hatch", "text", "blocks", "tables", "objects"),
                         [](const testing::TestParamInfo<const char*>& theInfo) { return std::string(theInfo.param); });
