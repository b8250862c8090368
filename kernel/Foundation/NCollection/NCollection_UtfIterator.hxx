#ifndef NCollection_UtfIterator_HeaderFile
#define NCollection_UtfIterator_HeaderFile

#include <Standard_TypeDef.hxx>

//! Iterates over the Unicode characters of a zero-terminated buffer of
//! code units: char (UTF-8), char16_t (UTF-16), char32_t (UTF-32) or
//! wchar_t (UTF-16 or UTF-32 depending on its size).
//!
//! Malformed input never stops the walk: an invalid UTF-8 sequence (bad lead
//! byte, missing continuation, overlong form, surrogate or value above
//! U+10FFFF) and a lone UTF-16 surrogate each yield one replacement
//! character U+FFFD, and IsValid() is false for it. A malformed UTF-8
//! sequence is skipped by its longest valid prefix, so a terminating zero is
//! never passed over.
template <typename Type>
class NCollection_UtfIterator
{
public:
  static const Standard_Utf32Char THE_REPLACEMENT = 0xFFFD;

  explicit NCollection_UtfIterator(const Type* theString) { Init(theString); }

  void Init(const Type* theString)
  {
    myPosition = theString;
    myPosNext = theString;
    myCharIndex = 0;
    myCharUtf32 = 0;
    myIsValid = true;
    if (theString != nullptr)
      readNext();
  }

  NCollection_UtfIterator& operator++()
  {
    myPosition = myPosNext;
    ++myCharIndex;
    readNext();
    return *this;
  }

  NCollection_UtfIterator operator++(int)
  {
    NCollection_UtfIterator aCopy = *this;
    ++*this;
    return aCopy;
  }

  bool operator==(const NCollection_UtfIterator& theRight) const { return myPosition == theRight.myPosition; }
  bool operator!=(const NCollection_UtfIterator& theRight) const { return myPosition != theRight.myPosition; }

  //! The current character as a code point (0 at the end of the buffer).
  Standard_Utf32Char operator*() const { return myCharUtf32; }

  //! False when the current character replaces malformed input.
  bool IsValid() const { return myIsValid; }

  //! The position of the current character in the buffer.
  const Type* BufferHere() const { return myPosition; }
  Type* ChangeBufferHere() { return const_cast<Type*>(myPosition); }
  //! The position of the next character.
  const Type* BufferNext() const { return myPosNext; }
  //! 0-based index of the current character.
  Standard_Integer Index() const { return myCharIndex; }

  //! Bytes the current character takes in each encoding.
  Standard_Integer AdvanceBytesUtf8() const { return AdvanceCodeUnitsUtf8(); }
  Standard_Integer AdvanceBytesUtf16() const { return AdvanceCodeUnitsUtf16() * 2; }
  Standard_Integer AdvanceBytesUtf32() const { return 4; }
  Standard_Integer AdvanceBytesUtfWide() const
  {
    return sizeof(wchar_t) == 2 ? AdvanceBytesUtf16() : AdvanceBytesUtf32();
  }

  //! Code units the current character takes in each encoding.
  Standard_Integer AdvanceCodeUnitsUtf8() const { return CodeUnitsUtf8(myCharUtf32); }
  Standard_Integer AdvanceCodeUnitsUtf16() const { return CodeUnitsUtf16(myCharUtf32); }
  Standard_Integer AdvanceCodeUnitsUtf32() const { return 1; }

  //! Writes the current character and returns the position after it.
  Standard_Utf8Char* GetUtf8(Standard_Utf8Char* theBuffer) const { return PutUtf8(myCharUtf32, theBuffer); }
  Standard_Utf8UChar* GetUtf8(Standard_Utf8UChar* theBuffer) const
  {
    return reinterpret_cast<Standard_Utf8UChar*>(PutUtf8(myCharUtf32, reinterpret_cast<Standard_Utf8Char*>(theBuffer)));
  }
  Standard_Utf16Char* GetUtf16(Standard_Utf16Char* theBuffer) const { return PutUtf16(myCharUtf32, theBuffer); }
  Standard_Utf32Char* GetUtf32(Standard_Utf32Char* theBuffer) const
  {
    *theBuffer = myCharUtf32;
    return theBuffer + 1;
  }
  Standard_Utf8Char* GetUtf(Standard_Utf8Char* theBuffer) const { return GetUtf8(theBuffer); }
  Standard_Utf16Char* GetUtf(Standard_Utf16Char* theBuffer) const { return GetUtf16(theBuffer); }
  Standard_Utf32Char* GetUtf(Standard_Utf32Char* theBuffer) const { return GetUtf32(theBuffer); }
  Standard_WideChar* GetUtf(Standard_WideChar* theBuffer) const
  {
    if (sizeof(wchar_t) == 2)
      return reinterpret_cast<Standard_WideChar*>(GetUtf16(reinterpret_cast<Standard_Utf16Char*>(theBuffer)));
    *theBuffer = static_cast<Standard_WideChar>(myCharUtf32);
    return theBuffer + 1;
  }

public: //! @name encoding helpers shared by the string classes

