#include <TCollection_AsciiString.hxx>

#include <NCollection_UtfIterator.hxx>
#include <Standard_CString.hxx>
#include <Standard_NegativeValue.hxx>
#include <Standard_NumericError.hxx>
#include <Standard_OutOfRange.hxx>
#include <TCollection_ExtendedString.hxx>
#include <TCollection_StringTools.hxx>

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace
{
  // ASCII-only case mapping: the locale's toupper() could rewrite single
  // bytes of UTF-8 sequences under an 8-bit locale.
  inline char toUpperAscii(const char theChar)
  {
    return (theChar >= 'a' && theChar <= 'z') ? static_cast<char>(theChar - 'a' + 'A') : theChar;
  }
  inline char toLowerAscii(const char theChar)
  {
    return (theChar >= 'A' && theChar <= 'Z') ? static_cast<char>(theChar - 'A' + 'a') : theChar;
  }

  //! Appends the general form of a real: six significant digits, no
  //! trailing zeros, '.' as decimal mark (the same text as "%g" in "C").
  void appendReal(std::string& theTarget, const Standard_Real theValue)
  {
    char aBuffer[64];
    const std::to_chars_result aRes =
      std::to_chars(aBuffer, aBuffer + sizeof(aBuffer), theValue, std::chars_format::general, 6);
    theTarget.append(aBuffer, aRes.ptr);
  }

  void appendInteger(std::string& theTarget, const Standard_Integer theValue)
  {
    char aBuffer[16];
    const std::to_chars_result aRes = std::to_chars(aBuffer, aBuffer + sizeof(aBuffer), theValue);
    theTarget.append(aBuffer, aRes.ptr);
  }

  //! Validates a search range of the kernel's Location family.
  void checkRange(const Standard_Integer theFrom,
                  const Standard_Integer theTo,
                  const Standard_Integer theLength,
                  const Standard_CString theMessage)
  {
    if (theFrom < 1 || theTo > theLength || theFrom > theTo)
      throw Standard_OutOfRange(theMessage);
  }

  //! 1-based index of the first byte within theFrom..theTo whose membership
  //! in theSet equals theInSet; 0 when none.
  Standard_Integer firstLocation(const std::string& theString,
                                 const std::string& theSet,
                                 const Standard_Integer theFrom,
                                 const Standard_Integer theTo,
                                 const bool theInSet)
  {
    for (Standard_Integer anIndex = theFrom; anIndex <= theTo; ++anIndex)
    {
      const bool isInSet = theSet.find(theString[static_cast<std::size_t>(anIndex - 1)]) != std::string::npos;
      if (isInSet == theInSet)
        return anIndex;
    }
    return 0;
  }

  // True when everything from thePos on is white space.
  bool isBlankTail(const char* thePos)
  {
    for (; *thePos != '\0'; ++thePos)
    {
      if (!TCollection_StringTools::IsSpace(*thePos))
        return false;
    }
    return true;
  }
}

TCollection_AsciiString::TCollection_AsciiString(const Standard_CString theMessage)
{
  if (theMessage != nullptr)
    myString.assign(theMessage);
}

TCollection_AsciiString::TCollection_AsciiString(const Standard_CString theMessage, const Standard_Integer theLength)
{
  if (theMessage == nullptr || theLength <= 0)
    return;
  const void* aZero = std::memchr(theMessage, 0, static_cast<std::size_t>(theLength));
  const std::size_t aLength = aZero != nullptr ? static_cast<std::size_t>(static_cast<const char*>(aZero) - theMessage)
                                                : static_cast<std::size_t>(theLength);
  myString.assign(theMessage, aLength);
}

TCollection_AsciiString::TCollection_AsciiString(const Standard_Character theChar)
{
  if (theChar != '\0')
    myString.assign(1, theChar);
}

TCollection_AsciiString::TCollection_AsciiString(const Standard_Integer theLength, const Standard_Character theFiller)
{
  if (theLength < 0)
    throw Standard_NegativeValue("TCollection_AsciiString() negative length");
  myString.assign(static_cast<std::size_t>(theLength), theFiller);
}

TCollection_AsciiString::TCollection_AsciiString(const Standard_Integer theValue)
{
  appendInteger(myString, theValue);
}

TCollection_AsciiString::TCollection_AsciiString(const Standard_Real theValue)
{
  appendReal(myString, theValue);
}

