#include "AcisTestTools.h"

#include "../fuzz/Fuzz_Acis.hxx"

#include <AcisTop_Edge.h>

#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <vector>

using namespace AcisTest;

namespace
{
  bool readWriteRead(const std::string& theBytes)
  {
    return Fuzz_Acis::ReadWriteRead(reinterpret_cast<const std::uint8_t*>(theBytes.data()), theBytes.size(), "");
  }

  std::string header(int theVersion)
  {
    return std::to_string(theVersion) + " 0 1 0\n@1 a @1 b @1 c\n1 1e-06 1e-10\n";
  }
}

TEST(AcisData_BadInput, EveryCutOfRealFilesReadsWhatItHolds)
{
  for (const std::string& aFile : { SamplePath("prism.sat"), std::string(ZELVORA_ACIS_TEST_DATA) + "/sphere_r2018.sab" })
  {
    const std::string aBytes = ReadFile(aFile);
    ASSERT_FALSE(aBytes.empty()) << aFile;
    for (size_t aLength = 0; aLength < aBytes.size(); aLength += aBytes.size() / 97 + 1)
    {
      const std::string aCut = aBytes.substr(0, aLength);
      ASSERT_TRUE(readWriteRead(aCut)) << aFile << " cut at " << aLength;
      const quorvane::handle<AcisData_AcisModel> aModel = Read(aCut);
      // A text cut inside a record is reported; every record before it is kept.
      const bool isInsideRecord = aCut.size() > 0 && aCut.back() != '\n' && aCut.find('#', aCut.rfind('\n') + 1) == std::string::npos;
      if (aModel->Header()->IsText() && aModel->NbRecords() > 0 && isInsideRecord)
      {
        EXPECT_TRUE(aModel->IsCut()) << aFile << " cut at " << aLength;
      }
    }
  }
}

TEST(AcisData_BadInput, HostileFieldsFailTheirRecordOnly)
{
  const struct
  {
    const char* Name;
    std::string Bytes;
    int Records;
    bool IsFirstValid;
  } THE_ROWS[] = {
    { "not a number", header(700) + "body $-1 -1 $-1 nan $-1 $-1 #\nlump $-1 -1 $-1 $-1 $-1 $0 #\n", 2, false },
    { "huge string count", header(700) + "edge $-1 -1 $-1 $-1 0 $-1 1 $-1 $-1 forward @2000000000 unknown #\nlump $-1 -1 $-1 $-1 $-1 $-1 #\n", 2, true },
    { "huge pattern list", header(700) + "body $-1 -1 $5 2147483647 0 F $1 #\nlump $-1 -1 $-1 $-1 $-1 $0 #\n", 2, false },
    { "pointers at the limits", header(700) + "body $-1 -1 $-1 $2147483647 $-1 $-1 #\nlump $-1 -1 $-1 $-1 $-1 $-2147483648 #\n", 2, false },
    { "braces nested deep", header(700) + "spline-surface $-1 -1 $-1 " + std::string(100000, '{') + " #\nlump $-1 -1 $-1 $-1 $-1 $-1 #\n", 2, true },
    { "explicit numbers at the limit", header(700) + "-2147483647 body $-1 -1 $-1 $-1 $-1 $-1 #\n-2147483646 lump $-1 -1 $-1 $-1 $-1 $-1 #\n", 2, true },
    { "binary huge long string", Sab::Header(21800, 0).Ident("body").Tag(18).Raw32(2147483647).Bytes + "abc", 1, false },
    { "binary wrong tags", Sab::Header(21800, 0).Ident("body").Real(1.0).Int(2).Ptr(3).End().Ident("lump").Ptr(-1).End().Bytes, 2, false },
    { "binary unknown tag", Sab::Header(21800, 0).Ident("body").Tag(99).Int(1).End().Bytes, 0, false },
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    EXPECT_TRUE(readWriteRead(aRow.Bytes));
    const quorvane::handle<AcisData_AcisModel> aModel = Read(aRow.Bytes);
    ASSERT_EQ(aRow.Records, aModel->NbRecords());
    if (aRow.Records > 0)
    {
      EXPECT_EQ(aRow.IsFirstValid, aModel->GetRecord(1)->IsValid());
    }
  }
}

