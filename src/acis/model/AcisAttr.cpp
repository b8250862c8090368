#include "AcisAttr.h"

#include <array>
#include <cmath>

namespace
{
  typedef std::array<std::array<unsigned char, 3>, 256> Palette;

  //! The ACI palette: eight named colours, two greys, 24 hues of five
  //! levels in full and pale form, and six greys.
  const Palette& palette()
  {
    static const Palette THE_PALETTE = []() {
      Palette aPalette{};
      const unsigned char THE_FIRST[10][3] = { { 0, 0, 0 },       { 255, 0, 0 },     { 255, 255, 0 },  { 0, 255, 0 },
                                               { 0, 255, 255 },   { 0, 0, 255 },     { 255, 0, 255 },  { 255, 255, 255 },
                                               { 65, 65, 65 },    { 128, 128, 128 } };
      for (int anIndex = 0; anIndex < 10; ++anIndex)
        aPalette[anIndex] = { THE_FIRST[anIndex][0], THE_FIRST[anIndex][1], THE_FIRST[anIndex][2] };
      const unsigned char THE_STEPS[24][3] = { { 4, 0, 0 }, { 4, 1, 0 }, { 4, 2, 0 }, { 4, 3, 0 }, { 4, 4, 0 }, { 3, 4, 0 },
                                               { 2, 4, 0 }, { 1, 4, 0 }, { 0, 4, 0 }, { 0, 4, 1 }, { 0, 4, 2 }, { 0, 4, 3 },
                                               { 0, 4, 4 }, { 0, 3, 4 }, { 0, 2, 4 }, { 0, 1, 4 }, { 0, 0, 4 }, { 1, 0, 4 },
                                               { 2, 0, 4 }, { 3, 0, 4 }, { 4, 0, 4 }, { 4, 0, 3 }, { 4, 0, 2 }, { 4, 0, 1 } };
      const unsigned char THE_FULL[5][5] = { { 0, 63, 127, 191, 255 }, { 0, 46, 94, 141, 189 }, { 0, 31, 64, 96, 129 },
                                             { 0, 25, 52, 78, 104 },   { 0, 19, 39, 59, 79 } };
      const unsigned char THE_PALE[5][5] = { { 170, 191, 212, 234, 255 }, { 126, 141, 157, 173, 189 }, { 86, 96, 107, 118, 129 },
                                             { 69, 78, 86, 95, 104 },     { 53, 59, 66, 73, 79 } };
      for (int aHue = 0; aHue < 24; ++aHue)
        for (int aLevel = 0; aLevel < 5; ++aLevel)
          for (int aPale = 0; aPale < 2; ++aPale)
          {
            const unsigned char(&aRow)[5] = aPale == 0 ? THE_FULL[aLevel] : THE_PALE[aLevel];
            aPalette[10 + 10 * aHue + 2 * aLevel + aPale] = { aRow[THE_STEPS[aHue][0]], aRow[THE_STEPS[aHue][1]],
                                                              aRow[THE_STEPS[aHue][2]] };
          }
      const unsigned char THE_GREYS[6] = { 51, 80, 105, 130, 190, 255 };
      for (int anIndex = 0; anIndex < 6; ++anIndex)
        aPalette[250 + anIndex] = { THE_GREYS[anIndex], THE_GREYS[anIndex], THE_GREYS[anIndex] };
      return aPalette;
    }();
    return THE_PALETTE;
  }

  Quantity_Color fromBytes(const int theRed, const int theGreen, const int theBlue)
  {
    return Quantity_Color(theRed / 255.0, theGreen / 255.0, theBlue / 255.0, Quantity_TOC_sRGB);
  }

  //! A component in [0, 1] as the nearest byte.
  unsigned int toByte(const double theValue)
  {
    const double aClamped = theValue < 0.0 ? 0.0 : (theValue > 1.0 ? 1.0 : theValue);
    return static_cast<unsigned int>(std::lround(aClamped * 255.0));
  }
}

