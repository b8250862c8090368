#include "DxfTestTools.h"

#include <DxfFile_FileReader.h>
#include <DxfFile_FileWriter.h>
#include <DxfSection.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>
#include <string>

namespace
{
  //! A reader on theText with its first group read, over a fresh model.
  struct ReaderOn
  {
    std::istringstream Stream;
    quorvane::handle<DxfSection_Model> Model = new DxfSection_Model();
    quorvane::handle<DxfFile_FileReader> Reader = new DxfFile_FileReader(Model);

    explicit ReaderOn(const std::string& theText) : Stream(theText) { Reader->Next(Stream); }

    std::string Fails() const { return DxfTest::Messages(Model); }
  };

  //! What one writer operation puts out.
  template <class Operation>
  std::string written(const Operation& theOperation)
  {
    const quorvane::handle<DxfSection_Model> aModel = new DxfSection_Model();
    const quorvane::handle<DxfFile_FileWriter> aWriter = new DxfFile_FileWriter(aModel);
    std::ostringstream aStream;
    theOperation(aWriter, aStream);
    return aStream.str();
  }
}

TEST(DxfFile_FileReader, CodeLinesTakeBlanksAndCarriageReturns)
{
  struct Case { const char* Text; int Code; const char* Value; } const THE_CASES[] = {
    { "  0\nSECTION\n", 0, "SECTION" },
    { " 10\r\n1.5\r\n", 10, "1.5" },
    { "1071\n 42 \n", 1071, " 42 " }, // blanks of a value are kept
    { "999\n\n", 999, "" },
  };
  for (const auto& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Text);
    ReaderOn aReader(aCase.Text);
    EXPECT_TRUE(aReader.Reader->More());
    EXPECT_EQ(aCase.Code, aReader.Reader->Code());
    EXPECT_STREQ(aCase.Value, aReader.Reader->Value()->ToCString());
    EXPECT_EQ(2, aReader.Reader->LineNumber());
    EXPECT_TRUE(aReader.Reader->IsOK());
  }
}

TEST(DxfFile_FileReader, BadCodeLinesFailAndReadingGoesOn)
{
  ReaderOn aReader("abc\n  1\nvalue\n");
  EXPECT_EQ(-1, aReader.Reader->Code());
  EXPECT_FALSE(aReader.Reader->IsOK());
  EXPECT_NE(std::string::npos, aReader.Fails().find("Group code is not an integer value"));
  aReader.Reader->Next(aReader.Stream);
  EXPECT_EQ(1, aReader.Reader->Code());
  EXPECT_STREQ("value", aReader.Reader->Value()->ToCString());

  ReaderOn aTruncated("  0");
  EXPECT_FALSE(aTruncated.Reader->IsOK());
  EXPECT_NE(std::string::npos, aTruncated.Fails().find("Unexpected end of file or I/O failure"));
  aTruncated.Reader->Next(aTruncated.Stream);
  EXPECT_FALSE(aTruncated.Reader->More());
}

TEST(DxfFile_FileReader, LinesOfAnyLengthAreReadWhole)
{
  const std::string aLong(5000, 'x');
  ReaderOn aReader("  1\n" + aLong + "\n  2\nnext\n");
  EXPECT_EQ(aLong, aReader.Reader->Value()->ToCString());
  aReader.Reader->Next(aReader.Stream);
  EXPECT_EQ(2, aReader.Reader->Code());
  EXPECT_STREQ("next", aReader.Reader->Value()->ToCString());
  EXPECT_TRUE(aReader.Reader->IsOK());
}

