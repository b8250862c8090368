#ifndef NCollection_UtfString_HeaderFile
#define NCollection_UtfString_HeaderFile

#include <NCollection_UtfIterator.hxx>

#include <cstring>
#include <cwchar>
#include <string>
#include <utility>

//! A Unicode string stored in the code units of Type: char (UTF-8),
//! char16_t (UTF-16), char32_t (UTF-32) or wchar_t. It can be built from any
//! of these encodings; malformed input becomes U+FFFD. Length() counts
//! Unicode characters, Size() the bytes of the stored form.
template <typename Type>
class NCollection_UtfString
{
public:
  typedef NCollection_UtfIterator<Type> Iterator_t;

  NCollection_UtfString() : myLength(0) {}
  NCollection_UtfString(const NCollection_UtfString& theCopy) = default;
  NCollection_UtfString(NCollection_UtfString&& theOther) noexcept
  : myString(std::move(theOther.myString)), myLength(theOther.myLength)
  {
    theOther.myLength = 0;
  }

  //! From a zero-terminated text in any supported encoding; theLength limits
  //! the number of code units read (-1 for the whole text).
  NCollection_UtfString(const Standard_Utf8Char* theCopyUtf8, const Standard_Integer theLength = -1) : myLength(0)
  {
    FromUnicode(theCopyUtf8, theLength);
  }
  NCollection_UtfString(const Standard_Utf16Char* theCopyUtf16, const Standard_Integer theLength = -1) : myLength(0)
  {
    FromUnicode(theCopyUtf16, theLength);
  }
  NCollection_UtfString(const Standard_Utf32Char* theCopyUtf32, const Standard_Integer theLength = -1) : myLength(0)
  {
    FromUnicode(theCopyUtf32, theLength);
  }
  NCollection_UtfString(const Standard_WideChar* theCopyWide, const Standard_Integer theLength = -1) : myLength(0)
  {
    FromUnicode(theCopyWide, theLength);
  }

  NCollection_UtfString& operator=(const NCollection_UtfString& theOther) = default;
  NCollection_UtfString& operator=(NCollection_UtfString&& theOther) noexcept
  {
    myString = std::move(theOther.myString);
    myLength = theOther.myLength;
    theOther.myLength = 0;
    return *this;
  }
  NCollection_UtfString& operator=(const Type* theString)
  {
    FromUnicode(theString);
    return *this;
  }

  Iterator_t Iterator() const { return Iterator_t(myString.c_str()); }

  //! Bytes of the stored form without the terminating zero.
  Standard_Integer Size() const { return static_cast<Standard_Integer>(myString.size() * sizeof(Type)); }
  //! Unicode characters.
  Standard_Integer Length() const { return myLength; }
  Standard_Boolean IsEmpty() const { return myString.empty(); }
  void Clear()
  {
    myString.clear();
    myLength = 0;
  }
  void Swap(NCollection_UtfString& theOther)
  {
    myString.swap(theOther.myString);
    std::swap(myLength, theOther.myLength);
  }

  //! The code point at the 0-based character index (0 beyond the end).
  Standard_Utf32Char GetChar(const Standard_Integer theCharIndex) const
  {
    const Type* aPos = GetCharBuffer(theCharIndex);
    return aPos != nullptr ? *Iterator_t(aPos) : 0;
  }
  //! The position of the 0-based character index, null beyond the end.
  const Type* GetCharBuffer(const Standard_Integer theCharIndex) const
  {
    if (theCharIndex < 0 || theCharIndex >= myLength)
      return nullptr;
    Iterator_t anIter(myString.c_str());
    for (; *anIter != 0; ++anIter)
    {
      if (anIter.Index() == theCharIndex)
        return anIter.BufferHere();
    }
    return nullptr;
  }
  Standard_Utf32Char operator[](const Standard_Integer theCharIndex) const { return GetChar(theCharIndex); }

  //! The zero-terminated stored text.
  const Type* ToCString() const { return myString.c_str(); }

  //! Replaces the text by a zero-terminated text in any supported encoding.
  template <typename TypeFrom>
  void FromUnicode(const TypeFrom* theStringUtf, const Standard_Integer theLength = -1)
  {
    if (theStringUtf == nullptr)
    {
      Clear();
      return;
    }
    // A bounded copy keeps the decoder inside the caller's buffer, and the
    // new text is built aside so that theStringUtf may point into this string.
    std::basic_string<TypeFrom> aSource;
    if (theLength >= 0)
    {
      Standard_Integer aLength = 0;
      while (aLength < theLength && theStringUtf[aLength] != 0)
        ++aLength;
      aSource.assign(theStringUtf, static_cast<std::size_t>(aLength));
    }
    else
    {
      aSource.assign(theStringUtf);
    }
    std::basic_string<Type> aResult;
    Standard_Integer aCount = 0;
    Type aBuffer[4];
    for (NCollection_UtfIterator<TypeFrom> anIter(aSource.c_str()); *anIter != 0; ++anIter, ++aCount)
      aResult.append(aBuffer, anIter.GetUtf(aBuffer));
    myString.swap(aResult);
    myLength = aCount;
  }