  static Standard_Integer CodeUnitsUtf8(const Standard_Utf32Char theChar)
  {
    if (theChar < 0x80)
      return 1;
    if (theChar < 0x800)
      return 2;
    if (theChar < 0x10000)
      return 3;
    return theChar <= 0x10FFFF ? 4 : 3;
  }

  static Standard_Integer CodeUnitsUtf16(const Standard_Utf32Char theChar)
  {
    return theChar >= 0x10000 && theChar <= 0x10FFFF ? 2 : 1;
  }

  //! Encodes a code point as UTF-8; anything that is no scalar value
  //! (a surrogate or beyond U+10FFFF) is written as U+FFFD.
  static Standard_Utf8Char* PutUtf8(Standard_Utf32Char theChar, Standard_Utf8Char* theBuffer)
  {
    if ((theChar >= 0xD800 && theChar <= 0xDFFF) || theChar > 0x10FFFF)
      theChar = THE_REPLACEMENT;
    unsigned char* aBuf = reinterpret_cast<unsigned char*>(theBuffer);
    if (theChar < 0x80)
    {
      *aBuf++ = static_cast<unsigned char>(theChar);
    }
    else if (theChar < 0x800)
    {
      *aBuf++ = static_cast<unsigned char>(0xC0 | (theChar >> 6));
      *aBuf++ = static_cast<unsigned char>(0x80 | (theChar & 0x3F));
    }
    else if (theChar < 0x10000)
    {
      *aBuf++ = static_cast<unsigned char>(0xE0 | (theChar >> 12));
      *aBuf++ = static_cast<unsigned char>(0x80 | ((theChar >> 6) & 0x3F));
      *aBuf++ = static_cast<unsigned char>(0x80 | (theChar & 0x3F));
    }
    else
    {
      *aBuf++ = static_cast<unsigned char>(0xF0 | (theChar >> 18));
      *aBuf++ = static_cast<unsigned char>(0x80 | ((theChar >> 12) & 0x3F));
      *aBuf++ = static_cast<unsigned char>(0x80 | ((theChar >> 6) & 0x3F));
      *aBuf++ = static_cast<unsigned char>(0x80 | (theChar & 0x3F));
    }
    return reinterpret_cast<Standard_Utf8Char*>(aBuf);
  }

  //! Encodes a code point as UTF-16 (a surrogate pair above U+FFFF);
  //! a surrogate code point or a value beyond U+10FFFF becomes U+FFFD.
  static Standard_Utf16Char* PutUtf16(Standard_Utf32Char theChar, Standard_Utf16Char* theBuffer)
  {
    if ((theChar >= 0xD800 && theChar <= 0xDFFF) || theChar > 0x10FFFF)
      theChar = THE_REPLACEMENT;
    if (theChar < 0x10000)
    {
      *theBuffer++ = static_cast<Standard_Utf16Char>(theChar);
    }
    else
    {
      theChar -= 0x10000;
      *theBuffer++ = static_cast<Standard_Utf16Char>(0xD800 + (theChar >> 10));
      *theBuffer++ = static_cast<Standard_Utf16Char>(0xDC00 + (theChar & 0x3FF));
    }
    return theBuffer;
  }

