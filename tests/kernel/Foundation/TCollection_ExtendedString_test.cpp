#include <TCollection_AsciiString.hxx>
#include <TCollection_ExtendedString.hxx>
#include <TCollection_HExtendedString.hxx>

#include <Standard_OutOfRange.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace
{
  std::u16string units(const TCollection_ExtendedString& theString)
  {
    return std::u16string(theString.ToExtString(), static_cast<std::size_t>(theString.Length()));
  }
}

// UTF-8 input, valid and malformed: each malformed piece becomes U+FFFD,
// taking the longest prefix that could have started a valid sequence.
TEST(TCollection_ExtendedString, Utf8DecodingTable)
{
  struct Case { const char* name; const char* utf8; std::u16string utf16; };
  const Case aCases[] = {
    { "ascii",             "abc",                   u"abc" },
    { "twoByte",           "\xC3\xA9",              u"\u00E9" },
    { "threeByte",         "\xE4\xB8\xAD",          u"\u4E2D" },
    { "fourBytePair",      "\xF0\x9F\x98\x80",      u"\U0001F600" },
    { "maxScalar",         "\xF4\x8F\xBF\xBF",      u"\U0010FFFF" },
    { "loneContinuation",  "a\x80z",                u"a\uFFFDz" },
    { "overlongSlash",     "\xC0\xAF",              u"\uFFFD\uFFFD" },
    { "overlongThree",     "\xE0\x80\xAF",          u"\uFFFD\uFFFD\uFFFD" },
    { "encodedSurrogate",  "\xED\xA0\x80",          u"\uFFFD\uFFFD\uFFFD" },
    { "beyondMax",         "\xF4\x90\x80\x80",      u"\uFFFD\uFFFD\uFFFD\uFFFD" },
    { "fiveByteForm",      "\xF8\x88\x80\x80\x80",  u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD" },
    { "byteFF",            "x\xFFy",                u"x\uFFFDy" },
    { "truncatedAtEnd",    "\xE4\xB8",              u"\uFFFD" },
    { "truncatedThenAscii","\xE4\xB8" "a",          u"\uFFFDa" },
    { "truncatedFour",     "\xF0\x9F\x98" "b",      u"\uFFFDb" },
  };
  for (const Case& aCase : aCases)
  {
    const TCollection_ExtendedString aStr(aCase.utf8, Standard_True);
    EXPECT_EQ(units(aStr), aCase.utf16) << aCase.name;
    EXPECT_EQ(units(TCollection_ExtendedString(TCollection_AsciiString(aCase.utf8))), aCase.utf16) << aCase.name;
  }
}

// UTF-16 output to UTF-8: lone surrogates become U+FFFD (EF BF BD).
TEST(TCollection_ExtendedString, Utf16EncodingTable)
{
  struct Case { const char* name; std::u16string utf16; const char* utf8; };
  const Case aCases[] = {
    { "ascii",          u"abc",                          "abc" },
    { "bmp",            u"\u00B0\u4E2D",                 "\xC2\xB0\xE4\xB8\xAD" },
    { "pair",           u"\U0001F600",                   "\xF0\x9F\x98\x80" },
    { "loneHighAtEnd",  std::u16string{ u'a', 0xD800 },  "a\xEF\xBF\xBD" },
    { "loneLow",        std::u16string{ 0xDC00, u'b' },  "\xEF\xBF\xBD" "b" },
    { "highThenAscii",  std::u16string{ 0xD83D, u'c' },  "\xEF\xBF\xBD" "c" },
    { "reversedPair",   std::u16string{ 0xDE00, 0xD83D },"\xEF\xBF\xBD\xEF\xBF\xBD" },
  };
  for (const Case& aCase : aCases)
  {
    const TCollection_ExtendedString aStr(aCase.utf16.c_str());
    const std::string anExpected(aCase.utf8);
    EXPECT_EQ(aStr.ToUtf8(), anExpected) << aCase.name;
    EXPECT_EQ(aStr.LengthOfCString(), static_cast<int>(anExpected.size())) << aCase.name;
    std::vector<char> aBuffer(static_cast<std::size_t>(aStr.LengthOfCString()) + 1, '#');
    char* aPtr = aBuffer.data();
    EXPECT_EQ(aStr.ToUTF8CString(aPtr), static_cast<int>(anExpected.size())) << aCase.name;
    EXPECT_EQ(std::string(aBuffer.data()), anExpected) << aCase.name;
    EXPECT_STREQ(TCollection_AsciiString(aStr).ToCString(), aCase.utf8) << aCase.name;
  }
}

TEST(TCollection_ExtendedString, ValidTextRoundTripsThroughUtf8)
{
  std::u16string aText;
  for (char32_t aCode : { 0x41u, 0x7Fu, 0x80u, 0x7FFu, 0x800u, 0xD7FFu, 0xE000u, 0xFFFDu, 0xFFFFu, 0x10000u, 0x10FFFFu })
  {
    if (aCode < 0x10000)
    {
      aText.push_back(static_cast<char16_t>(aCode));
    }
    else
    {
      aText.push_back(static_cast<char16_t>(0xD800 + ((aCode - 0x10000) >> 10)));
      aText.push_back(static_cast<char16_t>(0xDC00 + ((aCode - 0x10000) & 0x3FF)));
    }
  }
  const TCollection_ExtendedString anOriginal(aText.c_str());
  const TCollection_AsciiString anUtf8(anOriginal);
  const TCollection_ExtendedString aBack(anUtf8);
  EXPECT_EQ(units(aBack), aText);
  EXPECT_TRUE(aBack.IsEqual(anOriginal));
  EXPECT_EQ(TCollection_ExtendedString(aBack.ToWideString().c_str()), anOriginal);
}

TEST(TCollection_ExtendedString, SingleByteInputIsLatin1UnlessMultiByte)
{
  const char* aBytes = "caf\xC3\xA9";
  EXPECT_EQ(units(TCollection_ExtendedString(aBytes)), (std::u16string{ u'c', u'a', u'f', 0xC3, 0xA9 }));
  EXPECT_EQ(units(TCollection_ExtendedString(aBytes, Standard_True)), u"caf\u00E9");
  EXPECT_EQ(units(TCollection_ExtendedString(TCollection_AsciiString(aBytes), Standard_False)).size(), 5u);
  EXPECT_EQ(TCollection_ExtendedString(static_cast<Standard_CString>(nullptr)).Length(), 0);
}

TEST(TCollection_ExtendedString, NumbersUseTheAsciiForms)
{
  EXPECT_EQ(TCollection_ExtendedString(12.5), TCollection_ExtendedString("12.5"));
  EXPECT_EQ(TCollection_ExtendedString(1e-10), TCollection_ExtendedString("1e-10"));
  EXPECT_EQ(TCollection_ExtendedString(-3), TCollection_ExtendedString("-3"));
}

TEST(TCollection_ExtendedString, EditingAndSearching)
{
  TCollection_ExtendedString aStr("hello world");
  EXPECT_EQ(aStr.Search(TCollection_ExtendedString("o")), 5);
  EXPECT_EQ(aStr.SearchFromEnd(TCollection_ExtendedString("o")), 8);
  EXPECT_EQ(aStr.Search(TCollection_ExtendedString("xyz")), -1);
  EXPECT_EQ(aStr.SubString(7, 11), TCollection_ExtendedString("world"));
  EXPECT_THROW(aStr.SubString(0, 2), Standard_OutOfRange);
  EXPECT_THROW(aStr.SubString(3, 12), Standard_OutOfRange);
  EXPECT_THROW(aStr.Value(12), Standard_OutOfRange);
  EXPECT_EQ(aStr.Value(1), u'h');

  aStr.SetValue(1, u'H');
  aStr.Insert(6, u',');
  EXPECT_EQ(aStr, TCollection_ExtendedString("Hello, world"));
  aStr.Remove(6, 1);
  aStr.ChangeAll(u'o', u'0');
  EXPECT_EQ(aStr, TCollection_ExtendedString("Hell0 w0rld"));
  aStr.RemoveAll(u'0');
  EXPECT_EQ(aStr, TCollection_ExtendedString("Hell wrld"));
  const TCollection_ExtendedString aTail = aStr.Split(4);
  EXPECT_EQ(aStr, TCollection_ExtendedString("Hell"));
  EXPECT_EQ(aTail, TCollection_ExtendedString(" wrld"));
  aStr.Trunc(1);
  EXPECT_EQ(aStr, TCollection_ExtendedString("H"));
  EXPECT_THROW(aStr.Trunc(2), Standard_OutOfRange);

  const TCollection_ExtendedString aList("a; b;;c");
  EXPECT_EQ(aList.Token(u"; ", 3), TCollection_ExtendedString("c"));
  EXPECT_TRUE(aList.Token(u"; ", 4).IsEmpty());

  TCollection_ExtendedString aPadded("  x \r\n");
  aPadded.LeftAdjust();
  aPadded.RightAdjust();
  EXPECT_EQ(aPadded, TCollection_ExtendedString("x"));
}

TEST(TCollection_ExtendedString, OrderingIsByCodeUnit)
{
  std::vector<TCollection_ExtendedString> aNames = {
    TCollection_ExtendedString("b"), TCollection_ExtendedString("\xC3\xA9", Standard_True),
    TCollection_ExtendedString("B"), TCollection_ExtendedString("ab"), TCollection_ExtendedString("a") };
  std::sort(aNames.begin(), aNames.end(),
            [](const TCollection_ExtendedString& theA, const TCollection_ExtendedString& theB) { return theA.IsLess(theB); });
  EXPECT_EQ(aNames[0], TCollection_ExtendedString("B"));
  EXPECT_EQ(aNames[1], TCollection_ExtendedString("a"));
  EXPECT_EQ(aNames[2], TCollection_ExtendedString("ab"));
  EXPECT_EQ(aNames[3], TCollection_ExtendedString("b"));
  EXPECT_EQ(aNames[4].Value(1), 0x00E9);
  EXPECT_EQ(TCollection_ExtendedString::HashCode(aNames[1], 97), HashCode(TCollection_ExtendedString("a"), 97));
}

TEST(TCollection_ExtendedString, PrintWritesUtf8)
{
  std::ostringstream anOut;
  anOut << TCollection_ExtendedString(u"\u00B0C");
  EXPECT_EQ(anOut.str(), "\xC2\xB0" "C");
}

TEST(TCollection_HExtendedString, WrapsAString)
{
  Handle(TCollection_HExtendedString) aStr = new TCollection_HExtendedString("name");
  Handle(TCollection_HExtendedString) aCopy = aStr->ShallowCopy();
  aCopy->SetValue(1, u'N');
  EXPECT_EQ(aStr->String(), TCollection_ExtendedString("name"));
  EXPECT_EQ(aCopy->String(), TCollection_ExtendedString("Name"));
  EXPECT_FALSE(aStr->IsSameString(aCopy));
  EXPECT_STREQ(aStr->DynamicType()->Name(), "TCollection_HExtendedString");
}
