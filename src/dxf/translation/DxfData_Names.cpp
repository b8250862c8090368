// Names of drawings written from the text of documents.
#include "DxfData.h"

#include <Resource_Unicode.hxx>
#include <TCollection_ExtendedString.hxx>

#include <cstdio>
#include <cstring>

namespace
{
  const int THE_NAME_LENGTH = 128;

  bool isRefused(const Standard_ExtCharacter theChar)
  {
    return theChar < 32 || theChar == 127 || (theChar < 128 && std::strchr("/:;<>\\\"?*|=`", static_cast<char>(theChar)) != nullptr);
  }
}

TCollection_AsciiString DxfData::TextToName(const TCollection_ExtendedString& theText, const int theDxfVersion)
{
  TCollection_ExtendedString aText;
  for (int anIndex = 1; anIndex <= theText.Length() && aText.Length() < THE_NAME_LENGTH; ++anIndex)
  {
    const Standard_ExtCharacter aChar = theText.Value(anIndex);
    aText += isRefused(aChar) ? Standard_ExtCharacter('_') : aChar;
  }
  if (theDxfVersion >= 1021)
    return TCollection_AsciiString(aText);
  TCollection_AsciiString aName;
  for (int anIndex = 1; anIndex <= aText.Length(); ++anIndex)
  {
    const Standard_ExtCharacter aChar = aText.Value(anIndex);
    if (aChar < 128)
    {
      aName += static_cast<char>(aChar);
      continue;
    }
    char aBuffer[16] = { 0 };
    Standard_Character* aTarget = aBuffer;
    const TCollection_ExtendedString aOne(aChar);
    if (Resource_Unicode::ConvertUnicodeToFormat(Resource_FormatType_CP1252, aOne, aTarget, sizeof(aBuffer))
        && std::strlen(aBuffer) == 1 && aBuffer[0] != '?')
      aName += aBuffer[0];
    else
    {
      // The format's escape, which readers of these versions decode in
      // names as in texts.
      std::snprintf(aBuffer, sizeof(aBuffer), "\\U+%04X", static_cast<unsigned>(aChar));
      aName += aBuffer;
    }
  }
  return aName;
}