  //! Decodes one UTF-8 character at theString; returns the position after
  //! it and sets theValid to false when it was malformed (theChar = U+FFFD).
  static const Standard_Utf8Char* DecodeUtf8(const Standard_Utf8Char* theString,
                                             Standard_Utf32Char& theChar,
                                             bool& theValid)
  {
    const unsigned char* aPos = reinterpret_cast<const unsigned char*>(theString);
    const unsigned char aLead = *aPos++;
    theValid = true;
    if (aLead < 0x80)
    {
      theChar = aLead;
      return reinterpret_cast<const Standard_Utf8Char*>(aPos);
    }

    Standard_Integer aNbTrail = 0;
    Standard_Utf32Char aValue = 0;
    // Bounds of the first continuation byte exclude overlong forms,
    // surrogates and values beyond U+10FFFF without a later check.
    unsigned char aLow = 0x80, aHigh = 0xBF;
    if (aLead >= 0xC2 && aLead <= 0xDF)
    {
      aNbTrail = 1;
      aValue = aLead & 0x1F;
    }
    else if (aLead >= 0xE0 && aLead <= 0xEF)
    {
      aNbTrail = 2;
      aValue = aLead & 0x0F;
      if (aLead == 0xE0)
        aLow = 0xA0;
      else if (aLead == 0xED)
        aHigh = 0x9F;
    }
    else if (aLead >= 0xF0 && aLead <= 0xF4)
    {
      aNbTrail = 3;
      aValue = aLead & 0x07;
      if (aLead == 0xF0)
        aLow = 0x90;
      else if (aLead == 0xF4)
        aHigh = 0x8F;
    }
    else
    {
      theChar = THE_REPLACEMENT;
      theValid = false;
      return reinterpret_cast<const Standard_Utf8Char*>(aPos);
    }

    for (Standard_Integer anIter = 0; anIter < aNbTrail; ++anIter)
    {
      const unsigned char aByte = *aPos;
      if (aByte < aLow || aByte > aHigh)
      {
        theChar = THE_REPLACEMENT;
        theValid = false;
        return reinterpret_cast<const Standard_Utf8Char*>(aPos);
      }
      aLow = 0x80;
      aHigh = 0xBF;
      aValue = (aValue << 6) | (aByte & 0x3F);
      ++aPos;
    }
    theChar = aValue;
    return reinterpret_cast<const Standard_Utf8Char*>(aPos);
  }

  //! Decodes one UTF-16 character; a lone surrogate gives U+FFFD.
  static const Standard_Utf16Char* DecodeUtf16(const Standard_Utf16Char* theString,
                                               Standard_Utf32Char& theChar,
                                               bool& theValid)
  {
    const Standard_Utf32Char aFirst = *theString++;
    theValid = true;
    if (aFirst < 0xD800 || aFirst > 0xDFFF)
    {
      theChar = aFirst;
      return theString;
    }
    if (aFirst <= 0xDBFF)
    {
      const Standard_Utf32Char aSecond = *theString;
      if (aSecond >= 0xDC00 && aSecond <= 0xDFFF)
      {
        theChar = 0x10000 + ((aFirst - 0xD800) << 10) + (aSecond - 0xDC00);
        return theString + 1;
      }
    }
    theChar = THE_REPLACEMENT;
    theValid = false;
    return theString;
  }

  static const Standard_Utf32Char* DecodeUtf32(const Standard_Utf32Char* theString,
                                               Standard_Utf32Char& theChar,
                                               bool& theValid)
  {
    theChar = *theString++;
    theValid = !((theChar >= 0xD800 && theChar <= 0xDFFF) || theChar > 0x10FFFF);
    if (!theValid)
      theChar = THE_REPLACEMENT;
    return theString;
  }

private:
  void readNext() { myPosNext = decode(myPosition); }

  const Standard_Utf8Char* decode(const Standard_Utf8Char* thePos)
  {
    return DecodeUtf8(thePos, myCharUtf32, myIsValid);
  }
  const Standard_Utf16Char* decode(const Standard_Utf16Char* thePos)
  {
    return DecodeUtf16(thePos, myCharUtf32, myIsValid);
  }
  const Standard_Utf32Char* decode(const Standard_Utf32Char* thePos)
  {
    return DecodeUtf32(thePos, myCharUtf32, myIsValid);
  }
  const Standard_WideChar* decode(const Standard_WideChar* thePos)
  {
    if (sizeof(wchar_t) == 2)
      return reinterpret_cast<const Standard_WideChar*>(
        DecodeUtf16(reinterpret_cast<const Standard_Utf16Char*>(thePos), myCharUtf32, myIsValid));
    return reinterpret_cast<const Standard_WideChar*>(
      DecodeUtf32(reinterpret_cast<const Standard_Utf32Char*>(thePos), myCharUtf32, myIsValid));
  }

private:
  const Type*        myPosition;
  const Type*        myPosNext;
  Standard_Integer   myCharIndex;
  Standard_Utf32Char myCharUtf32;
  bool               myIsValid;
};

typedef NCollection_UtfIterator<Standard_Utf8Char>  NCollection_Utf8Iter;
typedef NCollection_UtfIterator<Standard_Utf16Char> NCollection_Utf16Iter;
typedef NCollection_UtfIterator<Standard_Utf32Char> NCollection_Utf32Iter;
typedef NCollection_UtfIterator<Standard_WideChar>  NCollection_UtfWideIter;

#endif