TEST(DxfFile_FileReader, ConversionsOfTheCurrentValue)
{
  struct Case { const char* Value; double Real; bool IsReal; int Integer; bool IsInteger; int Hex; bool IsHex; } const THE_CASES[] = {
    { "1A", 0.0, false, 0, false, 26, true },
    { "  42", 42.0, true, 42, true, 66, true },
    { "-7", -7.0, true, -7, true, 0, false }, // as 32 bits, past 7FFFFFFF
    { "", 0.0, false, 0, false, -1, true },
    { "ZZ", 0.0, false, 0, false, 0, false },
    { "80000000", 8e7, true, 80000000, true, 0, false },
    { "nan", 0.0, false, 0, false, 0, false },
    { "inf", 0.0, false, 0, false, 0, false },
    { "1e999", 0.0, false, 0, false, 0x1E999, true },
    { "1.25e-3", 1.25e-3, true, 0, false, 1, true },
  };
  for (const auto& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Value);
    ReaderOn aReader(std::string(" 40\n") + aCase.Value + "\n");
    EXPECT_EQ(aCase.Real, aReader.Reader->ReadReal(aReader.Stream));
    EXPECT_EQ(!aCase.IsReal, aReader.Fails().find("Group value is not a real value") != std::string::npos);
    EXPECT_EQ(aCase.Integer, aReader.Reader->ReadInteger(aReader.Stream));
    EXPECT_EQ(!aCase.IsInteger, aReader.Fails().find("Group value is not an integer value") != std::string::npos);
    EXPECT_EQ(aCase.Hex, aReader.Reader->ReadHex(aReader.Stream));
    EXPECT_EQ(aCase.IsHex, aReader.Fails().find("Group value is not a hex value") == std::string::npos);
  }
}

TEST(DxfFile_FileReader, PointsTakeTheirFamilyOnly)
{
  struct Case { const char* Text; double X, Y, Z; int Next; } const THE_CASES[] = {
    { " 10\n1.5\n 20\n2\n 30\n3\n  0\nEND\n", 1.5, 2.0, 3.0, 0 },
    { " 10\n1\n 40\n9\n", 1.0, 0.0, 0.0, 40 },
    { " 20\n5\n 10\n4\n  0\nEND\n", 4.0, 5.0, 0.0, 0 },
    { " 10\n1\n 21\n7\n", 1.0, 0.0, 0.0, 21 },
    { "210\n0\n220\n0\n230\n1\n 11\n9\n", 0.0, 0.0, 1.0, 11 },
  };
  for (const auto& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Text);
    ReaderOn aReader(aCase.Text);
    const gp_XYZ aPoint = aReader.Reader->ReadXYZ(aReader.Stream);
    EXPECT_EQ(aCase.X, aPoint.X());
    EXPECT_EQ(aCase.Y, aPoint.Y());
    EXPECT_EQ(aCase.Z, aPoint.Z());
    aReader.Reader->Next(aReader.Stream);
    EXPECT_EQ(aCase.Next, aReader.Reader->Code());
  }
}

TEST(DxfFile_FileReader, BinaryDataGrowsWithTheGroupsRead)
{
  struct Case { const char* Text; const char* Bytes; int Next; } const THE_CASES[] = {
    { " 94\n3\n310\n0A0B\n310\n0C\n  0\nX\n", "\x0A\x0B\x0C", 0 },
    { " 94\n3\n310\n0A0B\n  0\nX\n", nullptr, 0 },
    // A count the file cannot hold: nothing is made for it.
    { " 94\n2000000000\n310\n0A0B\n  0\nX\n", nullptr, 0 },
    // Nothing consumed: the caller's next step reads on.
    { " 94\n0\n310\n0A\n", nullptr, 310 },
    { " 94\n-5\n310\n0A\n", nullptr, 310 },
  };
  for (const auto& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Text);
    ReaderOn aReader(aCase.Text);
    const quorvane::handle<TColStd_HArray1OfByte> aBytes = aReader.Reader->ReadBinData(aReader.Stream);
    if (aCase.Bytes == nullptr)
      EXPECT_TRUE(aBytes.IsNull());
    else
    {
      ASSERT_FALSE(aBytes.IsNull());
      ASSERT_EQ(static_cast<int>(std::string(aCase.Bytes).size()), aBytes->Length());
      for (int anIndex = 0; anIndex < aBytes->Length(); ++anIndex)
        EXPECT_EQ(static_cast<unsigned char>(aCase.Bytes[anIndex]), aBytes->Value(anIndex));
    }
    aReader.Reader->Next(aReader.Stream);
    EXPECT_EQ(aCase.Next, aReader.Reader->Code());
  }
}