TCollection_AsciiString::TCollection_AsciiString(const TCollection_AsciiString& theString, const Standard_Character theChar)
: myString(theString.myString)
{
  AssignCat(theChar);
}

TCollection_AsciiString::TCollection_AsciiString(const TCollection_AsciiString& theString1, const Standard_CString theString2)
: myString(theString1.myString)
{
  AssignCat(theString2);
}

TCollection_AsciiString::TCollection_AsciiString(const TCollection_AsciiString& theString1,
                                                 const TCollection_AsciiString& theString2)
{
  myString.reserve(theString1.myString.size() + theString2.myString.size());
  myString.append(theString1.myString).append(theString2.myString);
}

TCollection_AsciiString::TCollection_AsciiString(const TCollection_ExtendedString& theString,
                                                 const Standard_Character theReplaceNonAscii)
{
  if (theReplaceNonAscii != '\0')
  {
    myString.reserve(static_cast<std::size_t>(theString.Length()));
    for (NCollection_Utf16Iter anIter(theString.ToExtString()); *anIter != 0; ++anIter)
      myString.push_back(*anIter < 0x80 ? static_cast<char>(*anIter) : theReplaceNonAscii);
    return;
  }
  myString = theString.ToUtf8();
}

TCollection_AsciiString::TCollection_AsciiString(const Standard_WideChar* theStringUtf)
{
  if (theStringUtf == nullptr)
    return;
  char aBuffer[4];
  for (NCollection_UtfWideIter anIter(theStringUtf); *anIter != 0; ++anIter)
    myString.append(aBuffer, anIter.GetUtf8(aBuffer));
}

TCollection_AsciiString::TCollection_AsciiString(const std::string& theString)
: myString(theString.c_str())
{
}

void TCollection_AsciiString::Copy(const Standard_CString theFromWhere)
{
  if (theFromWhere == nullptr)
    myString.clear();
  else
    myString.assign(theFromWhere); // also right when theFromWhere points into this string
}

void TCollection_AsciiString::AssignCat(const Standard_Character theOther)
{
  if (theOther != '\0')
    myString.push_back(theOther);
}

void TCollection_AsciiString::AssignCat(const Standard_Integer theOther)
{
  appendInteger(myString, theOther);
}

void TCollection_AsciiString::AssignCat(const Standard_Real theOther)
{
  appendReal(myString, theOther);
}

void TCollection_AsciiString::AssignCat(const Standard_CString theOther)
{
  if (theOther != nullptr)
    myString.append(theOther);
}

TCollection_AsciiString TCollection_AsciiString::Cat(const Standard_Integer theOther) const
{
  TCollection_AsciiString aResult(*this);
  aResult.AssignCat(theOther);
  return aResult;
}

TCollection_AsciiString TCollection_AsciiString::Cat(const Standard_Real theOther) const
{
  TCollection_AsciiString aResult(*this);
  aResult.AssignCat(theOther);
  return aResult;
}

Standard_Character TCollection_AsciiString::Value(const Standard_Integer theWhere) const
{
  TCollection_StringTools::CheckIndex(theWhere, 1, Length(), "TCollection_AsciiString::Value() out of range");
  return myString[static_cast<std::size_t>(theWhere - 1)];
}

Standard_Integer TCollection_AsciiString::UsefullLength() const
{
  Standard_Integer aLength = Length();
  while (aLength > 0)
  {
    const unsigned char aChar = static_cast<unsigned char>(myString[static_cast<std::size_t>(aLength - 1)]);
    if (aChar > 0x20 && aChar < 0x7F)
      break;
    --aLength;
  }
  return aLength;
}

Standard_Boolean TCollection_AsciiString::IsAscii() const
{
  for (const char aChar : myString)
  {
    if (static_cast<unsigned char>(aChar) >= 0x80)
      return Standard_False;
  }
  return Standard_True;
}

void TCollection_AsciiString::SetValue(const Standard_Integer theWhere, const Standard_Character theWhat)
{
  TCollection_StringTools::CheckIndex(theWhere, 1, Length(), "TCollection_AsciiString::SetValue() out of range");
  myString[static_cast<std::size_t>(theWhere - 1)] = theWhat;
}

void TCollection_AsciiString::SetValue(const Standard_Integer theWhere, const Standard_CString theWhat)
{
  SetValue(theWhere, TCollection_AsciiString(theWhat));
}

