#include <Quantity_ColorRGBA.hxx>
#include <Quantity_ColorRGBAHasher.hxx>

#include <cstring>

namespace
{
  int hexDigit(const char theChar)
  {
    if (theChar >= '0' && theChar <= '9')
      return theChar - '0';
    if (theChar >= 'a' && theChar <= 'f')
      return theChar - 'a' + 10;
    if (theChar >= 'A' && theChar <= 'F')
      return theChar - 'A' + 10;
    return -1;
  }

  int toByte(const double theValue)
  {
    if (!(theValue > 0.0))
      return 0;
    return theValue >= 1.0 ? 255 : int(theValue * 255.0 + 0.5);
  }
}

bool Quantity_ColorRGBA::ColorFromName(const char* theColorNameString, Quantity_ColorRGBA& theColor)
{
  Quantity_Color aColor;
  if (!Quantity_Color::ColorFromName(theColorNameString, aColor))
    return false;
  theColor = Quantity_ColorRGBA(aColor, 1.0f);
  return true;
}

bool Quantity_ColorRGBA::ColorFromHex(const char* theHexCode, Quantity_ColorRGBA& theColor,
                                      const bool theAlphaComponentIsOff)
{
  if (theHexCode == nullptr)
    return false;
  const char* aDigits = theHexCode[0] == '#' ? theHexCode + 1 : theHexCode;
  // Bounded scan: longer texts are refused without reading past 9 characters.
  const size_t aLen = strnlen(aDigits, 9);
  const bool isShort = aLen == 3 || aLen == 4;
  const bool hasAlpha = aLen == 4 || aLen == 8;
  if ((aLen != 3 && aLen != 4 && aLen != 6 && aLen != 8) || (hasAlpha && theAlphaComponentIsOff))
    return false;

  int aValues[4] = { 0, 0, 0, 255 };
  const int aNbComps = hasAlpha ? 4 : 3;
  const int aDigitsPerComp = isShort ? 1 : 2;
  for (int aComp = 0; aComp < aNbComps; ++aComp)
  {
    int aValue = 0;
    for (int aDigit = 0; aDigit < aDigitsPerComp; ++aDigit)
    {
      const int aNibble = hexDigit(aDigits[aComp * aDigitsPerComp + aDigit]);
      if (aNibble < 0)
        return false;
      aValue = aValue * 16 + aNibble;
    }
    aValues[aComp] = isShort ? aValue * 17 : aValue; // "f" is "ff"
  }

  theColor = Quantity_ColorRGBA(Quantity_Color(aValues[0] / 255.0, aValues[1] / 255.0, aValues[2] / 255.0, Quantity_TOC_sRGB),
                                float(aValues[3] / 255.0));
  return true;
}

TCollection_AsciiString Quantity_ColorRGBA::ColorToHex(const Quantity_ColorRGBA& theColor, const bool theToPrefixHash)
{
  double aRgb[3] = { 0.0, 0.0, 0.0 };
  theColor.GetRGB().Values(aRgb[0], aRgb[1], aRgb[2], Quantity_TOC_sRGB);
  const int aBytes[4] = { toByte(aRgb[0]), toByte(aRgb[1]), toByte(aRgb[2]), toByte(theColor.Alpha()) };
  static const char THE_HEX[] = "0123456789abcdef";
  TCollection_AsciiString aText = theToPrefixHash ? "#" : "";
  for (const int aByte : aBytes)
  {
    aText += THE_HEX[aByte >> 4];
    aText += THE_HEX[aByte & 15];
  }
  return aText;
}

Standard_Integer HashCode(const Quantity_ColorRGBA& theColor, const Standard_Integer theUpperBound)
{
  return Quantity_ColorRGBAHasher::HashCode(theColor, theUpperBound);
}
