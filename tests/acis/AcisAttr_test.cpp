#include <AcisAttr.h>

#include <gtest/gtest.h>

namespace
{
  void expectBytes(const Quantity_Color& theColor, const int theRed, const int theGreen, const int theBlue)
  {
    double aRgb[3] = { 0.0, 0.0, 0.0 };
    theColor.Values(aRgb[0], aRgb[1], aRgb[2], Quantity_TOC_sRGB);
    EXPECT_NEAR(theRed / 255.0, aRgb[0], 1e-6);
    EXPECT_NEAR(theGreen / 255.0, aRgb[1], 1e-6);
    EXPECT_NEAR(theBlue / 255.0, aRgb[2], 1e-6);
  }
}

TEST(AcisAttr, PaletteEntries)
{
  const struct
  {
    int Index;
    int Red, Green, Blue;
  } THE_ROWS[] = {
    { 0, 0, 0, 0 },       { 7, 255, 255, 255 }, { 10, 255, 0, 0 },    { 11, 255, 170, 170 }, { 12, 189, 0, 0 },
    { 13, 189, 126, 126 }, { 20, 255, 63, 0 },  { 21, 255, 191, 170 }, { 31, 255, 212, 170 }, { 45, 129, 118, 86 },
    { 57, 104, 104, 69 }, { 135, 86, 129, 129 }, { 199, 66, 53, 79 },  { 249, 79, 53, 59 },   { 250, 51, 51, 51 },
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Index);
    expectBytes(AcisAttr::DecodeAdeskColor(aRow.Index), aRow.Red, aRow.Green, aRow.Blue);
  }
  for (const int anOutside : { -1, 256 })
    EXPECT_FALSE(AcisAttr::DecodeAdeskColor(anOutside).IsDifferent(Quantity_Color(Quantity_NOC_WHITE)));
}

TEST(AcisAttr, ApproximatePaletteCodes)
{
  const struct
  {
    const char* Name;
    double Red, Green, Blue;
    int Index;
  } THE_ROWS[] = {
    { "red takes the named entry", 1, 0, 0, 1 },
    { "white takes the named entry", 1, 1, 1, 7 },
    { "black is never entry 0", 0, 0, 0, 250 },
    { "mid grey", 0.5, 0.5, 0.5, 9 },
    { "orange", 1, 0.5, 0, 30 },
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    EXPECT_EQ(aRow.Index, AcisAttr::EncodeApproxAdeskColor(Quantity_Color(aRow.Red, aRow.Green, aRow.Blue, Quantity_TOC_sRGB)));
  }
  EXPECT_EQ(-1, AcisAttr::EncodeAdeskColor(AcisAttr::DecodeAdeskColor(5)));
}

TEST(AcisAttr, EightColourCodes)
{
  for (int aCode = 0; aCode < 8; ++aCode)
  {
    SCOPED_TRACE(aCode);
    EXPECT_EQ(aCode, AcisAttr::EncodeColor(AcisAttr::DecodeColor(aCode)));
  }
  EXPECT_EQ(5, AcisAttr::EncodeColor(Quantity_Color(1, 1, 0, Quantity_TOC_RGB)));
  EXPECT_EQ(-1, AcisAttr::EncodeColor(Quantity_Color(1, 0.5, 0, Quantity_TOC_RGB)));
}

TEST(AcisAttr, TrueColourWordsComeBackByteForByte)
{
  expectBytes(AcisAttr::DecodeTrueColor(static_cast<int>(0xC3000005u)), 0, 0, 255);
  expectBytes(AcisAttr::DecodeTrueColor(static_cast<int>(0xC2FF8000u)), 255, 128, 0);
  EXPECT_FALSE(AcisAttr::DecodeTrueColor(0).IsDifferent(Quantity_Color(Quantity_NOC_WHITE)));
  // Every byte value survives a decode and encode.
  for (unsigned int aByte = 0; aByte < 256; ++aByte)
  {
    const unsigned int aWord = 0xC2000000u | (aByte << 16) | ((255 - aByte) << 8) | (aByte / 2);
    ASSERT_EQ(static_cast<int>(aWord), AcisAttr::EncodeTrueColor(AcisAttr::DecodeTrueColor(static_cast<int>(aWord)))) << aByte;
  }
  EXPECT_EQ(static_cast<int>(0xC2FF0000u), AcisAttr::EncodeTrueColor(Quantity_Color(1, 0, 0, Quantity_TOC_sRGB)));
}
