#include "XtTestTools.h"

#include <XtData.h>
#include <XtData_Field.h>
#include <XtData_Header.h>
#include <XtData_Model.h>
#include <XtData_Reader.h>
#include <XtData_Writer.h>
#include <XtAttributes_CharValues.h>
#include <XtFile_Schema.h>
#include <XtGeom_Circle.h>
#include <XtGeom_GeometricOwner.h>
#include <XtGeom_Line.h>
#include <XtTopoDS_Fin.h>
#include <XtTopoDS_Loop.h>

#include <Interface_EntityIterator.hxx>
#include <Standard_OutOfRange.hxx>

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

namespace
{

}

//! Header fronts and what they give.
struct HeaderCase
{
  const char* Name;
  std::string Bytes;
  bool IsRead;
  int Format;
  int Schema;
  int Base;
};

class XtData_HeaderCases : public testing::TestWithParam<HeaderCase>
{
};

TEST_P(XtData_HeaderCases, Front)
{
  std::istringstream aStream(GetParam().Bytes);
  XtData_Header aHeader;
  ASSERT_EQ(GetParam().IsRead, aHeader.Read(aStream));
  if (GetParam().IsRead)
  {
    EXPECT_EQ(GetParam().Format, aHeader.Format());
    EXPECT_EQ(GetParam().Schema, aHeader.SchemaNumber());
    EXPECT_EQ(GetParam().Base, aHeader.BaseSchemaNumber());
  }
}

namespace
{
  std::string bigEndianPS()
  {
    std::string aBytes("PS\0\0", 4);
    const std::string aRecord = "V";
    aBytes += std::string("\0\x05", 2) + "ABCDE";
    const std::string aKey = "SCH_1300000_13006";
    aBytes += std::string("\0\0\0", 3) + static_cast<char>(aKey.size()) + aKey + std::string("\0\0\0\0", 4);
    return aBytes;
  }

  std::string littleEndianPS()
  {
    std::string aBytes("PS\0\1\0\0\0", 7);
    aBytes += std::string("\x05\0", 2) + "ABCDE";
    const std::string aKey = "SCH_1300000_13006";
    aBytes += std::string(1, static_cast<char>(aKey.size())) + std::string("\0\0\0", 3) + aKey + std::string("\0\0\0\0", 4);
    return aBytes;
  }
}

INSTANTIATE_TEST_SUITE_P(
  Fronts, XtData_HeaderCases,
  testing::Values(
    HeaderCase{"BareText", XtTest::Front("SCH_1300000_13006"), true, 0, 13006, 13006},
    HeaderCase{"ThreePartKey", XtTest::Front("SCH_2401231_20000_13006", "189 "), true, 0, 20000, 13006},
    HeaderCase{"OldVersionIs1001", XtTest::Front("SCH_150_9008"), true, 0, 1001, 1001},
    HeaderCase{"BigEndianPS", bigEndianPS(), true, 1, 13006, 13006},
    HeaderCase{"LittleEndianPSDetected", littleEndianPS(), true, 3, 13006, 13006},
    HeaderCase{"NoPart1StillReads", "**no parts here\n**END_OF_HEADER***\n" + XtTest::Front("SCH_1300000_13006"), true, 0, 13006, 13006},
    HeaderCase{"NoEndOfHeader", "**PART1;FORMAT=text;**PART3;\nT", false, 0, 0, 0},
    HeaderCase{"WrongPMark", std::string("PX\0\0", 4), false, 0, 0, 0},
    HeaderCase{"PMarkBadOrder", std::string("PS\0\x07", 4), false, 0, 0, 0},
    HeaderCase{"VersionRecordTooLong", "T1024 " + std::string(1024, 'x'), false, 0, 0, 0},
    HeaderCase{"KeyNotANumber", XtTest::Front("SCH_13x_13006"), false, 0, 0, 0},
    HeaderCase{"Truncated", XtTest::Front("SCH_1300000_13006").substr(0, 30), false, 0, 0, 0},
    HeaderCase{"Empty", "", false, 0, 0, 0}),
  [](const testing::TestParamInfo<HeaderCase>& theInfo) { return std::string(theInfo.param.Name); });

TEST(XtData_Header, UnsplittableKeyAndLeadingEqualRaiseOutOfRange)
{
  XtData_Header aHeader;
  std::istringstream aNoSplit(XtTest::Front("SCH_1300000"));
  EXPECT_THROW(aHeader.Read(aNoSplit), Standard_OutOfRange);
  std::istringstream anEqual("**PART1;=value;**PART3;\n**END_OF_HEADER**\n" + XtTest::Front("SCH_1300000_13006"));
  EXPECT_THROW(aHeader.Read(anEqual), Standard_OutOfRange);
}

TEST(XtData_Header, KeysMatchAsSubstrings)
{
  XtData_Header aHeader;
  std::istringstream aStream("**PART1;\nMC_MODEL=m;\nFORMAT=binary;\nUSFLD_SIZE=2;\n**PART3;\n**END_OF_HEADER**\n" + XtTest::Front("SCH_1300000_13006"));
  ASSERT_TRUE(aHeader.Read(aStream));
  EXPECT_STREQ("m", aHeader.MachineModel().ToCString());
  EXPECT_TRUE(aHeader.MachineMake().IsEmpty());
  EXPECT_EQ(0, aHeader.Format()); // the mark decides
  EXPECT_EQ(0, aHeader.UserFieldSize()); // the front's value follows the key
}

