#include <TCollection_AsciiString.hxx>
#include <TCollection_ExtendedString.hxx>
#include <TCollection_HAsciiString.hxx>

#include <Standard_NegativeValue.hxx>
#include <Standard_NumericError.hxx>
#include <Standard_OutOfRange.hxx>

#include "Standard_TestLocale.hxx"

#include <gtest/gtest.h>

#include <clocale>
#include <functional>
#include <set>
#include <sstream>
#include <string>

namespace
{
  // Runs theAction and returns the message of the Standard_OutOfRange it
  // raises, or "<none>" when it raises nothing.
  std::string outOfRangeText(const std::function<void()>& theAction)
  {
    try
    {
      theAction();
    }
    catch (const Standard_OutOfRange& theError)
    {
      return theError.GetMessageString();
    }
    return "<none>";
  }
}

TEST(TCollection_AsciiString, RealToTextIsGeneralFormWithSixDigits)
{
  struct Case { const char* name; double value; const char* text; };
  const Case aCases[] = {
    { "one",            1.0,          "1" },
    { "tenth",          0.1,          "0.1" },
    { "tiny",           1e-10,        "1e-10" },
    { "zero",           0.0,          "0" },
    { "negative",      -2.5,          "-2.5" },
    { "rounded",        1234.567,     "1234.57" },
    { "sixDigits",      123456.0,     "123456" },
    { "sevenDigits",    1234567.0,    "1.23457e+06" },
    { "smallFixed",     0.0001,       "0.0001" },
    { "smallExp",       0.00001,      "1e-05" },
    { "thirdNoZeros",   1.0 / 3.0,    "0.333333" },
    { "half",           12.5,         "12.5" },
  };
  for (const Case& aCase : aCases)
  {
    EXPECT_STREQ(TCollection_AsciiString(aCase.value).ToCString(), aCase.text) << aCase.name;
    TCollection_AsciiString aCat("t=");
    aCat += aCase.value;
    EXPECT_EQ(aCat, TCollection_AsciiString("t=") + aCase.text) << aCase.name;
  }
}

TEST(TCollection_AsciiString, NumbersIgnoreTheLocale)
{
  std::string aText;
  bool isReal = false;
  double aValue = 0.0;
  {
    TestLocale::CommaLocale aLocale;
    if (!aLocale.IsActive())
      GTEST_SKIP() << "no locale with a decimal comma is installed or can be compiled with localedef";
    aText = TCollection_AsciiString(2.5).ToCString();
    isReal = TCollection_AsciiString("2.5").IsRealValue();
    aValue = TCollection_AsciiString("2.5").RealValue();
  }
  EXPECT_EQ(aText, "2.5");
  EXPECT_TRUE(isReal);
  EXPECT_EQ(aValue, 2.5);
}

TEST(TCollection_AsciiString, SubStringBoundsAndMessage)
{
  const TCollection_AsciiString aStr("abcdef");
  EXPECT_EQ(aStr.SubString(2, 4), "bcd");
  EXPECT_EQ(aStr.SubString(1, 6), "abcdef");
  EXPECT_EQ(aStr.SubString(6, 6), "f");

  struct Case { const char* name; int from; int to; };
  const Case aBad[] = {
    { "fromZero",   0, 3 },
    { "toPastEnd",  2, 7 },
    { "reversed",   4, 3 },
    { "emptyRange", 7, 6 },
  };
  for (const Case& aCase : aBad)
  {
    EXPECT_EQ(outOfRangeText([&]() { aStr.SubString(aCase.from, aCase.to); }),
              "TCollection_AsciiString::SubString() out of range") << aCase.name;
  }
  // A one-character string has no second character to start from.
  EXPECT_EQ(outOfRangeText([]() { TCollection_AsciiString("x").SubString(2, 1); }),
            "TCollection_AsciiString::SubString() out of range");
}

TEST(TCollection_AsciiString, IndexedAccessRejectsOutOfRangePositions)
{
  TCollection_AsciiString aStr("abc");
  EXPECT_EQ(aStr.Value(1), 'a');
  EXPECT_EQ(aStr.Value(3), 'c');
  EXPECT_THROW(aStr.Value(0), Standard_OutOfRange);
  EXPECT_THROW(aStr.Value(4), Standard_OutOfRange);
  EXPECT_THROW(aStr.SetValue(4, 'x'), Standard_OutOfRange);
  EXPECT_THROW(aStr.Insert(5, 'x'), Standard_OutOfRange);
  EXPECT_THROW(aStr.Remove(2, 3), Standard_OutOfRange);
  EXPECT_THROW(aStr.Trunc(4), Standard_OutOfRange);
  EXPECT_THROW(aStr.Split(4), Standard_OutOfRange);
  EXPECT_THROW(aStr.LeftJustify(-1, ' '), Standard_NegativeValue);
  EXPECT_EQ(aStr, "abc"); // failed edits leave the string as it was
}