void TCollection_AsciiString::SetValue(const Standard_Integer theWhere, const TCollection_AsciiString& theWhat)
{
  TCollection_StringTools::Overwrite(myString, theWhere, theWhat.myString, "TCollection_AsciiString::SetValue() out of range");
}

void TCollection_AsciiString::Insert(const Standard_Integer theWhere, const Standard_Character theWhat)
{
  Insert(theWhere, TCollection_AsciiString(theWhat));
}

void TCollection_AsciiString::Insert(const Standard_Integer theWhere, const Standard_CString theWhat)
{
  Insert(theWhere, TCollection_AsciiString(theWhat));
}

void TCollection_AsciiString::Insert(const Standard_Integer theWhere, const TCollection_AsciiString& theWhat)
{
  TCollection_StringTools::Insert(myString, theWhere, theWhat.myString, "TCollection_AsciiString::Insert() out of range");
}

void TCollection_AsciiString::InsertAfter(const Standard_Integer theIndex, const TCollection_AsciiString& theWhat)
{
  TCollection_StringTools::CheckIndex(theIndex, 0, Length(), "TCollection_AsciiString::InsertAfter() out of range");
  Insert(theIndex + 1, theWhat);
}

void TCollection_AsciiString::InsertBefore(const Standard_Integer theIndex, const TCollection_AsciiString& theWhat)
{
  TCollection_StringTools::CheckIndex(theIndex, 1, Length(), "TCollection_AsciiString::InsertBefore() out of range");
  Insert(theIndex, theWhat);
}

void TCollection_AsciiString::Remove(const Standard_Integer theWhere, const Standard_Integer theHowMany)
{
  TCollection_StringTools::Remove(myString, theWhere, theHowMany, "TCollection_AsciiString::Remove() out of range");
}

void TCollection_AsciiString::RemoveAll(const Standard_Character theWhat, const Standard_Boolean theCaseSensitive)
{
  const char aWhat = theCaseSensitive ? theWhat : toUpperAscii(theWhat);
  TCollection_StringTools::RemoveIf(myString, [=](const char theChar) {
    return (theCaseSensitive ? theChar : toUpperAscii(theChar)) == aWhat;
  });
}

void TCollection_AsciiString::RemoveAll(const Standard_Character theWhat)
{
  RemoveAll(theWhat, Standard_True);
}

void TCollection_AsciiString::Trunc(const Standard_Integer theHowMany)
{
  TCollection_StringTools::Trunc(myString, theHowMany, "TCollection_AsciiString::Trunc() out of range");
}

TCollection_AsciiString TCollection_AsciiString::Split(const Standard_Integer theWhere)
{
  return TCollection_AsciiString(TCollection_StringTools::Split(myString, theWhere, "TCollection_AsciiString::Split() out of range"));
}

void TCollection_AsciiString::ChangeAll(const Standard_Character theChar,
                                        const Standard_Character theNewChar,
                                        const Standard_Boolean theCaseSensitive)
{
  const char aWhat = theCaseSensitive ? theChar : toUpperAscii(theChar);
  for (char& aChar : myString)
  {
    const char aCmp = theCaseSensitive ? aChar : toUpperAscii(aChar);
    if (aCmp == aWhat)
      aChar = theNewChar;
  }
}

void TCollection_AsciiString::LeftAdjust()
{
  TCollection_StringTools::LeftAdjust(myString);
}

void TCollection_AsciiString::RightAdjust()
{
  TCollection_StringTools::RightAdjust(myString);
}

void TCollection_AsciiString::LeftJustify(const Standard_Integer theWidth, const Standard_Character theFiller)
{
  if (theWidth < 0)
    throw Standard_NegativeValue("TCollection_AsciiString::LeftJustify() negative width");
  if (theWidth > Length())
    myString.append(static_cast<std::size_t>(theWidth - Length()), theFiller);
}

void TCollection_AsciiString::RightJustify(const Standard_Integer theWidth, const Standard_Character theFiller)
{
  if (theWidth < 0)
    throw Standard_NegativeValue("TCollection_AsciiString::RightJustify() negative width");
  if (theWidth > Length())
    myString.insert(0, static_cast<std::size_t>(theWidth - Length()), theFiller);
}

