#include <OSD_TextFile.hxx>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace
{
  //! theText (UTF-8) as UTF-16 units, little or big endian, behind the byte-order mark.
  std::string utf16(const std::u16string& theText, const bool theIsBigEndian)
  {
    std::string aData = theIsBigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char16_t aUnit : theText)
    {
      const char aLow = char(aUnit & 0xFF), aHigh = char(aUnit >> 8);
      aData += theIsBigEndian ? aHigh : aLow;
      aData += theIsBigEndian ? aLow : aHigh;
    }
    return aData;
  }

  class TextFileTest : public ::testing::Test
  {
  protected:
    void SetUp() override
    {
      char aTemplate[] = "/tmp/osd_textfile_XXXXXX";
      ASSERT_NE(::mkdtemp(aTemplate), nullptr);
      myFolder = aTemplate;
    }

    void TearDown() override { std::filesystem::remove_all(myFolder); }

    std::string write(const char* theName, const std::string& theData)
    {
      const std::string aPath = myFolder + "/" + theName;
      std::ofstream(aPath, std::ios::binary) << theData;
      return aPath;
    }

    //! Everything the text stream of thePath gives, after checking that its size is known.
    static std::string readText(const std::string& thePath, OSD_TextEncoding& theEncoding)
    {
      FILE* aFile = OSD_TextFile::Open(thePath.c_str(), &theEncoding);
      if (aFile == nullptr)
        return "<null>";
      ::fseeko(aFile, 0, SEEK_END);
      const off_t aSize = ::ftello(aFile);
      ::fseeko(aFile, 0, SEEK_SET);
      std::string aText(size_t(aSize), '\0');
      const size_t aNbRead = std::fread(&aText[0], 1, aText.size(), aFile);
      EXPECT_EQ(EOF, std::fgetc(aFile)) << "the stream ends where its size says";
      std::fclose(aFile);
      aText.resize(aNbRead);
      return aText;
    }

    std::string myFolder;
  };
}

TEST_F(TextFileTest, Utf16FilesAreReadAsUtf8)
{
  // "v 1 2 3", an e with acute accent, a CJK character and a character outside the basic plane.
  const std::u16string aText = u"v 1 2 3\r\n# \u00e9\u4e2d\U0001F600\n";
  const std::string anUtf8 = "v 1 2 3\r\n# \xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80\n";
  for (const bool isBigEndian : {false, true})
  {
    SCOPED_TRACE(isBigEndian ? "big endian" : "little endian");
    const std::string aPath = write("text.obj", utf16(aText, isBigEndian));
    EXPECT_EQ(isBigEndian ? OSD_TextEncoding_Utf16BE : OSD_TextEncoding_Utf16LE,
              OSD_TextFile::FileEncoding(aPath.c_str()));
    OSD_TextEncoding anEncoding = OSD_TextEncoding_Plain;
    EXPECT_EQ(anUtf8, readText(aPath, anEncoding));
    EXPECT_STREQ(isBigEndian ? "UTF-16BE" : "UTF-16LE", OSD_TextFile::EncodingName(anEncoding));
  }
}

TEST_F(TextFileTest, OtherFilesAreReadAsTheyAre)
{
  const struct
  {
    const char* Name;
    std::string Data;
  } THE_CASES[] = {
    {"plain text", "solid a\nendsolid a\n"},
    {"UTF-8 with its mark", "\xEF\xBB\xBFOFF\n"},
    {"binary after a UTF-16 mark (NUL units)", std::string("\xFF\xFE" "ab\0\0\x01\x02", 8)},
    {"control characters after the mark", std::string("\xFF\xFE\x01\x00\x02\x00", 6)},
    {"lone low surrogate", std::string("\xFF\xFE\x00\xDC" "a\0", 6)},
    {"mark only in the middle", "a\xFF\xFE"},
  };
  for (const auto& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    const std::string aPath = write("data.bin", aCase.Data);
    EXPECT_EQ(OSD_TextEncoding_Plain, OSD_TextFile::FileEncoding(aPath.c_str()));
    OSD_TextEncoding anEncoding = OSD_TextEncoding_Utf16LE;
    EXPECT_EQ(aCase.Data, readText(aPath, anEncoding));
    EXPECT_EQ(OSD_TextEncoding_Plain, anEncoding);
  }
}

TEST_F(TextFileTest, InvalidUnitsPastTheFirstBlockKeepTheFileAsItIs)
{
  // The first 4096 bytes look like text, a NUL unit follows: not a text file after all.
  std::u16string aText(3000, u'a');
  aText += u'\0';
  const std::string aData = utf16(aText, false);
  const std::string aPath = write("late_nul.txt", aData);
  EXPECT_EQ(OSD_TextEncoding_Utf16LE, OSD_TextFile::FileEncoding(aPath.c_str()));
  OSD_TextEncoding anEncoding = OSD_TextEncoding_Utf16LE;
  EXPECT_EQ(aData, readText(aPath, anEncoding));
  EXPECT_EQ(OSD_TextEncoding_Plain, anEncoding);
}

TEST_F(TextFileTest, MarkAloneGivesAnEmptyText)
{
  const std::string aPath = write("empty.txt", "\xFE\xFF");
  OSD_TextEncoding anEncoding = OSD_TextEncoding_Plain;
  EXPECT_EQ("", readText(aPath, anEncoding));
  EXPECT_EQ(OSD_TextEncoding_Utf16BE, anEncoding);
  EXPECT_EQ(nullptr, OSD_TextFile::Open((myFolder + "/missing.txt").c_str()));
}

TEST(OSD_TextFile, ToUtf8ReplacesOrStops)
{
  const std::string aData("a\0\0\0b\0", 6);
  std::string aText;
  EXPECT_FALSE(OSD_TextFile::ToUtf8(aData.data(), aData.size(), false, aText));
  aText.clear();
  EXPECT_TRUE(OSD_TextFile::ToUtf8(aData.data(), aData.size(), false, aText, false));
  EXPECT_EQ("a\xEF\xBF\xBD" "b", aText);

  // A high surrogate at the very end: cut by the end of a block, or invalid in a whole text.
  const std::string aCut("a\0\x3D\xD8", 4);
  aText.clear();
  EXPECT_TRUE(OSD_TextFile::ToUtf8(aCut.data(), aCut.size(), false, aText, true, false));
  EXPECT_EQ("a", aText);
  EXPECT_FALSE(OSD_TextFile::ToUtf8(aCut.data(), aCut.size(), false, aText, true, true));
}
