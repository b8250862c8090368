#include "DxfSection.h"

#include <cctype>
#include <cstdint>
#include <cstdio>

quorvane::handle<TCollection_HAsciiString> DxfSection::HexToString(const int theValue)
{
  char aText[16];
  std::snprintf(aText, sizeof(aText), "%X", static_cast<unsigned int>(theValue));
  return new TCollection_HAsciiString(aText);
}

int DxfSection::StringToHex(const char* theText)
{
  if (theText == nullptr)
    return -1;
  const unsigned char* aPos = reinterpret_cast<const unsigned char*>(theText);
  while (std::isspace(*aPos))
    ++aPos;
  bool isNegative = false;
  if (*aPos == '+' || *aPos == '-')
  {
    isNegative = *aPos == '-';
    ++aPos;
  }
  if (aPos[0] == '0' && (aPos[1] == 'x' || aPos[1] == 'X') && std::isxdigit(aPos[2]))
    aPos += 2;
  if (!std::isxdigit(*aPos))
    return -1;
  // Like the "%x" conversion, a number past 32 bits keeps its low bits.
  uint32_t aValue = 0;
  for (; std::isxdigit(*aPos); ++aPos)
  {
    const int aDigit = std::isdigit(*aPos) ? *aPos - '0' : std::toupper(*aPos) - 'A' + 10;
    aValue = (aValue << 4) | static_cast<uint32_t>(aDigit);
  }
  if (isNegative)
    aValue = 0u - aValue;
  return static_cast<int>(aValue);
}
