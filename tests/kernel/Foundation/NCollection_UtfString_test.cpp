#include <NCollection_UtfString.hxx>

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(NCollection_UtfString, ConvertsBetweenEveryEncoding)
{
  // a, e-acute (2 bytes), CJK (3 bytes), emoji (4 bytes, a UTF-16 pair)
  const char* anUtf8 = "a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80";
  const NCollection_Utf8String aStr8(anUtf8);
  EXPECT_EQ(aStr8.Length(), 4);
  EXPECT_EQ(aStr8.Size(), 10);

  const NCollection_Utf16String aStr16 = aStr8.ToUtf16();
  EXPECT_EQ(aStr16.Length(), 4);
  EXPECT_EQ(aStr16.Size(), 10); // 5 units of 2 bytes
  const NCollection_Utf32String aStr32 = aStr16.ToUtf32();
  EXPECT_EQ(aStr32.Size(), 16);
  const NCollection_UtfWideString aWide = aStr32.ToUtfWide();
  EXPECT_EQ(std::wstring(aWide.ToCString()), std::wstring(L"a\u00E9\u4E2D\U0001F600"));
  EXPECT_STREQ(aWide.ToUtf8().ToCString(), anUtf8);
  EXPECT_EQ(aStr16.ToUtf8(), aStr8);

  const Standard_Utf32Char anExpected[] = { 0x61, 0xE9, 0x4E2D, 0x1F600 };
  for (int anIndex = 0; anIndex < 4; ++anIndex)
  {
    EXPECT_EQ(aStr8.GetChar(anIndex), anExpected[anIndex]) << anIndex;
    EXPECT_EQ(aStr16[anIndex], anExpected[anIndex]) << anIndex;
  }
  EXPECT_EQ(aStr8.GetChar(4), 0u);
  EXPECT_EQ(aStr8.GetCharBuffer(-1), nullptr);
  EXPECT_STREQ(aStr8.SubString(1, 3).ToCString(), "\xC3\xA9\xE4\xB8\xAD");
  EXPECT_EQ(aStr8.SubString(3, 1).Length(), 0);
}

TEST(NCollection_UtfString, IteratorAdvancesAndFlagsInvalidInput)
{
  struct Case { const char* name; const char* utf8; std::vector<Standard_Utf32Char> chars; std::vector<bool> valid; };
  const Case aCases[] = {
    { "valid",       "A\xC3\xA9",        { 0x41, 0xE9 },              { true, true } },
    { "badLead",     "\xFF" "A",         { 0xFFFD, 0x41 },            { false, true } },
    { "cutSequence", "\xE4\xB8" "A",     { 0xFFFD, 0x41 },            { false, true } },
    { "overlong",    "\xC1\xBF",         { 0xFFFD, 0xFFFD },          { false, false } },
  };
  for (const Case& aCase : aCases)
  {
    std::vector<Standard_Utf32Char> aChars;
    std::vector<bool> aValid;
    for (NCollection_Utf8Iter anIter(aCase.utf8); *anIter != 0; ++anIter)
    {
      aChars.push_back(*anIter);
      aValid.push_back(anIter.IsValid());
      EXPECT_EQ(anIter.Index(), static_cast<int>(aChars.size()) - 1) << aCase.name;
    }
    EXPECT_EQ(aChars, aCase.chars) << aCase.name;
    EXPECT_EQ(aValid, aCase.valid) << aCase.name;
  }

  NCollection_Utf8Iter anIter("\xF0\x9F\x98\x80");
  EXPECT_EQ(anIter.AdvanceBytesUtf8(), 4);
  EXPECT_EQ(anIter.AdvanceBytesUtf16(), 4);
  EXPECT_EQ(anIter.AdvanceCodeUnitsUtf16(), 2);
  EXPECT_EQ(anIter.BufferNext() - anIter.BufferHere(), 4);
}

TEST(NCollection_UtfString, BoundedInputAndSelfAssignment)
{
  const char16_t aUnits[] = { u'a', u'b', 0xD83D, 0xDE00, u'c', 0 };
  const NCollection_Utf8String aCut(aUnits, 3); // the pair is cut: a lone high surrogate
  EXPECT_STREQ(aCut.ToCString(), "ab\xEF\xBF\xBD");
  EXPECT_EQ(aCut.Length(), 3);

  NCollection_Utf8String aStr("abc");
  aStr = aStr.ToCString() + 1; // from a tail of itself
  EXPECT_STREQ(aStr.ToCString(), "bc");

  NCollection_Utf8String aSum = NCollection_Utf8String("x") + NCollection_Utf8String("\xC3\xA9");
  EXPECT_EQ(aSum.Length(), 2);
  aSum += NCollection_Utf8String("!");
  EXPECT_STREQ(aSum.ToCString(), "x\xC3\xA9!");
  EXPECT_TRUE(NCollection_Utf8String().IsEmpty());
}
