#ifndef TCollection_ExtendedString_HeaderFile
#define TCollection_ExtendedString_HeaderFile

#include <Standard_TypeDef.hxx>

#include <string>
#include <utility>

class TCollection_AsciiString;

//! A string of UTF-16 code units. Positions are 1-based and count code
//! units, so a character beyond U+FFFF takes two positions.
//!
//! Conversions from 8-bit text read UTF-8 when asked to; a malformed byte
//! sequence becomes U+FFFD. Conversions to UTF-8 write U+FFFD for a lone
//! surrogate. A zero character given to a constructor or to AssignCat() is
//! ignored, so ToExtString() normally shows the whole string.
class TCollection_ExtendedString
{
public:
  DEFINE_STANDARD_ALLOC

  TCollection_ExtendedString() {}
  //! From 8-bit text: UTF-8 when theIsMultiByte, else one character per
  //! byte (ISO 8859-1). A null pointer gives the empty string.
  TCollection_ExtendedString(const Standard_CString theString, const Standard_Boolean theIsMultiByte = Standard_False);
  //! Copies a zero-terminated UTF-16 text.
  TCollection_ExtendedString(const Standard_ExtString theString);
  //! Copies at most theLength code units, stopping at a zero unit.
  TCollection_ExtendedString(const Standard_ExtString theString, const Standard_Integer theLength);
  //! From a wide text (UTF-32 on this platform).
  TCollection_ExtendedString(const Standard_WideChar* theStringUtf);
  explicit TCollection_ExtendedString(const Standard_Character theChar);
  explicit TCollection_ExtendedString(const Standard_ExtCharacter theChar);
  TCollection_ExtendedString(const Standard_Integer theLength, const Standard_ExtCharacter theFiller);
  explicit TCollection_ExtendedString(const Standard_Integer theValue);
  //! The same text as TCollection_AsciiString(Standard_Real).
  explicit TCollection_ExtendedString(const Standard_Real theValue);
  TCollection_ExtendedString(const TCollection_ExtendedString& theString) : myString(theString.myString) {}
  TCollection_ExtendedString(TCollection_ExtendedString&& theString) noexcept : myString(std::move(theString.myString)) {}
  //! From an 8-bit string, read as UTF-8 unless theIsMultiByte is false.
  TCollection_ExtendedString(const TCollection_AsciiString& theString, const Standard_Boolean theIsMultiByte = Standard_True);

  TCollection_ExtendedString& operator=(const TCollection_ExtendedString& theOther)
  {
    myString = theOther.myString;
    return *this;
  }
  TCollection_ExtendedString& operator=(TCollection_ExtendedString&& theOther) noexcept
  {
    myString = std::move(theOther.myString);
    return *this;
  }

  void Copy(const TCollection_ExtendedString& theFromWhere) { myString = theFromWhere.myString; }
  void Move(TCollection_ExtendedString&& theOther) { myString = std::move(theOther.myString); }
  void Swap(TCollection_ExtendedString& theOther) { myString.swap(theOther.myString); }
  void Clear() { myString.clear(); }

  //! @name appending
  void AssignCat(const TCollection_ExtendedString& theOther) { myString += theOther.myString; }
  void AssignCat(const Standard_Utf16Char theChar);
  TCollection_ExtendedString& operator+=(const TCollection_ExtendedString& theOther) { AssignCat(theOther); return *this; }
  TCollection_ExtendedString& operator+=(const Standard_Utf16Char theChar) { AssignCat(theChar); return *this; }
  TCollection_ExtendedString Cat(const TCollection_ExtendedString& theOther) const;
  TCollection_ExtendedString operator+(const TCollection_ExtendedString& theOther) const { return Cat(theOther); }

  //! @name access
  Standard_Boolean IsEmpty() const { return myString.empty(); }
  Standard_Integer Length() const { return static_cast<Standard_Integer>(myString.size()); }
  //! The zero-terminated UTF-16 text.
  Standard_ExtString ToExtString() const { return myString.c_str(); }
  const std::u16string& ToStdString() const { return myString; }
  //! The code unit at theWhere (1..Length()).
  Standard_ExtCharacter Value(const Standard_Integer theWhere) const;
  //! True when every code unit is below 128.
  Standard_Boolean IsAscii() const;

