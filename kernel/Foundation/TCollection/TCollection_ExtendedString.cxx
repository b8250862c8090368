#include <TCollection_ExtendedString.hxx>

#include <NCollection_UtfIterator.hxx>
#include <Standard_CString.hxx>
#include <Standard_NegativeValue.hxx>
#include <Standard_OutOfRange.hxx>
#include <TCollection_AsciiString.hxx>
#include <TCollection_StringTools.hxx>

#include <cstring>

namespace
{
  std::size_t safeLength(const Standard_ExtString theString)
  {
    if (theString == nullptr)
      return 0;
    std::size_t aLength = 0;
    while (theString[aLength] != 0)
      ++aLength;
    return aLength;
  }
}

void TCollection_ExtendedString::fromUtf8(const Standard_CString theString)
{
  myString.clear();
  if (theString == nullptr)
    return;
  // One UTF-16 unit per byte is an upper bound, so the buffer is allocated once.
  myString.reserve(std::strlen(theString));
  Standard_Utf16Char aBuffer[2];
  for (NCollection_Utf8Iter anIter(theString); *anIter != 0; ++anIter)
    myString.append(aBuffer, anIter.GetUtf16(aBuffer));
}

TCollection_ExtendedString::TCollection_ExtendedString(const Standard_CString theString,
                                                       const Standard_Boolean theIsMultiByte)
{
  if (theString == nullptr)
    return;
  if (theIsMultiByte)
  {
    fromUtf8(theString);
    return;
  }
  const std::size_t aLength = std::strlen(theString);
  myString.resize(aLength);
  for (std::size_t anIndex = 0; anIndex < aLength; ++anIndex)
    myString[anIndex] = static_cast<char16_t>(static_cast<unsigned char>(theString[anIndex]));
}

TCollection_ExtendedString::TCollection_ExtendedString(const Standard_ExtString theString)
: myString(theString != nullptr ? theString : u"")
{
}

TCollection_ExtendedString::TCollection_ExtendedString(const Standard_ExtString theString,
                                                       const Standard_Integer theLength)
{
  if (theString == nullptr || theLength <= 0)
    return;
  Standard_Integer aLength = 0;
  while (aLength < theLength && theString[aLength] != 0)
    ++aLength;
  myString.assign(theString, static_cast<std::size_t>(aLength));
}

TCollection_ExtendedString::TCollection_ExtendedString(const Standard_WideChar* theStringUtf)
{
  if (theStringUtf == nullptr)
    return;
  Standard_Utf16Char aBuffer[2];
  for (NCollection_UtfWideIter anIter(theStringUtf); *anIter != 0; ++anIter)
    myString.append(aBuffer, anIter.GetUtf16(aBuffer));
}

TCollection_ExtendedString::TCollection_ExtendedString(const Standard_Character theChar)
{
  if (theChar != '\0')
    myString.assign(1, static_cast<char16_t>(static_cast<unsigned char>(theChar)));
}

TCollection_ExtendedString::TCollection_ExtendedString(const Standard_ExtCharacter theChar)
{
  if (theChar != 0)
    myString.assign(1, theChar);
}

TCollection_ExtendedString::TCollection_ExtendedString(const Standard_Integer theLength,
                                                       const Standard_ExtCharacter theFiller)
{
  if (theLength < 0)
    throw Standard_NegativeValue("TCollection_ExtendedString() negative length");
  myString.assign(static_cast<std::size_t>(theLength), theFiller);
}

TCollection_ExtendedString::TCollection_ExtendedString(const Standard_Integer theValue)
: TCollection_ExtendedString(TCollection_AsciiString(theValue).ToCString())
{
}

TCollection_ExtendedString::TCollection_ExtendedString(const Standard_Real theValue)
: TCollection_ExtendedString(TCollection_AsciiString(theValue).ToCString())
{
}

TCollection_ExtendedString::TCollection_ExtendedString(const TCollection_AsciiString& theString,
                                                       const Standard_Boolean theIsMultiByte)
: TCollection_ExtendedString(theString.ToCString(), theIsMultiByte)
{
}

void TCollection_ExtendedString::AssignCat(const Standard_Utf16Char theChar)
{
  if (theChar != 0)
    myString.push_back(theChar);
}

TCollection_ExtendedString TCollection_ExtendedString::Cat(const TCollection_ExtendedString& theOther) const
{
  TCollection_ExtendedString aResult;
  aResult.myString.reserve(myString.size() + theOther.myString.size());
  aResult.myString.append(myString).append(theOther.myString);
  return aResult;
}

Standard_ExtCharacter TCollection_ExtendedString::Value(const Standard_Integer theWhere) const
{
  TCollection_StringTools::CheckIndex(theWhere, 1, Length(), "TCollection_ExtendedString::Value() out of range");
  return myString[static_cast<std::size_t>(theWhere - 1)];
}

Standard_Boolean TCollection_ExtendedString::IsAscii() const
{
  for (const char16_t aChar : myString)
  {
    if (aChar >= 0x80)
      return Standard_False;
  }
  return Standard_True;
}

void TCollection_ExtendedString::SetValue(const Standard_Integer theWhere, const Standard_ExtCharacter theWhat)
{
  TCollection_StringTools::CheckIndex(theWhere, 1, Length(), "TCollection_ExtendedString::SetValue() out of range");
  myString[static_cast<std::size_t>(theWhere - 1)] = theWhat;
}

void TCollection_ExtendedString::SetValue(const Standard_Integer theWhere, const TCollection_ExtendedString& theWhat)
{
  TCollection_StringTools::Overwrite(myString, theWhere, theWhat.myString, "TCollection_ExtendedString::SetValue() out of range");
}

