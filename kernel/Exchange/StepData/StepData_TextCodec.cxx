#include <StepData_TextCodec.pxx>

#include <NCollection_UtfIterator.hxx>

#include <iconv.h>

#include <cstdint>

namespace
{
  int hexValue(const char theChar)
  {
    if (theChar >= '0' && theChar <= '9')
      return theChar - '0';
    if (theChar >= 'A' && theChar <= 'F')
      return theChar - 'A' + 10;
    if (theChar >= 'a' && theChar <= 'f')
      return theChar - 'a' + 10;
    return -1;
  }

  // theCount hex digits at theIndex; false when there are fewer.
  bool readHex(const std::string& theRaw, const size_t theIndex, const int theCount, std::uint32_t& theValue)
  {
    if (theIndex + static_cast<size_t>(theCount) > theRaw.size())
      return false;
    theValue = 0;
    for (int aDigit = 0; aDigit < theCount; ++aDigit)
    {
      const int aValue = hexValue(theRaw[theIndex + static_cast<size_t>(aDigit)]);
      if (aValue < 0)
        return false;
      theValue = theValue * 16 + static_cast<std::uint32_t>(aValue);
    }
    return true;
  }

  void appendUtf8(std::string& theText, const std::uint32_t theCode)
  {
    Standard_Utf8Char aBuffer[4];
    const Standard_Utf8Char* anEnd = NCollection_UtfIterator<Standard_Utf8Char>::PutUtf8(theCode, aBuffer);
    theText.append(aBuffer, static_cast<size_t>(anEnd - aBuffer));
  }

  // One byte of ISO 8859-<thePage> as UTF-8; page 1 is Latin-1 itself.
  void appendPageByte(std::string& theText, const int thePage, const unsigned char theByte)
  {
    if (thePage == 1)
    {
      appendUtf8(theText, theByte);
      return;
    }
    const std::string aName = "ISO-8859-" + std::to_string(thePage);
    const iconv_t aConverter = iconv_open("UTF-8", aName.c_str());
    if (aConverter == reinterpret_cast<iconv_t>(-1))
    {
      appendUtf8(theText, theByte);
      return;
    }
    char anIn[1] = { static_cast<char>(theByte) };
    char anOut[8];
    char* anInPtr = anIn;
    char* anOutPtr = anOut;
    size_t anInLeft = 1;
    size_t anOutLeft = sizeof(anOut);
    if (iconv(aConverter, &anInPtr, &anInLeft, &anOutPtr, &anOutLeft) == static_cast<size_t>(-1))
      appendUtf8(theText, 0xFFFD);
    else
      theText.append(anOut, static_cast<size_t>(anOutPtr - anOut));
    iconv_close(aConverter);
  }

  bool startsWith(const std::string& theRaw, const size_t theIndex, const char* thePrefix)
  {
    return theRaw.compare(theIndex, std::char_traits<char>::length(thePrefix), thePrefix) == 0;
  }

  // Code units up to "\X0\": 4 hex digits each (UTF-16) or 8 (UTF-32).
  bool decodeWide(const std::string& theRaw, size_t& theIndex, const int theDigits, std::string& theText, std::string& theError)
  {
    std::uint32_t aHigh = 0;
    for (;;)
    {
      if (startsWith(theRaw, theIndex, "\\X0\\"))
      {
        theIndex += 4;
        if (aHigh != 0)
        {
          theError = "unpaired surrogate in \\X2\\";
          return false;
        }
        return true;
      }
      std::uint32_t aUnit = 0;
      if (!readHex(theRaw, theIndex, theDigits, aUnit))
      {
        theError = theDigits == 4 ? "malformed \\X2\\ escape" : "malformed \\X4\\ escape";
        return false;
      }
      theIndex += static_cast<size_t>(theDigits);
      if (theDigits == 4 && aUnit >= 0xD800 && aUnit <= 0xDBFF && aHigh == 0)
      {
        aHigh = aUnit;
        continue;
      }
      if (theDigits == 4 && aUnit >= 0xDC00 && aUnit <= 0xDFFF)
      {
        if (aHigh == 0)
        {
          theError = "unpaired surrogate in \\X2\\";
          return false;
        }
        aUnit = 0x10000 + ((aHigh - 0xD800) << 10) + (aUnit - 0xDC00);
        aHigh = 0;
      }
      else if (aHigh != 0 || aUnit > 0x10FFFF || (aUnit >= 0xD800 && aUnit <= 0xDFFF))
      {
        theError = "invalid character code in a string";
        return false;
      }
      appendUtf8(theText, aUnit);
    }
  }

  void appendHex(std::string& theText, const std::uint32_t theValue, const int theDigits)
  {
    static const char THE_DIGITS[] = "0123456789ABCDEF";
    for (int aShift = (theDigits - 1) * 4; aShift >= 0; aShift -= 4)
      theText.push_back(THE_DIGITS[(theValue >> aShift) & 0xF]);
  }