TEST(TCollection_AsciiString, EditingOperations)
{
  struct Case { const char* name; std::function<void(TCollection_AsciiString&)> edit; const char* input; const char* expected; };
  const Case aCases[] = {
    { "insertFront",     [](TCollection_AsciiString& s) { s.Insert(1, "xy"); },            "abc",       "xyabc" },
    { "insertEnd",       [](TCollection_AsciiString& s) { s.Insert(4, 'z'); },             "abc",       "abcz" },
    { "insertSelf",      [](TCollection_AsciiString& s) { s.Insert(2, s); },               "ab",        "aabb" },
    { "insertAfter0",    [](TCollection_AsciiString& s) { s.InsertAfter(0, "_"); },        "ab",        "_ab" },
    { "insertBefore2",   [](TCollection_AsciiString& s) { s.InsertBefore(2, "_"); },       "ab",        "a_b" },
    { "setValueGrows",   [](TCollection_AsciiString& s) { s.SetValue(3, "XYZ"); },         "abcd",      "abXYZ" },
    { "setValueAppend",  [](TCollection_AsciiString& s) { s.SetValue(5, "!"); },           "abcd",      "abcd!" },
    { "removeMiddle",    [](TCollection_AsciiString& s) { s.Remove(2, 2); },               "abcde",     "ade" },
    { "removeAllCase",   [](TCollection_AsciiString& s) { s.RemoveAll('a', false); },      "aAbA",      "b" },
    { "removeAllExact",  [](TCollection_AsciiString& s) { s.RemoveAll('a'); },             "aAbA",      "AbA" },
    { "trunc",           [](TCollection_AsciiString& s) { s.Trunc(2); },                   "abcde",     "ab" },
    { "truncZero",       [](TCollection_AsciiString& s) { s.Trunc(0); },                   "abcde",     "" },
    { "changeAll",       [](TCollection_AsciiString& s) { s.ChangeAll('_', ' '); },        "a_b_c",     "a b c" },
    { "changeAllNoCase", [](TCollection_AsciiString& s) { s.ChangeAll('x', '-', false); }, "aXbx",      "a-b-" },
    { "leftAdjust",      [](TCollection_AsciiString& s) { s.LeftAdjust(); },               " \t ab ",   "ab " },
    { "rightAdjust",     [](TCollection_AsciiString& s) { s.RightAdjust(); },              " ab \r\n",  " ab" },
    { "leftJustify",     [](TCollection_AsciiString& s) { s.LeftJustify(5, '.'); },        "ab",        "ab..." },
    { "rightJustify",    [](TCollection_AsciiString& s) { s.RightJustify(5, '.'); },       "ab",        "...ab" },
    { "justifyShorter",  [](TCollection_AsciiString& s) { s.RightJustify(1, '.'); },       "ab",        "ab" },
    { "centerOdd",       [](TCollection_AsciiString& s) { s.Center(5, '*'); },             "ab",        "**ab*" },
    { "centerEven",      [](TCollection_AsciiString& s) { s.Center(6, '*'); },             "ab",        "**ab**" },
    { "upper",           [](TCollection_AsciiString& s) { s.UpperCase(); },                "aB1\xC3\xA9", "AB1\xC3\xA9" },
    { "lower",           [](TCollection_AsciiString& s) { s.LowerCase(); },                "aB1\xC3\x89", "ab1\xC3\x89" },
    { "capitalize",      [](TCollection_AsciiString& s) { s.Capitalize(); },               "wHITE room", "White room" },
    { "prepend",         [](TCollection_AsciiString& s) { s.Prepend("pre-"); },            "fix",       "pre-fix" },
    { "catChar",         [](TCollection_AsciiString& s) { s += 'x'; },                     "a",         "ax" },
    { "catZeroChar",     [](TCollection_AsciiString& s) { s += '\0'; },                    "a",         "a" },
    { "catInt",          [](TCollection_AsciiString& s) { s += -42; },                     "n=",        "n=-42" },
    { "clear",           [](TCollection_AsciiString& s) { s.Clear(); },                    "abc",       "" },
  };
  for (const Case& aCase : aCases)
  {
    TCollection_AsciiString aStr(aCase.input);
    aCase.edit(aStr);
    EXPECT_STREQ(aStr.ToCString(), aCase.expected) << aCase.name;
    EXPECT_EQ(aStr.Length(), static_cast<int>(std::string(aCase.expected).size())) << aCase.name;
  }
}