TEST(AcisData_BadInput, DamagedRecordsWriteBackAsTheyWereRead)
{
  const std::string aSatEdge = "edge $-1 -1 $-1 $-1 0 $-1 1 $-1 $-1 forward";
  const auto aSabEdge = [](const std::string& theConvexity) {
    return Sab::Header(21800, 0).Ident("edge").Ptr(-1).Int(-1).Ptr(-1).Ptr(-1).Real(0).Ptr(-1).Real(1).Ptr(-1).Ptr(-1).Tag(11).Str(theConvexity).End().Bytes;
  };
  const struct
  {
    const char* Name;
    std::string Bytes;
    int Index;           //!< a record of the first reading
    const char* Keyword; //!< its keyword
    bool IsValid;        //!< its valid mark
  } THE_ROWS[] = {
    // Roots go first when written; the records keep their links.
    { "root after others", header(700) + "lump $-1 -1 $-1 $-1 $-1 $1 #\nbody $-1 -1 $-1 $0 $-1 $-1 #\n", 2, "body", true },
    // Keywords that one of the forms cannot hold as they are.
    { "empty keyword part", header(700) + "-attrib $-1 -1 $-1 $-1 $-1 #\n", 1, "_-", false },
    { "shared-text mark", header(700) + "c%edge $-1 #\n", 1, "c_edge", false },
    { "binary blank", Sab::Header(21800, 0).Ident("loo p").Ptr(-1).End().Bytes, 1, "loo_p", false },
    { "binary hash", Sab::Header(21800, 0).Ident("asmhead#r").Ptr(-1).End().Bytes, 1, "asmhead_r", false },
    { "binary leading dash", Sab::Header(21800, 0).Ident("-ace").Ptr(-1).End().Bytes, 1, "_-ace", false },
    { "binary control bytes", Sab::Header(21800, 0).Part("ab\x01").Ident("cd").Ptr(-1).End().Bytes, 1, "ab_-cd", false },
    { "binary no keyword", Sab::Header(21800, 0).Ptr(-1).End().Bytes, 1, "_", false },
    // Strings at the end of a record, and strings that hold a record's end.
    { "string ending in a blank", aSabEdge("unkref "), 1, "edge", true },
    { "empty string", aSabEdge(""), 1, "edge", true },
    { "empty kept string", Sab::Header(21800, 0).Ident("thing").Str("").End().Bytes, 1, "thing", true },
    { "string too long for its record", header(700) + aSatEdge + " @7 unkref #\n", 1, "edge", true },
    { "string holding a terminator", Sab::Header(21800, 0).Ident("thing").Str("a #\nb").End().Ident("body").Ptr(-1).Int(-1).Ptr(-1).Ptr(-1).Ptr(-1).Ptr(-1).End().Bytes, 2, "body", true },
    { "string holding the end marker", header(700) + "thing @16 End-of-ACIS-data #\n" + "body $-1 -1 $-1 $-1 $-1 $-1 #\n", 2, "body", true },
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    EXPECT_TRUE(readWriteRead(aRow.Bytes));
    EXPECT_EQ("", UnstableWrites(aRow.Bytes));
    const quorvane::handle<AcisData_AcisModel> aModel = Read(aRow.Bytes);
    ASSERT_GE(aModel->NbRecords(), aRow.Index);
    EXPECT_EQ(aRow.Keyword, Keyword(aModel, aRow.Index));
    EXPECT_EQ(aRow.IsValid, aModel->GetRecord(aRow.Index)->IsValid());
  }

  // The edge's strings come back whole, also through the text form.
  for (const char* aConvexity : { "unkref ", "" })
  {
    const quorvane::handle<AcisData_AcisModel> aBack = Read(Write(Read(aSabEdge(aConvexity)), true, 21800));
    const quorvane::handle<AcisTop_Edge> anEdge = quorvane::handle<AcisTop_Edge>::DownCast(aBack->GetRecord(1));
    ASSERT_FALSE(anEdge.IsNull());
    EXPECT_STREQ(aConvexity, anEdge->Convexity().ToCString());
  }
}

