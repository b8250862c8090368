#include "../kernel/Service/Service_TestTools.hxx"

#include <FileSentry.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
  std::vector<Standard_Byte> bytesOf(const std::string& theText)
  {
    return std::vector<Standard_Byte>(theText.begin(), theText.end());
  }

  //! Reads every line; checks the position never goes back and ends at the file size.
  std::vector<std::string> readAll(FileSentry& theFile)
  {
    std::vector<std::string> aLines;
    int64_t aLastPos = 0;
    while (theFile.ReadLine())
    {
      aLines.push_back(theFile.myLine);
      EXPECT_GE(theFile.myPosition, aLastPos);
      aLastPos = theFile.myPosition;
    }
    EXPECT_EQ(nullptr, theFile.myLine);
    EXPECT_EQ(theFile.myFileSize, theFile.myPosition);
    return aLines;
  }
}

TEST(FileSentry, SplitsLinesOfEveryEnding)
{
  const std::string aLong(10000, 'x');
  struct Case
  {
    const char* Name;
    std::string Content;
    std::vector<std::string> Lines;
  };
  const Case aCases[] = {
    { "LF", "a\nbb\nccc\n", { "a", "bb", "ccc" } },
    { "CR LF", "a\r\nbb\r\nccc\r\n", { "a", "bb", "ccc" } },
    { "lone CR", "a\rbb\rccc\r", { "a", "bb", "ccc" } },
    { "three lines without final newline", "solid x\nfacet\nendsolid", { "solid x", "facet", "endsolid" } },
    { "mixed endings and empty lines", "a\r\n\nb\r\rc", { "a", "", "b", "", "c" } },
    { "long line across read blocks", "head\n" + aLong + "\r\ntail", { "head", aLong, "tail" } },
    { "CR LF split by the block boundary", std::string(4095, 'y') + "\r\nz\n", { std::string(4095, 'y'), "z" } },
    { "empty file", "", {} },
  };
  ServiceTest::TempDir aDir;
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    const std::string aPath = aDir.File("lines.txt");
    ServiceTest::WriteBytes(aPath, bytesOf(aCase.Content));

    FileSentry aFile(aPath.c_str());
    ASSERT_TRUE(aFile.IsOpen());
    EXPECT_EQ(int64_t(aCase.Content.size()), aFile.myFileSize);
    EXPECT_EQ(TCollection_AsciiString(aPath.c_str()), aFile.myPath);
    EXPECT_EQ(nullptr, aFile.myLine);
    EXPECT_EQ(aCase.Lines, readAll(aFile));
    EXPECT_FALSE(aFile.ReadLine());
  }
}

TEST(FileSentry, MissingFileStaysClosed)
{
  ServiceTest::TempDir aDir;
  FileSentry aFile(aDir.File("absent.stl").c_str());
  EXPECT_FALSE(aFile.IsOpen());
  EXPECT_EQ(nullptr, aFile.myFile);
  EXPECT_EQ(0, aFile.myFileSize);
  EXPECT_FALSE(aFile.ReadLine());
  EXPECT_EQ(nullptr, aFile.myLine);
}