  //! @name editing
  void SetValue(const Standard_Integer theWhere, const Standard_ExtCharacter theWhat);
  //! Overwrites from theWhere (1..Length()+1) on, growing the string if needed.
  void SetValue(const Standard_Integer theWhere, const TCollection_ExtendedString& theWhat);
  //! Inserts so that the inserted text starts at theWhere (1..Length()+1).
  void Insert(const Standard_Integer theWhere, const Standard_ExtCharacter theWhat);
  void Insert(const Standard_Integer theWhere, const TCollection_ExtendedString& theWhat);
  void Prepend(const TCollection_ExtendedString& theOther) { myString.insert(0, theOther.myString); }
  void Remove(const Standard_Integer theWhere, const Standard_Integer theHowMany = 1);
  void RemoveAll(const Standard_ExtCharacter theWhat);
  void ChangeAll(const Standard_ExtCharacter theChar, const Standard_ExtCharacter theNewChar);
  //! Keeps the first theHowMany code units.
  void Trunc(const Standard_Integer theHowMany);
  //! Keeps the first theWhere code units and returns the rest.
  TCollection_ExtendedString Split(const Standard_Integer theWhere);
  //! Removes leading and trailing white space (ASCII blanks, tab, CR, LF).
  void LeftAdjust();
  void RightAdjust();

  //! @name searching
  //! Index of the first occurrence of theWhat, -1 when absent.
  Standard_Integer Search(const TCollection_ExtendedString& theWhat) const;
  //! Index of the last occurrence of theWhat, -1 when absent.
  Standard_Integer SearchFromEnd(const TCollection_ExtendedString& theWhat) const;
  //! Code units theFromIndex..theToIndex, which must satisfy
  //! 1 <= theFromIndex <= theToIndex <= Length().
  TCollection_ExtendedString SubString(const Standard_Integer theFromIndex, const Standard_Integer theToIndex) const;
  //! The theWhichOne-th run between separators; empty when there are fewer.
  TCollection_ExtendedString Token(const Standard_ExtString theSeparators, const Standard_Integer theWhichOne = 1) const;

  //! @name comparison (code unit by code unit)
  Standard_Boolean IsEqual(const Standard_ExtString theOther) const;
  Standard_Boolean IsEqual(const TCollection_ExtendedString& theOther) const { return myString == theOther.myString; }
  Standard_Boolean IsDifferent(const Standard_ExtString theOther) const { return !IsEqual(theOther); }
  Standard_Boolean IsDifferent(const TCollection_ExtendedString& theOther) const { return !IsEqual(theOther); }
  Standard_Boolean IsLess(const TCollection_ExtendedString& theOther) const { return myString < theOther.myString; }
  Standard_Boolean IsGreater(const TCollection_ExtendedString& theOther) const { return myString > theOther.myString; }
  Standard_Boolean StartsWith(const TCollection_ExtendedString& theStartString) const;
  Standard_Boolean EndsWith(const TCollection_ExtendedString& theEndString) const;

  bool operator==(const Standard_ExtString theOther) const { return IsEqual(theOther); }
  bool operator==(const TCollection_ExtendedString& theOther) const { return IsEqual(theOther); }
  bool operator!=(const Standard_ExtString theOther) const { return !IsEqual(theOther); }
  bool operator!=(const TCollection_ExtendedString& theOther) const { return !IsEqual(theOther); }
  bool operator<(const TCollection_ExtendedString& theOther) const { return IsLess(theOther); }
  bool operator>(const TCollection_ExtendedString& theOther) const { return IsGreater(theOther); }

  //! @name UTF-8 output
  //! Bytes of the UTF-8 form, without the terminating zero.
  Standard_Integer LengthOfCString() const;
  //! Writes the UTF-8 form and a terminating zero into theCString, which
  //! must hold LengthOfCString() + 1 bytes; returns the length written.
  Standard_Integer ToUTF8CString(Standard_Character*& theCString) const;
  //! The UTF-8 form.
  std::string ToUtf8() const;
  //! The text as UTF-32 wide characters.
  std::wstring ToWideString() const;

  //! Writes the UTF-8 form.
  void Print(Standard_OStream& theStream) const;

  //! @name hashing (the kernel's hasher convention)
  static Standard_Integer HashCode(const TCollection_ExtendedString& theString, const Standard_Integer theUpperBound);
  static Standard_Boolean IsEqual(const TCollection_ExtendedString& theString1, const TCollection_ExtendedString& theString2)
  {
    return theString1.myString == theString2.myString;
  }

private:
  void fromUtf8(const Standard_CString theString);

private:
  std::u16string myString;
};

inline Standard_OStream& operator<<(Standard_OStream& theStream, const TCollection_ExtendedString& theString)
{
  theString.Print(theStream);
  return theStream;
}

inline Standard_Integer HashCode(const TCollection_ExtendedString& theString, const Standard_Integer theUpperBound)
{
  return TCollection_ExtendedString::HashCode(theString, theUpperBound);
}

inline Standard_Boolean IsEqual(const TCollection_ExtendedString& theString1, const TCollection_ExtendedString& theString2)
{
  return TCollection_ExtendedString::IsEqual(theString1, theString2);
}

namespace std
{
  template <>
  struct hash<TCollection_ExtendedString>
  {
    size_t operator()(const TCollection_ExtendedString& theString) const noexcept
    {
      return std::hash<std::u16string>()(theString.ToStdString());
    }
  };
}

#endif