void TCollection_ExtendedString::Insert(const Standard_Integer theWhere, const Standard_ExtCharacter theWhat)
{
  Insert(theWhere, TCollection_ExtendedString(theWhat));
}

void TCollection_ExtendedString::Insert(const Standard_Integer theWhere, const TCollection_ExtendedString& theWhat)
{
  TCollection_StringTools::Insert(myString, theWhere, theWhat.myString, "TCollection_ExtendedString::Insert() out of range");
}

void TCollection_ExtendedString::Remove(const Standard_Integer theWhere, const Standard_Integer theHowMany)
{
  TCollection_StringTools::Remove(myString, theWhere, theHowMany, "TCollection_ExtendedString::Remove() out of range");
}

void TCollection_ExtendedString::RemoveAll(const Standard_ExtCharacter theWhat)
{
  TCollection_StringTools::RemoveIf(myString, [=](const char16_t theChar) { return theChar == theWhat; });
}

void TCollection_ExtendedString::ChangeAll(const Standard_ExtCharacter theChar, const Standard_ExtCharacter theNewChar)
{
  for (char16_t& aChar : myString)
  {
    if (aChar == theChar)
      aChar = theNewChar;
  }
}

void TCollection_ExtendedString::Trunc(const Standard_Integer theHowMany)
{
  TCollection_StringTools::Trunc(myString, theHowMany, "TCollection_ExtendedString::Trunc() out of range");
}

TCollection_ExtendedString TCollection_ExtendedString::Split(const Standard_Integer theWhere)
{
  TCollection_ExtendedString aRest;
  aRest.myString = TCollection_StringTools::Split(myString, theWhere, "TCollection_ExtendedString::Split() out of range");
  return aRest;
}

void TCollection_ExtendedString::LeftAdjust()
{
  TCollection_StringTools::LeftAdjust(myString);
}

void TCollection_ExtendedString::RightAdjust()
{
  TCollection_StringTools::RightAdjust(myString);
}

Standard_Integer TCollection_ExtendedString::Search(const TCollection_ExtendedString& theWhat) const
{
  return TCollection_StringTools::Search(myString, theWhat.myString);
}

Standard_Integer TCollection_ExtendedString::SearchFromEnd(const TCollection_ExtendedString& theWhat) const
{
  return TCollection_StringTools::SearchFromEnd(myString, theWhat.myString);
}

TCollection_ExtendedString TCollection_ExtendedString::SubString(const Standard_Integer theFromIndex,
                                                                 const Standard_Integer theToIndex) const
{
  TCollection_ExtendedString aResult;
  aResult.myString = TCollection_StringTools::SubString(
    myString, theFromIndex, theToIndex, "TCollection_ExtendedString::SubString() out of range");
  return aResult;
}

TCollection_ExtendedString TCollection_ExtendedString::Token(const Standard_ExtString theSeparators,
                                                             const Standard_Integer theWhichOne) const
{
  TCollection_ExtendedString aResult;
  aResult.myString =
    TCollection_StringTools::Token(myString, std::u16string(theSeparators != nullptr ? theSeparators : u""), theWhichOne);
  return aResult;
}

Standard_Boolean TCollection_ExtendedString::IsEqual(const Standard_ExtString theOther) const
{
  const std::size_t aLength = safeLength(theOther);
  return aLength == myString.size() && myString.compare(0, aLength, theOther, aLength) == 0;
}

Standard_Boolean TCollection_ExtendedString::StartsWith(const TCollection_ExtendedString& theStartString) const
{
  return TCollection_StringTools::StartsWith(myString, theStartString.myString);
}

Standard_Boolean TCollection_ExtendedString::EndsWith(const TCollection_ExtendedString& theEndString) const
{
  return TCollection_StringTools::EndsWith(myString, theEndString.myString);
}

Standard_Integer TCollection_ExtendedString::LengthOfCString() const
{
  Standard_Integer aLength = 0;
  for (NCollection_Utf16Iter anIter(myString.c_str()); *anIter != 0; ++anIter)
    aLength += anIter.AdvanceBytesUtf8();
  return aLength;
}

Standard_Integer TCollection_ExtendedString::ToUTF8CString(Standard_Character*& theCString) const
{
  Standard_Character* aPos = theCString;
  for (NCollection_Utf16Iter anIter(myString.c_str()); *anIter != 0; ++anIter)
    aPos = anIter.GetUtf8(aPos);
  *aPos = '\0';
  return static_cast<Standard_Integer>(aPos - theCString);
}

std::string TCollection_ExtendedString::ToUtf8() const
{
  std::string aResult;
  aResult.reserve(myString.size());
  char aBuffer[4];
  for (NCollection_Utf16Iter anIter(myString.c_str()); *anIter != 0; ++anIter)
    aResult.append(aBuffer, anIter.GetUtf8(aBuffer));
  return aResult;
}

std::wstring TCollection_ExtendedString::ToWideString() const
{
  std::wstring aResult;
  aResult.reserve(myString.size());
  Standard_WideChar aBuffer[2];
  for (NCollection_Utf16Iter anIter(myString.c_str()); *anIter != 0; ++anIter)
    aResult.append(aBuffer, anIter.GetUtf(aBuffer));
  return aResult;
}

void TCollection_ExtendedString::Print(Standard_OStream& theStream) const
{
  theStream << ToUtf8();
}

Standard_Integer TCollection_ExtendedString::HashCode(const TCollection_ExtendedString& theString,
                                                      const Standard_Integer theUpperBound)
{
  return ::HashCode(reinterpret_cast<const char*>(theString.myString.data()),
                    static_cast<Standard_Integer>(theString.myString.size() * sizeof(char16_t)),
                    theUpperBound);
}