void TCollection_AsciiString::Center(const Standard_Integer theWidth, const Standard_Character theFiller)
{
  if (theWidth < 0)
    throw Standard_NegativeValue("TCollection_AsciiString::Center() negative width");
  if (theWidth <= Length())
    return;
  const Standard_Integer aRight = (theWidth - Length()) / 2;
  LeftJustify(Length() + aRight, theFiller);
  RightJustify(theWidth, theFiller);
}

void TCollection_AsciiString::UpperCase()
{
  for (char& aChar : myString)
    aChar = toUpperAscii(aChar);
}

void TCollection_AsciiString::LowerCase()
{
  for (char& aChar : myString)
    aChar = toLowerAscii(aChar);
}

void TCollection_AsciiString::Capitalize()
{
  LowerCase();
  if (!myString.empty())
    myString[0] = toUpperAscii(myString[0]);
}

Standard_Integer TCollection_AsciiString::Search(const Standard_CString theWhat) const
{
  return TCollection_StringTools::Search(myString, std::string(theWhat != nullptr ? theWhat : ""));
}

Standard_Integer TCollection_AsciiString::Search(const TCollection_AsciiString& theWhat) const
{
  return TCollection_StringTools::Search(myString, theWhat.myString);
}

Standard_Integer TCollection_AsciiString::SearchFromEnd(const Standard_CString theWhat) const
{
  return TCollection_StringTools::SearchFromEnd(myString, std::string(theWhat != nullptr ? theWhat : ""));
}

Standard_Integer TCollection_AsciiString::SearchFromEnd(const TCollection_AsciiString& theWhat) const
{
  return TCollection_StringTools::SearchFromEnd(myString, theWhat.myString);
}

Standard_Integer TCollection_AsciiString::Location(const TCollection_AsciiString& theOther,
                                                   const Standard_Integer theFromIndex,
                                                   const Standard_Integer theToIndex) const
{
  if (IsEmpty() || theOther.IsEmpty())
    return 0;
  checkRange(theFromIndex, theToIndex, Length(), "TCollection_AsciiString::Location() out of range");
  const std::size_t aPos = myString.find(theOther.myString, static_cast<std::size_t>(theFromIndex - 1));
  if (aPos == std::string::npos || aPos + theOther.myString.size() > static_cast<std::size_t>(theToIndex))
    return 0;
  return static_cast<Standard_Integer>(aPos) + 1;
}

Standard_Integer TCollection_AsciiString::Location(const Standard_Integer theN,
                                                   const Standard_Character theChar,
                                                   const Standard_Integer theFromIndex,
                                                   const Standard_Integer theToIndex) const
{
  if (IsEmpty())
    return 0;
  checkRange(theFromIndex, theToIndex, Length(), "TCollection_AsciiString::Location() out of range");
  Standard_Integer aCount = 0;
  for (Standard_Integer anIndex = theFromIndex; anIndex <= theToIndex; ++anIndex)
  {
    if (myString[static_cast<std::size_t>(anIndex - 1)] == theChar && ++aCount == theN)
      return anIndex;
  }
  return 0;
}

Standard_Integer TCollection_AsciiString::FirstLocationInSet(const TCollection_AsciiString& theSet,
                                                             const Standard_Integer theFromIndex,
                                                             const Standard_Integer theToIndex) const
{
  if (IsEmpty() || theSet.IsEmpty())
    return 0;
  checkRange(theFromIndex, theToIndex, Length(), "TCollection_AsciiString::FirstLocationInSet() out of range");
  return firstLocation(myString, theSet.myString, theFromIndex, theToIndex, true);
}

Standard_Integer TCollection_AsciiString::FirstLocationNotInSet(const TCollection_AsciiString& theSet,
                                                                const Standard_Integer theFromIndex,
                                                                const Standard_Integer theToIndex) const
{
  if (IsEmpty())
    return 0;
  checkRange(theFromIndex, theToIndex, Length(), "TCollection_AsciiString::FirstLocationNotInSet() out of range");
  return firstLocation(myString, theSet.myString, theFromIndex, theToIndex, false);
}

TCollection_AsciiString TCollection_AsciiString::SubString(const Standard_Integer theFromIndex,
                                                           const Standard_Integer theToIndex) const
{
  return TCollection_AsciiString(TCollection_StringTools::SubString(
    myString, theFromIndex, theToIndex, "TCollection_AsciiString::SubString() out of range"));
}