TEST(AcisData_BadInput, HeadersOfNoVersionReadNothing)
{
  // A header-only file shorter than the binary magic is still a header.
  EXPECT_EQ(106, Read("106 0 1 0\n")->Version());
  for (const char* aText : { "0 0 262144 0\n", "-5 1 1 0\n@1 a @1 b @1 c\n1 1e-06 1e-10\nbody $-1 $-1 $-1 $-1 #\n", "100000 1 1 0\n" })
  {
    SCOPED_TRACE(aText);
    const quorvane::handle<AcisData_AcisModel> aModel = Read(aText);
    EXPECT_EQ(0, aModel->NbRecords());
    EXPECT_EQ(700, aModel->Version());
  }
  // A binary header text with a line break stands on one line of text.
  Sab aSab;
  aSab.Bytes = "ACIS BinaryFile";
  aSab.Raw32(21800).Raw32(1).Raw32(1).Raw32(0).Str("Open Design A\nlliance").Str("ACIS").Str("Thu Jan  1 00:00:00 1970");
  aSab.Real(1.0).Real(1e-6).Real(1e-10).Ident("body").Ptr(-1).Int(-1).Ptr(-1).Ptr(-1).Ptr(-1).Ptr(-1).End();
  EXPECT_TRUE(readWriteRead(aSab.Bytes));
  EXPECT_EQ("", UnstableWrites(aSab.Bytes));
  const quorvane::handle<AcisData_AcisModel> aBack = Read(Write(Read(aSab.Bytes), true, 21800));
  EXPECT_STREQ("Open Design A lliance", aBack->Header()->ProductId().ToCString());
  EXPECT_EQ(1, aBack->NbRecords());
}

TEST(AcisData_BadInput, DamagedSeedsWriteBackAsTheyWereRead)
{
  // Random damage (fixed seed) to the fuzz seeds: every damaged file reads,
  // writes and reads back the same records, and writes the same bytes again.
  std::vector<std::string> aSeeds;
  for (const char* aName : { "acis_sat/torus.sat", "acis_sat/cube.sat", "acis_sab/sphere.sab", "acis_sab/cube.sab" })
    aSeeds.push_back(ReadFile(std::string(ZELVORA_TEST_DATA) + "/corpus/" + aName));
  const std::string THE_PIECES[] = { "$-1 ", "{ ", "} ", "#\n", "@5 ", "\t", "\n", "-", "%", "\x07", "\x0d", "\x0e", "\x11", "\x12" };
  std::mt19937 aRandom(20);
  for (int aRun = 0; aRun < 1500; ++aRun)
  {
    std::string aBytes = aSeeds[aRandom() % aSeeds.size()];
    ASSERT_FALSE(aBytes.empty());
    for (int aChange = 1 + aRandom() % 3; aChange > 0; --aChange)
    {
      const size_t aPos = aRandom() % aBytes.size();
      switch (aRandom() % 4)
      {
        case 0: aBytes[aPos] = static_cast<char>(aRandom()); break;
        case 1: aBytes.erase(aPos, 1 + aRandom() % 8); break;
        case 2: aBytes.insert(aPos, THE_PIECES[aRandom() % std::size(THE_PIECES)]); break;
        default: aBytes.insert(aPos, aBytes.substr(aRandom() % aBytes.size(), 1 + aRandom() % 40)); break;
      }
    }
    ASSERT_TRUE(readWriteRead(aBytes)) << "run " << aRun;
    ASSERT_EQ("", UnstableWrites(aBytes)) << "run " << aRun;
  }
}