TEST(DxfFile_FileWriter, GroupLayout)
{
  using W = const quorvane::handle<DxfFile_FileWriter>&;
  EXPECT_EQ(" 70\n   0\n", written([](W w, std::ostream& s) { w->WriteInteger(s, 70, 0); }));
  EXPECT_EQ(" 70\n\n", written([](W w, std::ostream& s) { w->WriteInteger(s, 70, -1); }));
  EXPECT_EQ("1071\n123456\n", written([](W w, std::ostream& s) { w->WriteInteger(s, 1071, 123456); }));
  EXPECT_EQ(" 66\n   1\n", written([](W w, std::ostream& s) { w->WriteBoolean(s, 66, true); }));
  EXPECT_EQ("  5\nFF\n", written([](W w, std::ostream& s) { w->WriteHex(s, 5, 255); }));
  EXPECT_EQ("  5\n\n", written([](W w, std::ostream& s) { w->WriteHex(s, 5, -1); }));
  EXPECT_EQ(" 40\n\n", written([](W w, std::ostream& s) { w->WriteReal(s, 40, -1e100); }));
  EXPECT_EQ(" 10\n1.0\n 20\n2.0\n 30\n3.0\n", written([](W w, std::ostream& s) { w->WriteXYZ(s, 10, gp_XYZ(1, 2, 3)); }));
  EXPECT_EQ("  1\nabc\n", written([](W w, std::ostream& s) { w->WriteString(s, 1, "abc"); }));
}

TEST(DxfFile_FileWriter, RealsReadBackToTheSameValue)
{
  struct Case { double Value; const char* Text; } const THE_CASES[] = {
    { 1.0, "1.0" },
    { 2.5, "2.5" },
    { 100.0, "100.0" },
    { 0.25, "0.25" },
    { -0.0, "-0.0" },
    { 0.1, "0.10000000000000000555" },        // the fixed form where it is exact enough
    { 1.2345678901234567e-8, "1.2345678901234567e-08" },
    { 1e-21, "1e-21" },
    { 1e300, "1e+300" },
    { std::numeric_limits<double>::denorm_min(), "5e-324" },
  };
  for (const auto& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Text);
    char aText[DxfFile_FileWriter::THE_REAL_TEXT_SIZE];
    DxfFile_FileWriter::FormatReal(aCase.Value, aText, sizeof(aText));
    EXPECT_STREQ(aCase.Text, aText);
    EXPECT_EQ(aCase.Value, std::strtod(aText, nullptr));
  }
}

TEST(DxfFile_FileWriter, NothingNonFiniteIsWritten)
{
  for (const double aValue : { std::nan(""), HUGE_VAL, -HUGE_VAL })
  {
    const quorvane::handle<DxfSection_Model> aModel = new DxfSection_Model();
    const quorvane::handle<DxfFile_FileWriter> aWriter = new DxfFile_FileWriter(aModel);
    std::ostringstream aStream;
    aWriter->WriteReal(aStream, 40, aValue);
    EXPECT_EQ(" 40\n0.0\n", aStream.str());
    EXPECT_EQ(1, aModel->GlobalCheck(true)->NbFails());
  }
}

TEST(DxfFile_FileWriter, FileVersionFromTheHeader)
{
  struct Case { const char* Version; int FileVersion; } const THE_CASES[] = {
    { nullptr, 1015 }, { "AC1009", 1009 }, { "AC1024", 1024 }, { "AC", 1015 },
  };
  for (const auto& aCase : THE_CASES)
  {
    const quorvane::handle<DxfSection_Model> aModel = new DxfSection_Model();
    if (aCase.Version != nullptr)
      aModel->SetVariable("$ACADVER", 1, aCase.Version);
    EXPECT_EQ(aCase.FileVersion, quorvane::handle<DxfFile_FileWriter>(new DxfFile_FileWriter(aModel))->FileVersion());
  }
}

TEST(DxfSection, HandlesAsHexadecimalText)
{
  EXPECT_STREQ("0", DxfSection::HexToString(0)->ToCString());
  EXPECT_STREQ("1A", DxfSection::HexToString(26)->ToCString());
  EXPECT_STREQ("FFFFFFFF", DxfSection::HexToString(-1)->ToCString());
  struct Case { const char* Text; int Value; } const THE_CASES[] = {
    { "1A", 26 }, { "1a2zz", 418 }, { "0x1F", 31 }, { "zz", -1 }, { "", -1 }, { "   ", -1 },
    { "80000000", -2147483647 - 1 }, { "FFFFFFFF", -1 },
  };
  for (const auto& aCase : THE_CASES)
    EXPECT_EQ(aCase.Value, DxfSection::StringToHex(aCase.Text)) << aCase.Text;
}
