#include <Standard_ArrayStreamBuffer.hxx>

#include <gtest/gtest.h>

#include <istream>
#include <string>

TEST(Standard_ArrayStreamBuffer, ReadsAndSeeksInTheArray)
{
  const char aData[] = "0123456789";
  Standard_ArrayStreamBuffer aBuffer(aData, 10);
  std::istream aStream(&aBuffer);

  char aPart[4] = {};
  aStream.read(aPart, 3);
  EXPECT_EQ(std::string(aPart, 3), "012");
  EXPECT_EQ(aStream.tellg(), std::streampos(3));

  struct Case { const char* name; std::streamoff offset; std::ios_base::seekdir way; int position; char next; };
  const Case aCases[] = {
    { "begin",   5, std::ios_base::beg, 5, '5' },
    { "current", 2, std::ios_base::cur, 8, '8' }, // from 6, after reading '5'
    { "back",   -7, std::ios_base::cur, 2, '2' }, // from 9, after reading '8'
    { "end",    -1, std::ios_base::end, 9, '9' },
  };
  for (const Case& aCase : aCases)
  {
    aStream.seekg(aCase.offset, aCase.way);
    EXPECT_EQ(aStream.tellg(), std::streampos(aCase.position)) << aCase.name;
    EXPECT_EQ(aStream.get(), aCase.next) << aCase.name;
  }

  EXPECT_EQ(aStream.get(), std::char_traits<char>::eof());
  aStream.clear();
  aStream.seekg(11); // beyond the end
  EXPECT_TRUE(aStream.fail());
  aStream.clear();
  aStream.seekg(-1, std::ios_base::beg);
  EXPECT_TRUE(aStream.fail());

  aStream.clear();
  aStream.seekg(0, std::ios_base::end);
  EXPECT_EQ(aStream.tellg(), std::streampos(10)); // the size, as readers measure it

  const char anOther[] = "xy";
  aBuffer.Init(anOther, 2);
  aStream.clear();
  std::string aWord;
  aStream >> aWord;
  EXPECT_EQ(aWord, "xy");
}
