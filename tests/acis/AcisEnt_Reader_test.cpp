#include "AcisTestTools.h"

#include <AcisEnt_Reader.h>

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace
{
  //! A reader standing at the first record of theRecords.
  struct Fixture
  {
    quorvane::handle<AcisEnt_SaveFileInfo> Header;
    std::istringstream Stream;
    AcisEnt_Reader Reader;
    NCollection_DataMap<int, TCollection_AsciiString> Shared;
    int Lines = 0;
    bool IsFramed = false;

    Fixture(const std::string& theRecords, int theVersion = 700, bool theIsText = true)
    : Header(new AcisEnt_SaveFileInfo(theVersion, theIsText, 16)),
      Stream(theRecords),
      Reader(Header)
    {
      IsFramed = Reader.ReadRecord(Stream, Lines, Shared);
    }
  };
}

TEST(AcisEnt_Reader, TextRecordsFrameAcrossLinesAndKeepFieldsApart)
{
  const struct
  {
    const char* Name;
    const char* Text;
  } THE_ROWS[] = {
    { "tab continuations", "body $1\n\t$2\n\t$-1 $3 #\n" },
    { "line break without tab", "body $1\n$2\n$-1\n$3 #\n" },
    { "last line without line break", "body $1 $2 $-1 $3 #" },
    { "explicit sequence number", "-12 body $1 $2 $-1 $3 #\n" },
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    Fixture aFixture(aRow.Text, 400);
    ASSERT_TRUE(aFixture.IsFramed);
    size_t aLength = 0;
    const char* aToken = aFixture.Reader.CurrentField(aLength);
    if (std::string(aToken, aLength) == "-12")
      aToken = aFixture.Reader.CurrentField(aLength);
    ASSERT_EQ("body", std::string(aToken, aLength));
    for (const int anExpected : { 1, 2, -1, 3 })
    {
      int aPointer = 0;
      ASSERT_TRUE(aFixture.Reader.ToPointer(aPointer));
      EXPECT_EQ(anExpected, aPointer);
    }
    int anExtra = 0;
    EXPECT_FALSE(aFixture.Reader.ToPointer(anExtra));
    EXPECT_FALSE(aFixture.Reader.IsCut());
  }
}

TEST(AcisEnt_Reader, BlankLinesAreSkippedButCounted)
{
  Fixture aFixture("\n \t\n\nbody $-1 #\n", 400);
  ASSERT_TRUE(aFixture.IsFramed);
  EXPECT_EQ(4, aFixture.Lines);
  // The counter starts at 0 here, so the fourth line read is line 3.
  EXPECT_EQ(3, aFixture.Reader.Line());
}

TEST(AcisEnt_Reader, CountedStringsTakeExactlyTheirCharacters)
{
  const struct
  {
    const char* Name;
    const char* Text;
    int Version;
    const char* Expected;
    const char* Next;
  } THE_ROWS[] = {
    { "at-count with blank and hash", "x @5 a b#c 7 #\n", 700, "a b#c", "7" },
    { "plain count before 700", "x 3 abc 9 #\n", 600, "abc", "9" },
    { "count past the record end stops at its terminator", "x @40 short #\n", 700, "short", nullptr },
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    Fixture aFixture(aRow.Text, aRow.Version);
    size_t aLength = 0;
    aFixture.Reader.CurrentField(aLength);
    TCollection_AsciiString aText;
    ASSERT_TRUE(aFixture.Reader.ToString(aText));
    EXPECT_STREQ(aRow.Expected, aText.ToCString());
    TCollection_AsciiString aNext;
    EXPECT_EQ(aRow.Next != nullptr, aFixture.Reader.ToField(aNext));
    if (aRow.Next != nullptr)
    {
      EXPECT_STREQ(aRow.Next, aNext.ToCString());
    }
  }
}

TEST(AcisEnt_Reader, BooleanWordsPrefixesAndNumbers)
{
  const struct
  {
    const char* Token;
    bool IsRead;
    bool Value;
  } THE_ROWS[] = {
    { "reversed", true, true }, { "REV", true, true },     { "1", true, true },   { "2", true, true },
    { "forward", true, false }, { "f", true, false },      { "0", true, false },  { "1.5", false, false },
    { "sideways", false, false },
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Token);
    Fixture aFixture(std::string(aRow.Token) + " #\n");
    bool aValue = !aRow.Value;
    EXPECT_EQ(aRow.IsRead, aFixture.Reader.ToBoolean(aValue, "reversed", "forward"));
    if (aRow.IsRead)
    {
      EXPECT_EQ(aRow.Value, aValue);
    }
  }
}

