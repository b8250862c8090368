#include <Resource_Unicode.hxx>
#include <TCollection_AsciiString.hxx>

#include <gtest/gtest.h>

#include <string>

namespace
{
  std::u16string units(const TCollection_ExtendedString& theString)
  {
    return std::u16string(theString.ToExtString(), static_cast<std::size_t>(theString.Length()));
  }
}

// U+4E2D (middle) and U+6587 (text) are in every Chinese code page, and
// U+00E9 in the Western ones.
TEST(Resource_Unicode, KnownCharactersFromEachCodePage)
{
  struct Case { const char* name; Resource_FormatType format; const char* bytes; std::u16string text; };
  const Case aCases[] = {
    { "gbk",       Resource_FormatType_GBK,          "\xD6\xD0\xCE\xC4 A", u"\u4E2D\u6587 A" },
    { "gb",        Resource_FormatType_GB,           "\xD6\xD0\xCE\xC4",   u"\u4E2D\u6587" },
    { "big5",      Resource_FormatType_Big5,         "\xA4\xA4\xA4\xE5",   u"\u4E2D\u6587" },
    { "sjis",      Resource_FormatType_SJIS,         "\x92\x86\x95\xB6\\", u"\u4E2D\u6587\\" },
    { "euc",       Resource_FormatType_EUC,          "\xC7\xD1",           u"\uD55C" },
    { "ansi",      Resource_FormatType_NoConversion, "caf\xE9",            u"caf\u00E9" },
    { "utf8",      Resource_FormatType_UTF8,         "caf\xC3\xA9",        u"caf\u00E9" },
    { "cp1251",    Resource_FormatType_CP1251,       "\xC4\xE0",           u"\u0414\u0430" },
    { "cp1252",    Resource_FormatType_CP1252,       "\x80",               u"\u20AC" },
    { "iso8859_7", Resource_FormatType_iso8859_7,    "\xE1",               u"\u03B1" },
  };
  for (const Case& aCase : aCases)
  {
    TCollection_ExtendedString aResult;
    Resource_Unicode::ConvertFormatToUnicode(aCase.format, aCase.bytes, aResult);
    EXPECT_EQ(units(aResult), aCase.text) << aCase.name;

    // And back, where the code page has a form for every character.
    char aBuffer[64];
    char* aPtr = aBuffer;
    ASSERT_TRUE(Resource_Unicode::ConvertUnicodeToFormat(aCase.format, aResult, aPtr, sizeof(aBuffer))) << aCase.name;
    EXPECT_STREQ(aBuffer, aCase.bytes) << aCase.name;
  }
}

TEST(Resource_Unicode, GbkAndBig5ReportUndefinedBytes)
{
  TCollection_ExtendedString aResult;
  EXPECT_TRUE(Resource_Unicode::ConvertGBKToUnicode("\xD6\xD0", aResult));
  EXPECT_EQ(units(aResult), u"\u4E2D");
  EXPECT_STREQ(TCollection_AsciiString(aResult).ToCString(), "\xE4\xB8\xAD");

  EXPECT_TRUE(Resource_Unicode::ConvertBig5ToUnicode("\xA4\xA4", aResult));
  EXPECT_EQ(units(aResult), u"\u4E2D");

  struct Case { const char* name; const char* bytes; };
  const Case aBadGbk[] = { { "cutLead", "A\xD6" }, { "byteFF", "\xFF\xFF" }, { "badTrail", "\x81\x7F" } };
  for (const Case& aCase : aBadGbk)
  {
    EXPECT_FALSE(Resource_Unicode::ConvertGBKToUnicode(aCase.bytes, aResult)) << aCase.name;
    EXPECT_TRUE(aResult.IsEmpty()) << aCase.name;
  }
  EXPECT_FALSE(Resource_Unicode::ConvertBig5ToUnicode("\xA4", aResult));

  // The lenient conversions go on with a replacement character.
  Resource_Unicode::ConvertGBToUnicode("a\xFF" "b", aResult);
  EXPECT_EQ(units(aResult), u"a\uFFFDb");
  Resource_Unicode::ConvertFormatToUnicode(Resource_FormatType_UTF8, "a\xFF", aResult);
  EXPECT_EQ(units(aResult), u"a\uFFFD");
}

TEST(Resource_Unicode, ConversionFromUnicodeFailsCleanly)
{
  const TCollection_ExtendedString aChinese(u"\u4E2D\u6587");
  char aSmall[4];
  char* aPtr = aSmall;
  EXPECT_FALSE(Resource_Unicode::ConvertUnicodeToGB(aChinese, aPtr, sizeof(aSmall))); // 4 bytes + zero do not fit
  EXPECT_STREQ(aSmall, "");
  char aLarge[16];
  aPtr = aLarge;
  EXPECT_TRUE(Resource_Unicode::ConvertUnicodeToGB(aChinese, aPtr, sizeof(aLarge)));
  EXPECT_STREQ(aLarge, "\xD6\xD0\xCE\xC4");
  EXPECT_FALSE(Resource_Unicode::ConvertUnicodeToANSI(aChinese, aPtr, sizeof(aLarge)));
  EXPECT_FALSE(Resource_Unicode::ConvertUnicodeToFormat(Resource_FormatType_CP1252, aChinese, aPtr, sizeof(aLarge)));
  EXPECT_FALSE(Resource_Unicode::ConvertUnicodeToFormat(Resource_FormatType_UTF8, aChinese, aPtr, 6)); // needs 7
  EXPECT_TRUE(Resource_Unicode::ConvertUnicodeToFormat(Resource_FormatType_UTF8, aChinese, aPtr, 7));
}

TEST(Resource_Unicode, ProcessWideFormat)
{
  const Resource_FormatType aPrevious = Resource_Unicode::GetFormat();
  EXPECT_EQ(static_cast<int>(Resource_SJIS), 0);
  EXPECT_EQ(static_cast<int>(Resource_SystemLocale), 5);
  Resource_Unicode::SetFormat(Resource_FormatType_Big5);
  TCollection_ExtendedString aResult;
  Resource_Unicode::ConvertFormatToUnicode("\xA4\xE5", aResult);
  EXPECT_EQ(units(aResult), u"\u6587");
  Resource_Unicode::SetFormat(aPrevious);
}
