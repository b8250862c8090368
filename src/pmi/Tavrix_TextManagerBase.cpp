#include <Tavrix_TextManagerBase.h>

#include <NCollection_UtfIterator.hxx>

#include <cstring>
#include <string>

NCollection_Utf8String Tavrix_TextManagerBase::ReadableText(const char* theText)
{
  if (theText == nullptr)
    return NCollection_Utf8String();
  std::string aResult;
  aResult.reserve(std::strlen(theText) + 16);
  const Standard_Utf8Char* aPos = theText;
  while (*aPos != '\0')
  {
    Standard_Utf32Char aChar = 0;
    bool isValid = true;
    const Standard_Utf8Char* aNext = NCollection_UtfIterator<Standard_Utf8Char>::DecodeUtf8(aPos, aChar, isValid);
    if (isValid)
    {
      aResult.append(aPos, size_t(aNext - aPos));
      aPos = aNext;
      continue;
    }
    // Only the first byte is taken: the bytes after it may start valid text.
    const unsigned char aByte = static_cast<unsigned char>(*aPos++);
    aResult.push_back(char(0xC0 | (aByte >> 6)));
    aResult.push_back(char(0x80 | (aByte & 0x3F)));
  }
  return NCollection_Utf8String(aResult.c_str());
}