//! Text values and what the reader makes of them.
struct ValueCase
{
  const char* Name;
  const char* Text;
  int First;
  int Second;
};

class XtData_ReaderIntegers : public testing::TestWithParam<ValueCase>
{
};

TEST_P(XtData_ReaderIntegers, TwoIntegers)
{
  std::istringstream aStream(GetParam().Text);
  XtData_Reader aReader(aStream, 0);
  int aFirst = 0;
  int aSecond = 0;
  ASSERT_TRUE(aReader.Read(aFirst, 4));
  EXPECT_EQ(GetParam().First, aFirst);
  ASSERT_TRUE(aReader.Read(aSecond, 4));
  EXPECT_EQ(GetParam().Second, aSecond);
}

INSTANTIATE_TEST_SUITE_P(Tokens, XtData_ReaderIntegers,
                         testing::Values(ValueCase{"NullNeedsNoBlank", "?5 ", XtData::NullInteger, 5},
                                         ValueCase{"SplitOverLines", "12\n34 7 ", 1234, 7},
                                         ValueCase{"LeadingDigits", "12abc 3 ", 12, 3}),
                         [](const testing::TestParamInfo<ValueCase>& theInfo) { return std::string(theInfo.param.Name); });

TEST(XtData_Reader, TokensOverTheLimitFail)
{
  std::istringstream aLong(std::string(254, '7') + " ");
  XtData_Reader aReader(aLong, 0);
  int aValue = 0;
  EXPECT_TRUE(aReader.Read(aValue, 4));
  std::istringstream aTooLong(std::string(255, '7') + " ");
  XtData_Reader aReader2(aTooLong, 0);
  EXPECT_FALSE(aReader2.Read(aValue, 4));
}

// The reader parses a value where it lies in its 64 KiB block and gathers
// one that the block's end cuts: both must give the same values.
TEST(XtData_Reader, ValuesCutByTheBlockEnd)
{
  constexpr std::size_t THE_BLOCK = std::size_t(1) << 16;
  for (std::size_t aShift = 1; aShift <= 12; ++aShift)
  {
    std::istringstream aText(std::string(THE_BLOCK - aShift, ' ') + "-12.5e3 123456 - +7 ?");
    XtData_Reader aTextReader(aText, 0);
    double aReal = 0.0;
    double aDash = 1.0;
    int anInteger = 0;
    int aSigned = 0;
    int aNull = 0;
    ASSERT_TRUE(aTextReader.Read(aReal)) << aShift;
    EXPECT_EQ(-12500.0, aReal) << aShift;
    ASSERT_TRUE(aTextReader.Read(anInteger, 4)) << aShift;
    EXPECT_EQ(123456, anInteger) << aShift;
    ASSERT_TRUE(aTextReader.Read(aDash)) << aShift;
    EXPECT_EQ(0.0, aDash) << aShift;
    ASSERT_TRUE(aTextReader.Read(aSigned, 4)) << aShift;
    EXPECT_EQ(7, aSigned) << aShift;
    ASSERT_TRUE(aTextReader.Read(aNull, 4)) << aShift;
    EXPECT_EQ(XtData::NullInteger, aNull) << aShift;
    EXPECT_FALSE(aTextReader.Read(aNull, 4)) << aShift;

    // 1.5 as a big-endian double, -2 in four bytes, index 65534 in two shorts.
    const char aValues[] = "\x3F\xF8\x00\x00\x00\x00\x00\x00\xFF\xFF\xFF\xFE\x80\x00\x00\x01";
    std::istringstream aBinary(std::string(THE_BLOCK - aShift, '\0') + std::string(aValues, sizeof(aValues) - 1));
    XtData_Reader aBinaryReader(aBinary, XtData_Reader::Format_Binary);
    int aPad = -1;
    for (std::size_t i = 0; i < THE_BLOCK - aShift; ++i)
    {
      ASSERT_TRUE(aBinaryReader.Read(aPad, 1));
    }
    ASSERT_TRUE(aBinaryReader.Read(aReal)) << aShift;
    EXPECT_EQ(1.5, aReal) << aShift;
    ASSERT_TRUE(aBinaryReader.Read(aSigned, 4)) << aShift;
    EXPECT_EQ(-2, aSigned) << aShift;
    ASSERT_TRUE(aBinaryReader.Read(anInteger, 0)) << aShift;
    EXPECT_EQ(65534, anInteger) << aShift;
    EXPECT_FALSE(aBinaryReader.Read(aPad, 1)) << aShift;
  }
}

TEST(XtData_Reader, BinaryIndices)
{
  std::istringstream aStream(std::string("\x00\x01\x80\x00\x00\x01", 6));
  XtData_Reader aReader(aStream, XtData_Reader::Format_Binary);
  int anIndex = -1;
  ASSERT_TRUE(aReader.Read(anIndex, 0));
  EXPECT_EQ(0, anIndex);
  ASSERT_TRUE(aReader.Read(anIndex, 0));
  EXPECT_EQ(65534, anIndex);
}
