#include <Standard_GUID.hxx>

#include <Standard_CString.hxx>
#include <Standard_RangeError.hxx>

#include <cstring>
#include <string>

namespace
{
  // Offsets of the dashes in the text form.
  inline bool isDashPosition(const int thePos)
  {
    return thePos == 8 || thePos == 13 || thePos == 18 || thePos == 23;
  }

  inline int hexValue(const char theChar)
  {
    if (theChar >= '0' && theChar <= '9')
      return theChar - '0';
    if (theChar >= 'a' && theChar <= 'f')
      return theChar - 'a' + 10;
    if (theChar >= 'A' && theChar <= 'F')
      return theChar - 'A' + 10;
    return -1;
  }
}

bool Standard_GUID::parse(const Standard_CString theGuid, std::uint8_t theBytes[16])
{
  if (theGuid == nullptr)
    return false;
  int aByte = 0;
  int aPos = 0;
  for (; aPos < THE_TEXT_LENGTH; ++aPos)
  {
    const char aChar = theGuid[aPos];
    if (aChar == '\0')
      return false;
    if (isDashPosition(aPos))
    {
      if (aChar != '-')
        return false;
      continue;
    }
    const int aHigh = hexValue(aChar);
    const int aLow = hexValue(theGuid[++aPos]);
    if (aHigh < 0 || aLow < 0 || isDashPosition(aPos))
      return false;
    theBytes[aByte++] = static_cast<std::uint8_t>((aHigh << 4) | aLow);
  }
  return theGuid[aPos] == '\0';
}

Standard_GUID::Standard_GUID()
{
  std::memset(myBytes, 0, sizeof(myBytes));
}

Standard_GUID::Standard_GUID(const Standard_CString theGuid)
{
  if (!parse(theGuid, myBytes))
    throw Standard_RangeError("Standard_GUID: invalid GUID text");
}

Standard_GUID::Standard_GUID(const Standard_ExtString theGuid)
{
  // Only ASCII can be part of a valid GUID text; anything else is mapped to
  // a character that fails the parse.
  char aText[THE_TEXT_LENGTH + 2] = {};
  for (int aPos = 0; aPos < THE_TEXT_LENGTH + 1 && theGuid != nullptr; ++aPos)
  {
    const char16_t aChar = theGuid[aPos];
    aText[aPos] = aChar < 0x80 ? static_cast<char>(aChar) : '?';
    if (aChar == 0)
      break;
  }
  if (!parse(aText, myBytes))
    throw Standard_RangeError("Standard_GUID: invalid GUID text");
}

Standard_GUID::Standard_GUID(const Standard_Integer theData1,
                             const Standard_ExtCharacter theData2,
                             const Standard_ExtCharacter theData3,
                             const Standard_ExtCharacter theData4,
                             const Standard_Byte theData5,
                             const Standard_Byte theData6,
                             const Standard_Byte theData7,
                             const Standard_Byte theData8,
                             const Standard_Byte theData9,
                             const Standard_Byte theData10)
{
  const std::uint32_t aData1 = static_cast<std::uint32_t>(theData1);
  myBytes[0] = static_cast<std::uint8_t>(aData1 >> 24);
  myBytes[1] = static_cast<std::uint8_t>(aData1 >> 16);
  myBytes[2] = static_cast<std::uint8_t>(aData1 >> 8);
  myBytes[3] = static_cast<std::uint8_t>(aData1);
  myBytes[4] = static_cast<std::uint8_t>(theData2 >> 8);
  myBytes[5] = static_cast<std::uint8_t>(theData2);
  myBytes[6] = static_cast<std::uint8_t>(theData3 >> 8);
  myBytes[7] = static_cast<std::uint8_t>(theData3);
  myBytes[8] = static_cast<std::uint8_t>(theData4 >> 8);
  myBytes[9] = static_cast<std::uint8_t>(theData4);
  myBytes[10] = theData5;
  myBytes[11] = theData6;
  myBytes[12] = theData7;
  myBytes[13] = theData8;
  myBytes[14] = theData9;
  myBytes[15] = theData10;
}

Standard_GUID::Standard_GUID(const Standard_UUID& theUuid)
{
  myBytes[0] = static_cast<std::uint8_t>(theUuid.Data1 >> 24);
  myBytes[1] = static_cast<std::uint8_t>(theUuid.Data1 >> 16);
  myBytes[2] = static_cast<std::uint8_t>(theUuid.Data1 >> 8);
  myBytes[3] = static_cast<std::uint8_t>(theUuid.Data1);
  myBytes[4] = static_cast<std::uint8_t>(theUuid.Data2 >> 8);
  myBytes[5] = static_cast<std::uint8_t>(theUuid.Data2);
  myBytes[6] = static_cast<std::uint8_t>(theUuid.Data3 >> 8);
  myBytes[7] = static_cast<std::uint8_t>(theUuid.Data3);
  std::memcpy(myBytes + 8, theUuid.Data4, 8);
}

Standard_UUID Standard_GUID::ToUUID() const
{
  Standard_UUID aUuid;
  aUuid.Data1 = (std::uint32_t(myBytes[0]) << 24) | (std::uint32_t(myBytes[1]) << 16)
              | (std::uint32_t(myBytes[2]) << 8) | std::uint32_t(myBytes[3]);
  aUuid.Data2 = static_cast<std::uint16_t>((myBytes[4] << 8) | myBytes[5]);
  aUuid.Data3 = static_cast<std::uint16_t>((myBytes[6] << 8) | myBytes[7]);
  std::memcpy(aUuid.Data4, myBytes + 8, 8);
  return aUuid;
}

void Standard_GUID::ToCString(Standard_Character* theBuffer) const
{
  static const char THE_DIGITS[] = "0123456789abcdef";
  int aByte = 0;
  for (int aPos = 0; aPos < THE_TEXT_LENGTH; ++aPos)
  {
    if (isDashPosition(aPos))
    {
      theBuffer[aPos] = '-';
      continue;
    }
    theBuffer[aPos] = THE_DIGITS[myBytes[aByte] >> 4];
    theBuffer[++aPos] = THE_DIGITS[myBytes[aByte] & 0x0F];
    ++aByte;
  }
  theBuffer[THE_TEXT_LENGTH] = '\0';
}

void Standard_GUID::ToExtString(Standard_ExtCharacter* theBuffer) const
{
  char aText[THE_TEXT_LENGTH + 1];
  ToCString(aText);
  for (int aPos = 0; aPos <= THE_TEXT_LENGTH; ++aPos)
    theBuffer[aPos] = static_cast<Standard_ExtCharacter>(aText[aPos]);
}

Standard_Boolean Standard_GUID::IsSame(const Standard_GUID& theOther) const
{
  return std::memcmp(myBytes, theOther.myBytes, sizeof(myBytes)) == 0;
}

bool Standard_GUID::operator<(const Standard_GUID& theOther) const
{
  return std::memcmp(myBytes, theOther.myBytes, sizeof(myBytes)) < 0;
}

void Standard_GUID::ShallowDump(Standard_OStream& theStream) const
{
  char aText[THE_TEXT_LENGTH + 1];
  ToCString(aText);
  theStream << aText;
}

Standard_Boolean Standard_GUID::CheckGUIDFormat(const Standard_CString theGuid)
{
  std::uint8_t aBytes[16];
  return parse(theGuid, aBytes);
}

Standard_Integer Standard_GUID::HashCode(const Standard_GUID& theGuid, const Standard_Integer theUpperBound)
{
  return ::HashCode(reinterpret_cast<const char*>(theGuid.myBytes), 16, theUpperBound);
}