  // The code point of the UTF-8 sequence at theIndex, advancing it; false
  // (one byte consumed) when the bytes are no valid UTF-8.
  bool nextCodePoint(const std::string& theText, size_t& theIndex, std::uint32_t& theCode)
  {
    const unsigned char aLead = static_cast<unsigned char>(theText[theIndex]);
    int aLength = 0;
    std::uint32_t aMin = 0;
    if (aLead >= 0xC2 && aLead <= 0xDF) { aLength = 2; theCode = aLead & 0x1F; aMin = 0x80; }
    else if (aLead >= 0xE0 && aLead <= 0xEF) { aLength = 3; theCode = aLead & 0x0F; aMin = 0x800; }
    else if (aLead >= 0xF0 && aLead <= 0xF4) { aLength = 4; theCode = aLead & 0x07; aMin = 0x10000; }
    if (aLength == 0 || theIndex + static_cast<size_t>(aLength) > theText.size())
    {
      ++theIndex;
      return false;
    }
    for (int aByte = 1; aByte < aLength; ++aByte)
    {
      const unsigned char aNext = static_cast<unsigned char>(theText[theIndex + static_cast<size_t>(aByte)]);
      if ((aNext & 0xC0) != 0x80)
      {
        ++theIndex;
        return false;
      }
      theCode = (theCode << 6) | (aNext & 0x3F);
    }
    if (theCode < aMin || theCode > 0x10FFFF || (theCode >= 0xD800 && theCode <= 0xDFFF))
    {
      ++theIndex;
      return false;
    }
    theIndex += static_cast<size_t>(aLength);
    return true;
  }
}

bool StepData_TextCodec::Decode(const std::string& theRaw, std::string& theText, std::string& theError)
{
  theText.clear();
  theText.reserve(theRaw.size());
  int aPage = 1;
  size_t anIndex = 0;
  while (anIndex < theRaw.size())
  {
    const char aChar = theRaw[anIndex];
    if (aChar != '\\')
    {
      theText.push_back(aChar);
      ++anIndex;
      continue;
    }
    if (startsWith(theRaw, anIndex, "\\\\"))
    {
      theText.push_back('\\');
      anIndex += 2;
    }
    else if (startsWith(theRaw, anIndex, "\\S\\") && anIndex + 3 < theRaw.size())
    {
      appendPageByte(theText, aPage, static_cast<unsigned char>(static_cast<unsigned char>(theRaw[anIndex + 3]) | 0x80));
      anIndex += 4;
    }
    else if (startsWith(theRaw, anIndex, "\\P") && anIndex + 3 < theRaw.size() && theRaw[anIndex + 3] == '\\'
             && theRaw[anIndex + 2] >= 'A' && theRaw[anIndex + 2] <= 'I')
    {
      aPage = theRaw[anIndex + 2] - 'A' + 1;
      anIndex += 4;
    }
    else if (startsWith(theRaw, anIndex, "\\X2\\"))
    {
      anIndex += 4;
      if (!decodeWide(theRaw, anIndex, 4, theText, theError))
        return false;
    }
    else if (startsWith(theRaw, anIndex, "\\X4\\"))
    {
      anIndex += 4;
      if (!decodeWide(theRaw, anIndex, 8, theText, theError))
        return false;
    }
    else if (startsWith(theRaw, anIndex, "\\X\\"))
    {
      std::uint32_t aByte = 0;
      if (!readHex(theRaw, anIndex + 3, 2, aByte))
      {
        theError = "malformed \\X\\ escape";
        return false;
      }
      appendUtf8(theText, aByte);
      anIndex += 5;
    }
    else
    {
      theText.push_back('\\');
      ++anIndex;
    }
  }
  return true;
}

std::string StepData_TextCodec::Encode(const std::string& theText)
{
  std::string anOut;
  anOut.reserve(theText.size() + 8);
  size_t anIndex = 0;
  while (anIndex < theText.size())
  {
    const unsigned char aByte = static_cast<unsigned char>(theText[anIndex]);
    if (aByte >= 0x20 && aByte < 0x7F)
    {
      if (aByte == '\'')
        anOut += "''";
      else if (aByte == '\\')
        anOut += "\\\\";
      else
        anOut.push_back(static_cast<char>(aByte));
      ++anIndex;
      continue;
    }
    if (aByte < 0x80)
    {
      anOut += "\\X\\";
      appendHex(anOut, aByte, 2);
      ++anIndex;
      continue;
    }
    // A run of characters beyond ASCII in one \X2\ (or \X4\) group.
    std::uint32_t aCode = 0;
    const size_t aStart = anIndex;
    if (!nextCodePoint(theText, anIndex, aCode))
    {
      // A byte that is no UTF-8 (a text in another code page): kept as the
      // Latin-1 character of the same number.
      anOut += "\\X\\";
      appendHex(anOut, static_cast<unsigned char>(theText[aStart]), 2);
      continue;
    }
    // Latin-1 characters as \X\hh, as a byte that is no UTF-8 is written:
    // a text read back and written again gives the same bytes.
    if (aCode <= 0xFF)
    {
      anOut += "\\X\\";
      appendHex(anOut, aCode, 2);
      continue;
    }
    const bool isWide = aCode > 0xFFFF;
    anOut += isWide ? "\\X4\\" : "\\X2\\";
    for (;;)
    {
      appendHex(anOut, aCode, isWide ? 8 : 4);
      if (anIndex >= theText.size() || static_cast<unsigned char>(theText[anIndex]) < 0x80)
        break;
      size_t aNext = anIndex;
      std::uint32_t aNextCode = 0;
      if (!nextCodePoint(theText, aNext, aNextCode) || aNextCode <= 0xFF || (aNextCode > 0xFFFF) != isWide)
        break;
      anIndex = aNext;
      aCode = aNextCode;
    }
    anOut += "\\X0\\";
  }
  return anOut;
}
