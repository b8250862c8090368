#include "DxfData.h"

#include <Resource_Unicode.hxx>
#include <TCollection_ExtendedString.hxx>

#include <cmath>
#include <cstring>
#include <string>

namespace
{
  //! The columns of the entity system of theN: X, Y and Z axes.
  gp_Mat ecsMatrix(const gp_Dir& theN)
  {
    if (theN.Z() == 1.0)
      return gp_Mat(gp_XYZ(1.0, 0.0, 0.0), gp_XYZ(0.0, 1.0, 0.0), gp_XYZ(0.0, 0.0, 1.0));
    // Directions close to the world Z axis take their X axis from world Y,
    // so that the system does not turn wildly near the pole.
    constexpr double THE_POLE = 1.0 / 64.0;
    const gp_Dir anAx = std::abs(theN.X()) < THE_POLE && std::abs(theN.Y()) < THE_POLE
                          ? gp_Dir(0.0, 1.0, 0.0).Crossed(theN)
                          : gp_Dir(0.0, 0.0, 1.0).Crossed(theN);
    const gp_Dir anAy = theN.Crossed(anAx);
    gp_Mat aMatrix;
    aMatrix.SetCols(anAx.XYZ(), anAy.XYZ(), theN.XYZ());
    return aMatrix;
  }

  //! The code page of a $DWGCODEPAGE name; CP1252 for an unknown one.
  Resource_FormatType formatOf(const TCollection_AsciiString& theName)
  {
    struct Page
    {
      const char* Name;
      Resource_FormatType Format;
    };
    static const Page THE_PAGES[] = {
      { "ANSI_1250", Resource_FormatType_CP1250 }, { "ANSI_1251", Resource_FormatType_CP1251 },
      { "ANSI_1252", Resource_FormatType_CP1252 }, { "ANSI_1253", Resource_FormatType_CP1253 },
      { "ANSI_1254", Resource_FormatType_CP1254 }, { "ANSI_1255", Resource_FormatType_CP1255 },
      { "ANSI_1256", Resource_FormatType_CP1256 }, { "ANSI_1257", Resource_FormatType_CP1257 },
      { "ANSI_1258", Resource_FormatType_CP1258 }, { "ANSI_936", Resource_FormatType_GBK },
      { "ANSI_950", Resource_FormatType_Big5 },    { "ANSI_932", Resource_FormatType_SJIS },
      { "UTF-8", Resource_FormatType_UTF8 },       { "UTF8", Resource_FormatType_UTF8 },
    };
    for (const Page& aPage : THE_PAGES)
      if (theName.IsEqual(aPage.Name))
        return aPage.Format;
    return Resource_FormatType_CP1252;
  }

  //! theBytes of theFormat as text.
  TCollection_ExtendedString decodeBytes(const Resource_FormatType theFormat, const char* theBytes)
  {
    if (theFormat == Resource_FormatType_UTF8)
      return TCollection_ExtendedString(theBytes, Standard_True);
    TCollection_ExtendedString aText;
    Resource_Unicode::ConvertFormatToUnicode(theFormat, theBytes, aText);
    return aText;
  }

  int hexDigit(const char theChar)
  {
    if (theChar >= '0' && theChar <= '9')
      return theChar - '0';
    if (theChar >= 'A' && theChar <= 'F')
      return theChar - 'A' + 10;
    if (theChar >= 'a' && theChar <= 'f')
      return theChar - 'a' + 10;
    return -1;
  }

  //! The code of a "\U+XXXX" escape at theText; -1 when there is none.
  int escapeAt(const char* theText)
  {
    if (std::strncmp(theText, "\\U+", 3) != 0 && std::strncmp(theText, "\\u+", 3) != 0)
      return -1;
    int aCode = 0;
    for (int anIndex = 3; anIndex < 7; ++anIndex)
    {
      const int aDigit = hexDigit(theText[anIndex]);
      if (aDigit < 0)
        return -1;
      aCode = aCode * 16 + aDigit;
    }
    return aCode;
  }
}

gp_Mat DxfData::ECSToWCS(const gp_Dir& theN, gp_Pnt& theP)
{
  const gp_Mat aMatrix = ecsMatrix(theN);
  theP.ChangeCoord().Multiply(aMatrix);
  return aMatrix;
}