TEST(TCollection_AsciiString, SplitKeepsHeadAndReturnsTail)
{
  TCollection_AsciiString aStr("key=value");
  const TCollection_AsciiString aTail = aStr.Split(4);
  EXPECT_EQ(aStr, "key=");
  EXPECT_EQ(aTail, "value");
  TCollection_AsciiString anAll("abc");
  EXPECT_TRUE(anAll.Split(3).IsEmpty());
  EXPECT_EQ(anAll, "abc");
}

TEST(TCollection_AsciiString, Searching)
{
  const TCollection_AsciiString aStr("abcabc");
  EXPECT_EQ(aStr.Search("bc"), 2);
  EXPECT_EQ(aStr.SearchFromEnd("bc"), 5);
  EXPECT_EQ(aStr.Search("x"), -1);
  EXPECT_EQ(aStr.SearchFromEnd("x"), -1);
  EXPECT_EQ(aStr.Search(""), -1);

  EXPECT_EQ(aStr.Location(TCollection_AsciiString("bc"), 3, 6), 5);
  EXPECT_EQ(aStr.Location(TCollection_AsciiString("bc"), 1, 2), 0); // the occurrence must fit in the range
  EXPECT_EQ(aStr.Location(2, 'a', 1, 6), 4);
  EXPECT_EQ(aStr.Location(3, 'a', 1, 6), 0);
  EXPECT_EQ(aStr.Location(1, 'c', 4, 6), 6);
  EXPECT_THROW(aStr.Location(1, 'c', 0, 6), Standard_OutOfRange);
  EXPECT_THROW(aStr.Location(1, 'c', 2, 7), Standard_OutOfRange);

  EXPECT_EQ(aStr.FirstLocationInSet("xc", 1, 6), 3);
  EXPECT_EQ(aStr.FirstLocationInSet("xyz", 1, 6), 0);
  EXPECT_EQ(aStr.FirstLocationNotInSet("ab", 1, 6), 3);
  EXPECT_EQ(aStr.FirstLocationNotInSet("abc", 1, 6), 0);

  EXPECT_TRUE(aStr.StartsWith("abca"));
  EXPECT_FALSE(aStr.StartsWith("abcabca"));
  EXPECT_TRUE(aStr.EndsWith("cabc"));
  EXPECT_TRUE(aStr.EndsWith(""));
  EXPECT_FALSE(aStr.EndsWith("b"));
}

TEST(TCollection_AsciiString, Tokens)
{
  struct Case { const char* name; const char* text; const char* separators; int which; const char* token; };
  const Case aCases[] = {
    { "first",           "  alpha beta\tgamma ", " \t", 1, "alpha" },
    { "third",           "  alpha beta\tgamma ", " \t", 3, "gamma" },
    { "beyond",          "  alpha beta\tgamma ", " \t", 4, "" },
    { "runOfSeparators", "a,,b",                 ",",   2, "b" },
    { "zeroIndex",       "a b",                  " ",   0, "" },
    { "empty",           "",                     " ",   1, "" },
  };
  for (const Case& aCase : aCases)
  {
    EXPECT_STREQ(TCollection_AsciiString(aCase.text).Token(aCase.separators, aCase.which).ToCString(), aCase.token)
      << aCase.name;
  }
}

TEST(TCollection_AsciiString, NumberRecognition)
{
  struct Case { const char* name; const char* text; bool isInteger; bool isReal; };
  const Case aCases[] = {
    { "plain",            "42",        true,  true },
    { "signed",           "-7",        true,  true },
    { "paddedCode",       "  0",       true,  true },
    { "trailingCR",       "999\r",     true,  true },
    { "trailingBlanks",   "12 \t",     true,  true },
    { "decimal",          "1.5",       false, true },
    { "exponent",         "1e5",       false, true },
    { "leadingDot",       ".5",        false, true },
    { "signOnly",         "-",         false, false },
    { "empty",            "",          false, false },
    { "word",             "abc",       false, false },
    { "trailingGarbage",  "12abc",     false, false },
    { "innerBlank",       "1 2",       false, false },
    { "comma",            "1,5",       false, false },
    { "overflow",         "99999999999", false, true },
  };
  for (const Case& aCase : aCases)
  {
    const TCollection_AsciiString aStr(aCase.text);
    EXPECT_EQ(aStr.IsIntegerValue(), aCase.isInteger) << aCase.name;
    EXPECT_EQ(aStr.IsRealValue(), aCase.isReal) << aCase.name;
  }
  EXPECT_EQ(TCollection_AsciiString("  17\r").IntegerValue(), 17);
  EXPECT_EQ(TCollection_AsciiString("-2.5e2").RealValue(), -250.0);
  EXPECT_TRUE(TCollection_AsciiString("2.5mm").IsRealValue(false));
  EXPECT_THROW(TCollection_AsciiString("x").IntegerValue(), Standard_NumericError);
  EXPECT_THROW(TCollection_AsciiString("").RealValue(), Standard_NumericError);
}