  //! Replaces the text by a multi-byte text of the current C locale.
  void FromLocale(const char* theString, const Standard_Integer theLength = -1)
  {
    Clear();
    if (theString == nullptr)
      return;
    const std::string aCopy = theLength < 0 ? std::string(theString)
                                            : std::string(theString, strnlen(theString, static_cast<std::size_t>(theLength)));
    std::mbstate_t aState = std::mbstate_t();
    const char* aSrc = aCopy.c_str();
    std::wstring aWide;
    for (;;)
    {
      wchar_t aWideChar = 0;
      const std::size_t aRes = std::mbrtowc(&aWideChar, aSrc, std::strlen(aSrc), &aState);
      if (aRes == 0)
        break;
      if (aRes == static_cast<std::size_t>(-1) || aRes == static_cast<std::size_t>(-2))
      {
        // Malformed or truncated sequence: one replacement and go on.
        aWide.push_back(static_cast<wchar_t>(Iterator_t::THE_REPLACEMENT));
        aState = std::mbstate_t();
        ++aSrc;
        continue;
      }
      aWide.push_back(aWideChar);
      aSrc += aRes;
    }
    FromUnicode(aWide.c_str());
  }

  //! Writes the text in the multi-byte encoding of the current C locale into
  //! theBuffer of theSizeBytes bytes; false when it does not fit or cannot be
  //! represented.
  bool ToLocale(char* theBuffer, const Standard_Integer theSizeBytes) const
  {
    if (theBuffer == nullptr || theSizeBytes <= 0)
      return false;
    const std::wstring aWide = ToUtfWide().ToCString();
    std::mbstate_t aState = std::mbstate_t();
    const wchar_t* aSrc = aWide.c_str();
    const std::size_t aRes = std::wcsrtombs(theBuffer, &aSrc, static_cast<std::size_t>(theSizeBytes), &aState);
    if (aRes == static_cast<std::size_t>(-1) || aSrc != nullptr)
    {
      theBuffer[0] = '\0';
      return false;
    }
    return true;
  }

  NCollection_UtfString<Standard_Utf8Char> ToUtf8() const { return NCollection_UtfString<Standard_Utf8Char>(myString.c_str()); }
  NCollection_UtfString<Standard_Utf16Char> ToUtf16() const { return NCollection_UtfString<Standard_Utf16Char>(myString.c_str()); }
  NCollection_UtfString<Standard_Utf32Char> ToUtf32() const { return NCollection_UtfString<Standard_Utf32Char>(myString.c_str()); }
  NCollection_UtfString<Standard_WideChar> ToUtfWide() const { return NCollection_UtfString<Standard_WideChar>(myString.c_str()); }

  //! Characters theStart (0-based) up to theEnd excluded.
  NCollection_UtfString SubString(const Standard_Integer theStart, const Standard_Integer theEnd) const
  {
    NCollection_UtfString aResult;
    if (theStart >= theEnd)
      return aResult;
    for (Iterator_t anIter(myString.c_str()); *anIter != 0 && anIter.Index() < theEnd; ++anIter)
    {
      if (anIter.Index() >= theStart)
      {
        aResult.myString.append(anIter.BufferHere(), anIter.BufferNext());
        ++aResult.myLength;
      }
    }
    return aResult;
  }

  Standard_Boolean IsEqual(const NCollection_UtfString& theCompare) const { return myString == theCompare.myString; }
  bool operator==(const NCollection_UtfString& theCompare) const { return IsEqual(theCompare); }
  bool operator!=(const NCollection_UtfString& theCompare) const { return !IsEqual(theCompare); }

  NCollection_UtfString& operator+=(const NCollection_UtfString& theAppend)
  {
    myString += theAppend.myString;
    myLength += theAppend.myLength;
    return *this;
  }

  friend NCollection_UtfString operator+(const NCollection_UtfString& theLeft, const NCollection_UtfString& theRight)
  {
    NCollection_UtfString aResult(theLeft);
    aResult += theRight;
    return aResult;
  }

private:
  std::basic_string<Type> myString;
  Standard_Integer        myLength;
};

typedef NCollection_UtfString<Standard_Utf8Char>  NCollection_Utf8String;
typedef NCollection_UtfString<Standard_Utf16Char> NCollection_Utf16String;
typedef NCollection_UtfString<Standard_Utf32Char> NCollection_Utf32String;
typedef NCollection_UtfString<Standard_WideChar>  NCollection_UtfWideString;

#endif