gp_Trsf DxfData::ECSToWCS(const gp_Dir& theN, const gp_Pnt& theP, const double theAngle)
{
  gp_Mat aRotation;
  aRotation.SetRotation(gp_XYZ(0.0, 0.0, 1.0), theAngle);
  gp_Pnt anOrigin = theP;
  const gp_Mat aMatrix = ECSToWCS(theN, anOrigin);
  const gp_Mat aLinear = aMatrix.Multiplied(aRotation);
  gp_Trsf aTrsf;
  aTrsf.SetValues(aLinear(1, 1), aLinear(1, 2), aLinear(1, 3), anOrigin.X(), aLinear(2, 1), aLinear(2, 2), aLinear(2, 3),
                  anOrigin.Y(), aLinear(3, 1), aLinear(3, 2), aLinear(3, 3), anOrigin.Z());
  return aTrsf;
}

gp_Trsf DxfData::ECSToWCS(const gp_Dir& theN)
{
  return ECSToWCS(theN, gp_Pnt(0.0, 0.0, 0.0), 0.0);
}

gp_Mat DxfData::WCSToECS(const gp_Dir& theN, gp_Pnt& theP)
{
  const gp_Mat aMatrix = ecsMatrix(theN);
  theP.ChangeCoord().Multiply(aMatrix.Inverted());
  return aMatrix;
}

quorvane::handle<TCollection_HAsciiString> DxfData::TextToUnicode(const DxfData_CodePage thePage,
                                                                 const quorvane::handle<TCollection_HAsciiString>& theText)
{
  if (theText.IsNull() || (thePage != DxfData_CodePage_GBK && thePage != DxfData_CodePage_Big5))
    return theText;
  TCollection_ExtendedString aWide;
  const bool isDone = thePage == DxfData_CodePage_GBK ? Resource_Unicode::ConvertGBKToUnicode(theText->ToCString(), aWide)
                                                      : Resource_Unicode::ConvertBig5ToUnicode(theText->ToCString(), aWide);
  if (!isDone)
    return theText;
  return new TCollection_HAsciiString(aWide.ToUtf8().c_str());
}

TCollection_ExtendedString DxfData::NameToText(const TCollection_AsciiString& theName, const int theDxfVersion,
                                               const TCollection_AsciiString& theCodePageName)
{
  const Resource_FormatType aFormat = theDxfVersion >= 1021 ? Resource_FormatType_UTF8 : formatOf(theCodePageName);
  TCollection_ExtendedString aText;
  const char* aChars = theName.ToCString();
  const int aLength = theName.Length();
  // Runs of bytes between escapes are decoded in one go, so that multi-byte
  // characters of the page stay whole.
  std::string aRun;
  const auto flushRun = [&]() {
    if (aRun.empty())
      return;
    aText += decodeBytes(aFormat, aRun.c_str());
    aRun.clear();
  };
  for (int anIndex = 0; anIndex < aLength;)
  {
    const int aCode = escapeAt(aChars + anIndex);
    if (aCode > 0)
    {
      flushRun();
      aText += Standard_Utf16Char(aCode);
      anIndex += 7;
      continue;
    }
    aRun += aChars[anIndex++];
  }
  flushRun();
  return aText;
}

TCollection_AsciiString DxfData::TextToUtf8(const TCollection_AsciiString& theText, const int theDxfVersion,
                                            const TCollection_AsciiString& theCodePageName)
{
  if (theDxfVersion >= 1021 || theText.IsAscii())
    return theText;
  return TCollection_AsciiString(decodeBytes(formatOf(theCodePageName), theText.ToCString()));
}

char32_t DxfData::NextCodePoint(const char* theText, const int theLength, int& thePos)
{
  constexpr char32_t THE_REPLACEMENT = 0xFFFD;
  const unsigned char aLead = static_cast<unsigned char>(theText[thePos++]);
  if (aLead < 0x80)
    return aLead;
  int aNbMore = 0;
  char32_t aCode = 0;
  if (aLead >= 0xC2 && aLead <= 0xDF)
  {
    aNbMore = 1;
    aCode = aLead & 0x1F;
  }
  else if (aLead >= 0xE0 && aLead <= 0xEF)
  {
    aNbMore = 2;
    aCode = aLead & 0x0F;
  }
  else if (aLead >= 0xF0 && aLead <= 0xF4)
  {
    aNbMore = 3;
    aCode = aLead & 0x07;
  }
  else
    return THE_REPLACEMENT;
  int aNbRead = 0;
  while (aNbRead < aNbMore && thePos < theLength && (static_cast<unsigned char>(theText[thePos]) & 0xC0) == 0x80)
  {
    aCode = (aCode << 6) | (static_cast<unsigned char>(theText[thePos++]) & 0x3F);
    ++aNbRead;
  }
  static const char32_t THE_LEAST[4] = { 0, 0x80, 0x800, 0x10000 };
  if (aNbRead < aNbMore || aCode < THE_LEAST[aNbMore] || aCode > 0x10FFFF || (aCode >= 0xD800 && aCode <= 0xDFFF))
    return THE_REPLACEMENT;
  return aCode;
}