TEST(TCollection_AsciiString, ComparisonAndHashing)
{
  const TCollection_AsciiString anA("abc"), aB("abd"), aHigh("\xC3\xA9");
  EXPECT_TRUE(anA.IsLess(aB));
  EXPECT_TRUE(aB.IsGreater(anA));
  EXPECT_TRUE(anA.IsLess("abcd"));
  EXPECT_TRUE(anA.IsLess(aHigh)); // bytes compare unsigned, so UTF-8 sorts after ASCII
  EXPECT_TRUE(anA.IsEqual("abc"));
  EXPECT_TRUE(anA.IsDifferent(aB));
  EXPECT_TRUE(TCollection_AsciiString::IsSameString("AbC", "aBc", false));
  EXPECT_FALSE(TCollection_AsciiString::IsSameString("AbC", "aBc", true));

  std::set<int> aBuckets;
  for (int anIter = 0; anIter < 200; ++anIter)
  {
    const TCollection_AsciiString aKey = TCollection_AsciiString("key") + anIter;
    const int aHash = TCollection_AsciiString::HashCode(aKey, 64);
    ASSERT_GE(aHash, 1);
    ASSERT_LE(aHash, 64);
    EXPECT_EQ(aHash, HashCode(TCollection_AsciiString(aKey.ToCString()), 64));
    aBuckets.insert(aHash);
  }
  EXPECT_GT(aBuckets.size(), 48u); // 200 similar keys must spread over most buckets
}

TEST(TCollection_AsciiString, FromExtendedStringWritesUtf8OrReplacement)
{
  const char16_t aText[] = { u'a', 0x00E9, 0x4E2D, 0xD83D, 0xDE00, 0 }; // a, e-acute, CJK, emoji
  const TCollection_ExtendedString anExt(aText);
  EXPECT_STREQ(TCollection_AsciiString(anExt).ToCString(), "a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80");
  EXPECT_STREQ(TCollection_AsciiString(anExt, '?').ToCString(), "a???");
  EXPECT_STREQ(TCollection_AsciiString(L"\u00e9t\u00e9").ToCString(), "\xC3\xA9t\xC3\xA9");
}

TEST(TCollection_AsciiString, StreamsAndCopies)
{
  std::ostringstream anOut;
  anOut << TCollection_AsciiString("x=") + 3;
  EXPECT_EQ(anOut.str(), "x=3");

  std::istringstream anIn("  word rest");
  TCollection_AsciiString aWord;
  anIn >> aWord;
  EXPECT_EQ(aWord, "word");

  TCollection_AsciiString aFirst("one"), aSecond("two");
  aFirst.Swap(aSecond);
  EXPECT_EQ(aFirst, "two");
  EXPECT_EQ(aSecond, "one");
  aFirst.Move(std::move(aSecond));
  EXPECT_EQ(aFirst, "one");
  EXPECT_EQ(TCollection_AsciiString("abc", 2), "ab");
  EXPECT_EQ(TCollection_AsciiString(3, '-'), "---");
  EXPECT_EQ(TCollection_AsciiString(static_cast<Standard_CString>(nullptr)), "");
  EXPECT_EQ(TCollection_AsciiString("a \x01\x02").UsefullLength(), 1);
}

TEST(TCollection_HAsciiString, SharesOneStringAndGivesNewHandles)
{
  Handle(TCollection_HAsciiString) aStr = new TCollection_HAsciiString("  12 ");
  EXPECT_TRUE(aStr->IsIntegerValue());
  aStr->LeftAdjust();
  aStr->RightAdjust();
  EXPECT_EQ(aStr->String(), "12");
  const Handle(TCollection_HAsciiString) aSub = aStr->SubString(1, 1);
  EXPECT_EQ(aSub->String(), "1");
  EXPECT_EQ(aStr->String(), "12");
  EXPECT_EQ(aStr->Location(1, '2', 1, 2), 2);
  EXPECT_TRUE(aStr->IsKind(QRV_TYPE(Standard_Transient)));
  EXPECT_STREQ(aStr->DynamicType()->Name(), "TCollection_HAsciiString");
  EXPECT_THROW(aStr->SubString(2, 3), Standard_OutOfRange);
}