TCollection_AsciiString TCollection_AsciiString::Token(const Standard_CString theSeparators,
                                                       const Standard_Integer theWhichOne) const
{
  return TCollection_AsciiString(
    TCollection_StringTools::Token(myString, std::string(theSeparators != nullptr ? theSeparators : ""), theWhichOne));
}

Standard_Boolean TCollection_AsciiString::IsEqual(const Standard_CString theOther) const
{
  if (theOther == nullptr)
    return myString.empty();
  return std::strcmp(myString.c_str(), theOther) == 0;
}

Standard_Boolean TCollection_AsciiString::IsLess(const Standard_CString theOther) const
{
  return std::strcmp(myString.c_str(), theOther != nullptr ? theOther : "") < 0;
}

Standard_Boolean TCollection_AsciiString::IsGreater(const Standard_CString theOther) const
{
  return std::strcmp(myString.c_str(), theOther != nullptr ? theOther : "") > 0;
}

Standard_Boolean TCollection_AsciiString::StartsWith(const TCollection_AsciiString& theStartString) const
{
  return TCollection_StringTools::StartsWith(myString, theStartString.myString);
}

Standard_Boolean TCollection_AsciiString::EndsWith(const TCollection_AsciiString& theEndString) const
{
  return TCollection_StringTools::EndsWith(myString, theEndString.myString);
}

Standard_Boolean TCollection_AsciiString::IsIntegerValue() const
{
  const char* aStart = myString.c_str();
  while (*aStart == ' ' || *aStart == '\t')
    ++aStart;
  const char* aDigits = aStart;
  if (*aDigits == '+' || *aDigits == '-')
    ++aDigits;
  if (*aDigits < '0' || *aDigits > '9')
    return Standard_False;

  errno = 0;
  char* anEnd = nullptr;
  const long aValue = std::strtol(aStart, &anEnd, 10);
  if (errno == ERANGE || aValue < INT_MIN || aValue > INT_MAX)
    return Standard_False;
  return isBlankTail(anEnd);
}

Standard_Boolean TCollection_AsciiString::IsRealValue(const Standard_Boolean theToCheckFull) const
{
  const char* aStart = myString.c_str();
  char* anEnd = nullptr;
  Strtod(aStart, &anEnd);
  if (anEnd == aStart)
    return Standard_False;
  return !theToCheckFull || isBlankTail(anEnd);
}

Standard_Integer TCollection_AsciiString::IntegerValue() const
{
  const char* aStart = myString.c_str();
  char* anEnd = nullptr;
  const long aValue = std::strtol(aStart, &anEnd, 10);
  if (anEnd == aStart)
    throw Standard_NumericError("TCollection_AsciiString::IntegerValue() not an integer value");
  if (aValue < INT_MIN)
    return INT_MIN;
  if (aValue > INT_MAX)
    return INT_MAX;
  return static_cast<Standard_Integer>(aValue);
}

Standard_Real TCollection_AsciiString::RealValue() const
{
  const char* aStart = myString.c_str();
  char* anEnd = nullptr;
  const Standard_Real aValue = Strtod(aStart, &anEnd);
  if (anEnd == aStart)
    throw Standard_NumericError("TCollection_AsciiString::RealValue() not a real value");
  return aValue;
}

void TCollection_AsciiString::Read(Standard_IStream& theStream)
{
  std::string aWord;
  theStream >> aWord;
  myString.assign(aWord.c_str());
}

Standard_Integer TCollection_AsciiString::HashCode(const TCollection_AsciiString& theString,
                                                   const Standard_Integer theUpperBound)
{
  return ::HashCode(theString.ToCString(), theString.Length(), theUpperBound);
}

Standard_Boolean TCollection_AsciiString::IsSameString(const TCollection_AsciiString& theString1,
                                                       const TCollection_AsciiString& theString2,
                                                       const Standard_Boolean theIsCaseSensitive)
{
  if (theIsCaseSensitive)
    return theString1.myString == theString2.myString;
  if (theString1.myString.size() != theString2.myString.size())
    return Standard_False;
  for (std::size_t anIndex = 0; anIndex < theString1.myString.size(); ++anIndex)
  {
    if (toUpperAscii(theString1.myString[anIndex]) != toUpperAscii(theString2.myString[anIndex]))
      return Standard_False;
  }
  return Standard_True;
}