Quantity_Color AcisAttr::DecodeColor(const int theCode)
{
  switch (theCode)
  {
    case 0: return Quantity_Color(Quantity_NOC_BLACK);
    case 1: return Quantity_Color(Quantity_NOC_RED);
    case 2: return Quantity_Color(Quantity_NOC_GREEN);
    case 3: return Quantity_Color(Quantity_NOC_BLUE);
    case 4: return Quantity_Color(Quantity_NOC_CYAN);
    case 5: return Quantity_Color(Quantity_NOC_YELLOW);
    case 6: return Quantity_Color(Quantity_NOC_MAGENTA);
    default: return Quantity_Color(Quantity_NOC_WHITE);
  }
}

int AcisAttr::EncodeColor(const Quantity_Color& theColor)
{
  const double aComponents[3] = { theColor.Red(), theColor.Green(), theColor.Blue() };
  int aBits = 0;
  for (int anIndex = 0; anIndex < 3; ++anIndex)
  {
    if (std::fabs(aComponents[anIndex] - 1.0) <= Quantity_Color::Epsilon())
      aBits |= 1 << anIndex;
    else if (std::fabs(aComponents[anIndex]) > Quantity_Color::Epsilon())
      return -1;
  }
  // Bits red 1, green 2, blue 4 to the eight-colour code.
  static const int THE_CODES[8] = { 0, 1, 2, 5, 3, 6, 4, 7 };
  return THE_CODES[aBits];
}

Quantity_Color AcisAttr::DecodeAdeskColor(const int theIndex)
{
  if (theIndex < 0 || theIndex > 255)
    return Quantity_Color(Quantity_NOC_WHITE);
  const std::array<unsigned char, 3>& anEntry = palette()[theIndex];
  return fromBytes(anEntry[0], anEntry[1], anEntry[2]);
}

int AcisAttr::EncodeAdeskColor(const Quantity_Color& /*theColor*/)
{
  return -1;
}

int AcisAttr::EncodeApproxAdeskColor(const Quantity_Color& theColor)
{
  double aRgb[3] = { 0.0, 0.0, 0.0 };
  theColor.Values(aRgb[0], aRgb[1], aRgb[2], Quantity_TOC_sRGB);
  const bool isGrey = aRgb[0] == aRgb[1] && aRgb[0] == aRgb[2];
  int aBest = 0;
  double aBestDistance = 0.0;
  for (int anIndex = 1; anIndex <= 255; ++anIndex)
  {
    const std::array<unsigned char, 3>& anEntry = palette()[anIndex];
    if (isGrey && !(anEntry[0] == anEntry[1] && anEntry[0] == anEntry[2]))
      continue;
    double aDistance = 0.0;
    for (int aComponent = 0; aComponent < 3; ++aComponent)
    {
      const double aDelta = aRgb[aComponent] - anEntry[aComponent] / 255.0;
      aDistance += aDelta * aDelta;
    }
    if (aBest == 0 || aDistance < aBestDistance)
    {
      aBest = anIndex;
      aBestDistance = aDistance;
    }
    if (aBestDistance == 0.0)
      break;
  }
  return aBest;
}

Quantity_Color AcisAttr::DecodeTrueColor(const int theWord)
{
  const unsigned int aWord = static_cast<unsigned int>(theWord);
  switch (aWord >> 24)
  {
    case 0xC3: return DecodeAdeskColor(static_cast<int>(aWord & 0xFF));
    case 0xC2: return fromBytes((aWord >> 16) & 0xFF, (aWord >> 8) & 0xFF, aWord & 0xFF);
    default: return Quantity_Color(Quantity_NOC_WHITE);
  }
}

int AcisAttr::EncodeTrueColor(const Quantity_Color& theColor)
{
  double aRgb[3] = { 0.0, 0.0, 0.0 };
  theColor.Values(aRgb[0], aRgb[1], aRgb[2], Quantity_TOC_sRGB);
  const unsigned int aWord = (0xC2u << 24) | (toByte(aRgb[0]) << 16) | (toByte(aRgb[1]) << 8) | toByte(aRgb[2]);
  return static_cast<int>(aWord);
}
