#include <Standard_CLocaleSentry.hxx>
#include <Standard_CString.hxx>

#include "Standard_TestLocale.hxx"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace
{
  struct ParseCase
  {
    const char* name;
    const char* text;
    double      value;
    int         consumed; // characters read by the parse
  };

  const ParseCase THE_PARSE_CASES[] = {
    { "decimalPoint",  "2.5",        2.5,    3 },
    { "commaStops",    "2,5",        2.0,    1 },
    { "exponent",      "-1.25e-3 x", -1.25e-3, 8 },
    { "leadingBlanks", "  7.0",      7.0,    5 },
    { "notANumber",    "abc",        0.0,    0 },
  };

  void checkParsing()
  {
    for (const ParseCase& aCase : THE_PARSE_CASES)
    {
      char* anEnd = nullptr;
      EXPECT_EQ(Strtod(aCase.text, &anEnd), aCase.value) << aCase.name;
      EXPECT_EQ(anEnd - aCase.text, aCase.consumed) << aCase.name;
    }
    EXPECT_EQ(Atof("0.125"), 0.125);
  }

  std::string formatted(const double theValue)
  {
    char aBuffer[64];
    Sprintf(aBuffer, "%.3f|%g", theValue, theValue);
    char aBounded[8];
    Snprintf(aBounded, sizeof(aBounded), "%.3f", theValue);
    return std::string(aBuffer) + "|" + aBounded;
  }
}

TEST(Standard_CString, ParsingAndFormattingInTheCLocale)
{
  checkParsing();
  EXPECT_EQ(formatted(1234.5), "1234.500|1234.5|1234.50"); // Snprintf cuts at its size
}

// The point of these functions: the same results under a locale whose
// decimal mark is a comma, while the C library's own functions change.
TEST(Standard_CString, ParsingAndFormattingIgnoreACommaLocale)
{
  TestLocale::CommaLocale aLocale;
  if (!aLocale.IsActive())
    GTEST_SKIP() << "no locale with a decimal comma is installed or can be compiled with localedef";

  char aPlain[32];
  std::snprintf(aPlain, sizeof(aPlain), "%.1f", 2.5);
  ASSERT_STREQ(aPlain, "2,5") << "the locale does not use a decimal comma, so the test would prove nothing";

  checkParsing();
  EXPECT_EQ(formatted(1234.5), "1234.500|1234.5|1234.50");

  FILE* aFile = std::tmpfile();
  ASSERT_NE(aFile, nullptr);
  Fprintf(aFile, "%.2f", 0.5);
  std::rewind(aFile);
  char aRead[16] = {};
  ASSERT_NE(std::fgets(aRead, sizeof(aRead), aFile), nullptr);
  std::fclose(aFile);
  EXPECT_STREQ(aRead, "0.50");

  {
    Standard_CLocaleSentry aSentry;
    std::snprintf(aPlain, sizeof(aPlain), "%.1f", 2.5);
    EXPECT_STREQ(aPlain, "2.5");
    EXPECT_EQ(std::strtod("3.75", nullptr), 3.75);
  }
  std::snprintf(aPlain, sizeof(aPlain), "%.1f", 2.5);
  EXPECT_STREQ(aPlain, "2,5"); // the sentry gave the locale back

  // The sentry is per thread: another thread keeps the comma meanwhile.
  Standard_CLocaleSentry aSentry;
  std::string anOther;
  std::thread aThread([&anOther]() {
    char aText[32];
    std::snprintf(aText, sizeof(aText), "%.1f", 2.5);
    anOther = aText;
  });
  aThread.join();
  EXPECT_EQ(anOther, "2,5");
}

TEST(Standard_CString, HashAndEquality)
{
  EXPECT_TRUE(IsEqual("abc", "abc"));
  EXPECT_FALSE(IsEqual("abc", "abd"));
  EXPECT_FALSE(IsEqual("abc", static_cast<const char*>(nullptr)));
  EXPECT_TRUE(IsEqual(static_cast<const char*>(nullptr), static_cast<const char*>(nullptr)));
  for (const int anUpper : { 1, 2, 7, 1000003, 2147483647 })
  {
    const int aHash = HashCode("some key", anUpper);
    EXPECT_GE(aHash, 1);
    EXPECT_LE(aHash, anUpper);
    EXPECT_EQ(aHash, HashCode("some key!", 8, anUpper)); // the first 8 bytes only
  }
  EXPECT_NE(HashCodes("ab", 2), HashCodes("ba", 2));
}