TEST(AcisEnt_Reader, CurveRangesInBothForms)
{
  const struct
  {
    const char* Text;
    bool IsRead;
    double Low;
    double High;
  } THE_ROWS[] = {
    { "I I #\n", true, 2e100, 2e100 },
    { "F 0 F 1 #\n", true, 0.0, 1.0 },
    { "0 1 #\n", true, 0.0, 1.0 },
    { "F 0 1 #\n", false, 0.0, 0.0 },
    { "F nan F 1 #\n", false, 0.0, 0.0 },
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Text);
    Fixture aFixture(aRow.Text);
    double aLow = 0.0, aHigh = 0.0;
    EXPECT_EQ(aRow.IsRead, aFixture.Reader.ToRangeOfCurve(aLow, aHigh));
    if (aRow.IsRead)
    {
      EXPECT_EQ(aRow.Low, aLow);
      EXPECT_EQ(aRow.High, aHigh);
    }
  }
  AcisTest::Sab aSab;
  aSab.Tag(11).Tag(10).Real(5.0).End();
  Fixture aBinary(aSab.Bytes, 21800, false);
  double aLow = 0.0, aHigh = 0.0;
  ASSERT_TRUE(aBinary.Reader.ToRangeOfCurve(aLow, aHigh));
  EXPECT_EQ(2e100, aLow);
  EXPECT_EQ(5.0, aHigh);
}

TEST(AcisEnt_Reader, NonNumbersAndNotANumberFail)
{
  for (const char* aText : { "abc #\n", "nan #\n", "#\n" })
  {
    SCOPED_TRACE(aText);
    Fixture aFixture(aText);
    double aReal = 7.0;
    EXPECT_FALSE(aFixture.Reader.ToReal(aReal));
    EXPECT_EQ(7.0, aReal);
    EXPECT_FALSE(aFixture.Reader.IsOk());
  }
  AcisTest::Sab aSab;
  aSab.Real(std::nan("")).Int(3).End();
  Fixture aBinary(aSab.Bytes, 21800, false);
  double aReal = 0.0;
  EXPECT_FALSE(aBinary.Reader.ToReal(aReal));
  int anInteger = 0;
  // After the first fail nothing more is read from the record.
  EXPECT_FALSE(aBinary.Reader.ToInteger(anInteger));
}

TEST(AcisEnt_Reader, PositionsWithNonZeroFailOnZeroButStoreIt)
{
  Fixture aFixture("0 0 0 #\n");
  gp_XYZ aPoint(1.0, 1.0, 1.0);
  EXPECT_FALSE(aFixture.Reader.ToXYZ(aPoint, true));
  EXPECT_EQ(0.0, aPoint.Modulus());
}

TEST(AcisEnt_Reader, BinaryFramingOfLongStringsAndSharedIdentifiers)
{
  const std::string aLong(300, 'q');
  AcisTest::Sab aSab;
  aSab.Ident("x").LongStr(aLong).Int(5).End();
  aSab.Ident(std::string("body%") + std::string("\x05\x00\x00\x00", 4)).End();
  aSab.Ident(std::string("%") + std::string("\x05\x00\x00\x00", 4)).End();
  Fixture aFixture(aSab.Bytes, 21800, false);
  ASSERT_TRUE(aFixture.IsFramed);
  TCollection_AsciiString aName, aText;
  ASSERT_TRUE(aFixture.Reader.ToName(aName));
  ASSERT_TRUE(aFixture.Reader.ToString(aText));
  EXPECT_EQ(300, aText.Length());
  int aValue = 0;
  ASSERT_TRUE(aFixture.Reader.ToInteger(aValue));
  EXPECT_EQ(5, aValue);
  for (int aRecord = 0; aRecord < 2; ++aRecord)
  {
    ASSERT_TRUE(aFixture.Reader.ReadRecord(aFixture.Stream, aFixture.Lines, aFixture.Shared));
    ASSERT_TRUE(aFixture.Reader.ToName(aName));
    EXPECT_STREQ("body", aName.ToCString());
  }
}

TEST(AcisEnt_Reader, BinaryCountsNeverReachBeyondTheStream)
{
  const struct
  {
    const char* Name;
    std::string Bytes;
  } THE_ROWS[] = {
    { "long string of 2 GB", AcisTest::Sab().Ident("x").Tag(18).Raw32(0x7FFFFFFF).Bytes + "abc" },
    { "negative long string", AcisTest::Sab().Ident("x").Tag(18).Raw32(-5).Bytes + "abc" },
    { "string past the end", AcisTest::Sab().Ident("x").Tag(7).Bytes + std::string("\xFF", 1) + "ab" },
    { "real cut short", AcisTest::Sab().Ident("x").Tag(6).Bytes + "abc" },
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    Fixture aFixture(aRow.Bytes, 21800, false);
    EXPECT_TRUE(aFixture.Reader.IsCut());
    EXPECT_LT(aFixture.Reader.Offset(), static_cast<long long>(aRow.Bytes.size()) + 1);
  }
}
