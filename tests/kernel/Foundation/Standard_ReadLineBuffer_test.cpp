#include <Standard_ReadLineBuffer.hxx>

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace
{
  struct Split
  {
    std::vector<std::string> Lines;
    std::int64_t             BytesRead = 0;
  };

  template <typename Stream_T>
  Split readAll(Stream_T& theStream, Standard_ReadLineBuffer& theBuffer)
  {
    Split aResult;
    for (;;)
    {
      Standard_Size aLength = 0;
      std::int64_t aRead = 0;
      const char* aLine = theBuffer.ReadLine(theStream, aLength, aRead);
      aResult.BytesRead += aRead;
      if (aLine == nullptr)
        break;
      EXPECT_EQ(aLine[aLength], '\0');
      aResult.Lines.emplace_back(aLine, aLength);
    }
    return aResult;
  }

  Split readFromIStream(const std::string& theData, const Standard_Size theBufferSize, const bool theMultiline, const bool theGap)
  {
    std::istringstream aStream(theData);
    Standard_ReadLineBuffer aBuffer(theBufferSize);
    aBuffer.SetMultilineMode(theMultiline, theGap);
    return readAll(aStream, aBuffer);
  }

  Split readFromFile(const std::string& theData, const Standard_Size theBufferSize, const bool theMultiline, const bool theGap)
  {
    FILE* aFile = std::tmpfile();
    EXPECT_NE(aFile, nullptr);
    if (aFile == nullptr)
      return Split();
    std::fwrite(theData.data(), 1, theData.size(), aFile);
    std::rewind(aFile);
    Standard_ReadLineBuffer aBuffer(theBufferSize);
    aBuffer.SetMultilineMode(theMultiline, theGap);
    Split aResult = readAll(aFile, aBuffer);
    std::fclose(aFile);
    return aResult;
  }

  struct Case
  {
    const char*              name;
    std::string              data;
    bool                     multiline;
    bool                     gap;
    std::vector<std::string> lines;
  };
}

TEST(Standard_ReadLineBuffer, LineEndsAtEveryBlockSize)
{
  const std::string aLong(10000, 'x');
  const Case aCases[] = {
    { "lf",               "a\nbc\n",         false, true,  { "a", "bc" } },
    { "crlf",             "a\r\nbc\r\n",     false, true,  { "a", "bc" } },
    { "cr",               "a\rbc\r",         false, true,  { "a", "bc" } },
    { "mixed",            "a\rb\r\nc\nd",    false, true,  { "a", "b", "c", "d" } },
    { "emptyLines",       "a\n\n\nb",        false, true,  { "a", "", "", "b" } },
    { "onlyCrlf",         "\r\n\r\n",        false, true,  { "", "" } },
    { "crThenCrlf",       "x\r\r\ny",        false, true,  { "x", "", "y" } },
    { "lfCrIsTwoEnds",    "x\n\ry",          false, true,  { "x", "", "y" } },
    { "noFinalEnd",       "last",            false, true,  { "last" } },
    { "empty",            "",                false, true,  {} },
    { "longLine",         aLong + "\r\nshort", false, true, { aLong, "short" } },
    { "blanksKept",       "  a b  \n",       false, true,  { "  a b  " } },
    { "backslashPlain",   "a\\\nb",          false, true,  { "a\\", "b" } },
    { "continuedGap",     "a \\\nb\nc",      true,  true,  { "a  b", "c" } },
    { "continuedNoGap",   "a \\\nb\nc",      true,  false, { "a b", "c" } },
    { "continuedCrlf",    "a\\\r\nb\\\r\nc", true,  true,  { "a b c" } },
    { "continuedAtEnd",   "a\\\n",           true,  false, { "a" } },
    { "continuedEmpty",   "\\\n\\\nz",       true,  false, { "z" } },
  };
  for (const Case& aCase : aCases)
  {
    for (const Standard_Size aBlock : { Standard_Size(1), Standard_Size(2), Standard_Size(3), Standard_Size(5), Standard_Size(4096) })
    {
      const Split aFromStream = readFromIStream(aCase.data, aBlock, aCase.multiline, aCase.gap);
      EXPECT_EQ(aFromStream.Lines, aCase.lines) << aCase.name << ", istream, block " << aBlock;
      EXPECT_EQ(aFromStream.BytesRead, static_cast<std::int64_t>(aCase.data.size())) << aCase.name << ", block " << aBlock;
      const Split aFromFile = readFromFile(aCase.data, aBlock, aCase.multiline, aCase.gap);
      EXPECT_EQ(aFromFile.Lines, aCase.lines) << aCase.name << ", FILE, block " << aBlock;
    }
  }
}

TEST(Standard_ReadLineBuffer, ClearRestartsAtTheStreamPosition)
{
  std::istringstream aStream("first\nsecond\nthird\n");
  Standard_ReadLineBuffer aBuffer(4096);
  Standard_Size aLength = 0;
  ASSERT_STREQ(aBuffer.ReadLine(aStream, aLength), "first");
  EXPECT_EQ(aLength, 5u);

  // The whole stream was buffered; after moving the stream the buffer must
  // forget it to read from the new position.
  aStream.clear();
  aStream.seekg(6);
  aBuffer.Clear();
  ASSERT_STREQ(aBuffer.ReadLine(aStream, aLength), "second");
  ASSERT_STREQ(aBuffer.ReadLine(aStream, aLength), "third");
  EXPECT_EQ(aBuffer.ReadLine(aStream, aLength), nullptr);
  EXPECT_EQ(aBuffer.ReadLine(aStream, aLength), nullptr); // stays at the end

  FILE* aNoFile = nullptr;
  EXPECT_EQ(aBuffer.ReadLine(aNoFile, aLength), nullptr);
}
