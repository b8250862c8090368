#include "AcisTestTools.h"

#include "../fuzz/Fuzz_Acis.hxx"

#include <gtest/gtest.h>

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
