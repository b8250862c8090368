#include <obj/LazyProgressSentry.h>
#include <common/MeshTextNumbers.h>

#include <Standard_CString.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

// The fast path must give exactly what the kernel's Strtod gives, and stop where it stops.
TEST(MeshTextNumbersTest, RealsAsStrtod)
{
  const char* const aTexts[] = {
    "0", "  1.5", "\t-2.25e3 rest", "+3.75", "1e-45", "3.4028236e38", "1e400", "-0", ".5", "5.", "1.5e", "1.5e+",
    "0x1p3", "+-1", "inf", "-nan", "nan(123)", "12abc", "1.2.3", "", "   ", "x1", "7,5", "1e5x", "0.1000000000000000055511151231257827",
    "123456789012345678901234567890",
  };
  for (const char* aText : aTexts)
  {
    SCOPED_TRACE(aText);
    char* aRefEnd = nullptr;
    const double aRef = Strtod(aText, &aRefEnd);
    const char* anEnd = nullptr;
    const double aValue = MeshTextNumbers::ReadReal(aText, aText + std::strlen(aText), anEnd);
    EXPECT_EQ(aRefEnd - aText, anEnd - aText);
    if (std::isnan(aRef))
      EXPECT_TRUE(std::isnan(aValue));
    else
    {
      EXPECT_EQ(aRef, aValue);
      EXPECT_EQ(std::signbit(aRef), std::signbit(aValue));
    }
  }
}

TEST(MeshTextNumbersTest, Integers)
{
  struct Case
  {
    const char* Text;
    long long Value;
    int Consumed;
  };
  const Case aCases[] = {
    { "12 3", 12, 2 }, { "  -7x", -7, 4 }, { "+5", 5, 2 }, { "x", 0, 0 }, { "-", 0, 0 }, { "", 0, 0 },
    { "99999999999999999999999", 0, 23 }, // value saturates; checked below to stay huge
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Text);
    const char* anEnd = nullptr;
    const long long aValue = MeshTextNumbers::ReadInteger(aCase.Text, anEnd);
    EXPECT_EQ(aCase.Consumed, anEnd - aCase.Text);
    if (aCase.Consumed == 23)
      EXPECT_GT(aValue, (long long)INT32_MAX);
    else
      EXPECT_EQ(aCase.Value, aValue);
  }
}

namespace
{
  class CountingIndicator : public Message_ProgressIndicator
  {
  public:
    Standard_Boolean Show(const Standard_Boolean) override { return Standard_True; }
    Standard_Boolean UserBreak() override
    {
      ++NbAsked;
      return NbAsked >= BreakAt;
    }
    int NbAsked = 0;
    int BreakAt = 1000000;
  };
}

// The indicator hears of the items only every 2048, and is asked for a break only then.
TEST(LazyProgressSentryTest, Throttling)
{
  quorvane::handle<CountingIndicator> anIndicator = new CountingIndicator();
  anIndicator->BreakAt = 2;
  LazyProgressSentry aSentry(anIndicator, "items", 10000.0);
  int aCounted = 0;
  while (aSentry.Next())
    ++aCounted;
  // The first ask (item 2048) says go on, the second (item 4096) stops.
  EXPECT_EQ(2 * LazyProgressSentry::THE_THRESHOLD - 1, aCounted);
  EXPECT_EQ(2, anIndicator->NbAsked);
  EXPECT_TRUE(aSentry.IsAborted());
  EXPECT_FALSE(aSentry.Next()); // remembered, not asked again
  EXPECT_EQ(2, anIndicator->NbAsked);
  EXPECT_GT(anIndicator->GetPosition(), 0.4);
}
