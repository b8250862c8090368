#ifndef TCollection_AsciiString_HeaderFile
#define TCollection_AsciiString_HeaderFile

#include <Standard_TypeDef.hxx>

#include <string>
#include <utility>

class TCollection_ExtendedString;

//! A string of 8-bit characters, in practice UTF-8 bytes. Positions are
//! 1-based and count bytes, not Unicode characters. The text never holds a
//! zero byte: ToCString() is always the whole string.
//!
//! Positions outside the string raise Standard_OutOfRange, a negative width
//! or count Standard_NegativeValue, a text that is no number
//! Standard_NumericError.
class TCollection_AsciiString
{
public:
  DEFINE_STANDARD_ALLOC

  TCollection_AsciiString() {}
  //! Copies a zero-terminated text (a null pointer gives the empty string).
  TCollection_AsciiString(const Standard_CString theMessage);
  //! Copies at most theLength bytes of theMessage, stopping at a zero byte.
  TCollection_AsciiString(const Standard_CString theMessage, const Standard_Integer theLength);
  explicit TCollection_AsciiString(const Standard_Character theChar);
  //! theLength copies of theFiller.
  TCollection_AsciiString(const Standard_Integer theLength, const Standard_Character theFiller);
  //! The decimal form of theValue.
  explicit TCollection_AsciiString(const Standard_Integer theValue);
  //! The general form of theValue with six significant digits and no
  //! trailing zeros ("1", "0.1", "1e-10"), whatever the locale.
  explicit TCollection_AsciiString(const Standard_Real theValue);
  TCollection_AsciiString(const TCollection_AsciiString& theString) : myString(theString.myString) {}
  TCollection_AsciiString(TCollection_AsciiString&& theString) noexcept : myString(std::move(theString.myString)) {}
  TCollection_AsciiString(const TCollection_AsciiString& theString, const Standard_Character theChar);
  TCollection_AsciiString(const TCollection_AsciiString& theString1, const Standard_CString theString2);
  TCollection_AsciiString(const TCollection_AsciiString& theString1, const TCollection_AsciiString& theString2);
  //! Converts theString to UTF-8. With theReplaceNonAscii not zero, every
  //! non-ASCII character is written as that byte instead. Lone surrogates
  //! become U+FFFD.
  explicit TCollection_AsciiString(const TCollection_ExtendedString& theString,
                                   const Standard_Character theReplaceNonAscii = 0);
  //! Converts a wide text to UTF-8.
  explicit TCollection_AsciiString(const Standard_WideChar* theStringUtf);
  explicit TCollection_AsciiString(const std::string& theString);

  TCollection_AsciiString& operator=(const TCollection_AsciiString& theOther)
  {
    myString = theOther.myString;
    return *this;
  }
  TCollection_AsciiString& operator=(TCollection_AsciiString&& theOther) noexcept
  {
    myString = std::move(theOther.myString);
    return *this;
  }
  TCollection_AsciiString& operator=(const Standard_CString theOther)
  {
    Copy(theOther);
    return *this;
  }

  void Copy(const Standard_CString theFromWhere);
  void Copy(const TCollection_AsciiString& theFromWhere) { myString = theFromWhere.myString; }
  void Move(TCollection_AsciiString&& theOther) { myString = std::move(theOther.myString); }
  void Swap(TCollection_AsciiString& theOther) { myString.swap(theOther.myString); }
  void Clear() { myString.clear(); }

  //! @name appending
  void AssignCat(const Standard_Character theOther);
  void AssignCat(const Standard_Integer theOther);
  void AssignCat(const Standard_Real theOther);
  void AssignCat(const Standard_CString theOther);
  void AssignCat(const TCollection_AsciiString& theOther) { myString += theOther.myString; }

  TCollection_AsciiString& operator+=(const Standard_Character theOther) { AssignCat(theOther); return *this; }
  TCollection_AsciiString& operator+=(const Standard_Integer theOther) { AssignCat(theOther); return *this; }
  TCollection_AsciiString& operator+=(const Standard_Real theOther) { AssignCat(theOther); return *this; }
  TCollection_AsciiString& operator+=(const Standard_CString theOther) { AssignCat(theOther); return *this; }
  TCollection_AsciiString& operator+=(const TCollection_AsciiString& theOther) { AssignCat(theOther); return *this; }

  TCollection_AsciiString Cat(const Standard_Character theOther) const { return TCollection_AsciiString(*this, theOther); }
  TCollection_AsciiString Cat(const Standard_Integer theOther) const;
  TCollection_AsciiString Cat(const Standard_Real theOther) const;
  TCollection_AsciiString Cat(const Standard_CString theOther) const { return TCollection_AsciiString(*this, theOther); }
  TCollection_AsciiString Cat(const TCollection_AsciiString& theOther) const { return TCollection_AsciiString(*this, theOther); }

  TCollection_AsciiString operator+(const Standard_Character theOther) const { return Cat(theOther); }
  TCollection_AsciiString operator+(const Standard_Integer theOther) const { return Cat(theOther); }
  TCollection_AsciiString operator+(const Standard_Real theOther) const { return Cat(theOther); }
  TCollection_AsciiString operator+(const Standard_CString theOther) const { return Cat(theOther); }
  TCollection_AsciiString operator+(const TCollection_AsciiString& theOther) const { return Cat(theOther); }

  //! @name access
  Standard_Boolean IsEmpty() const { return myString.empty(); }
  Standard_Integer Length() const { return static_cast<Standard_Integer>(myString.size()); }
  Standard_CString ToCString() const { return myString.c_str(); }
  const std::string& ToStdString() const { return myString; }
  //! The byte at theWhere (1..Length()).
  Standard_Character Value(const Standard_Integer theWhere) const;
  //! Length without the trailing characters that are not graphic.
  Standard_Integer UsefullLength() const;
  //! True when every byte is below 128.
  Standard_Boolean IsAscii() const;

  //! @name editing
  void SetValue(const Standard_Integer theWhere, const Standard_Character theWhat);
  //! Overwrites from theWhere (1..Length()+1) on, growing the string if needed.
  void SetValue(const Standard_Integer theWhere, const Standard_CString theWhat);
  void SetValue(const Standard_Integer theWhere, const TCollection_AsciiString& theWhat);
  //! Inserts so that the inserted text starts at theWhere (1..Length()+1).
  void Insert(const Standard_Integer theWhere, const Standard_Character theWhat);
  void Insert(const Standard_Integer theWhere, const Standard_CString theWhat);
  void Insert(const Standard_Integer theWhere, const TCollection_AsciiString& theWhat);
  //! Inserts after the theIndex-th character (0..Length()).
  void InsertAfter(const Standard_Integer theIndex, const TCollection_AsciiString& theWhat);
  //! Inserts before the theIndex-th character (1..Length()).
  void InsertBefore(const Standard_Integer theIndex, const TCollection_AsciiString& theWhat);
  void Prepend(const TCollection_AsciiString& theOther) { myString.insert(0, theOther.myString); }
  //! Removes theHowMany characters from theWhere on.
  void Remove(const Standard_Integer theWhere, const Standard_Integer theHowMany = 1);
  void RemoveAll(const Standard_Character theWhat, const Standard_Boolean theCaseSensitive);
  void RemoveAll(const Standard_Character theWhat);
  //! Keeps the first theHowMany characters.
  void Trunc(const Standard_Integer theHowMany);
  //! Keeps the first theWhere characters and returns the rest.
  TCollection_AsciiString Split(const Standard_Integer theWhere);
  void ChangeAll(const Standard_Character theChar,
                 const Standard_Character theNewChar,
                 const Standard_Boolean theCaseSensitive = Standard_True);

  //! Removes leading white space.
  void LeftAdjust();
  //! Removes trailing white space.
  void RightAdjust();
  //! Pads on the right with theFiller up to theWidth characters.
  void LeftJustify(const Standard_Integer theWidth, const Standard_Character theFiller);
  //! Pads on the left with theFiller up to theWidth characters.
  void RightJustify(const Standard_Integer theWidth, const Standard_Character theFiller);
  //! Pads on both sides up to theWidth; the left side takes the odd character.
  void Center(const Standard_Integer theWidth, const Standard_Character theFiller);

  //! ASCII case mapping; other bytes are kept.
  void UpperCase();
  void LowerCase();
  //! First character upper case, all the others lower case.
  void Capitalize();

  //! @name searching
  //! Index of the first occurrence of theWhat, -1 when absent.
  Standard_Integer Search(const Standard_CString theWhat) const;
  Standard_Integer Search(const TCollection_AsciiString& theWhat) const;
  //! Index of the last occurrence of theWhat, -1 when absent.
  Standard_Integer SearchFromEnd(const Standard_CString theWhat) const;
  Standard_Integer SearchFromEnd(const TCollection_AsciiString& theWhat) const;
  //! Index of the first occurrence of theOther lying within theFromIndex..theToIndex, 0 when absent.
  Standard_Integer Location(const TCollection_AsciiString& theOther,
                            const Standard_Integer theFromIndex,
                            const Standard_Integer theToIndex) const;
  //! Index of the theN-th occurrence of theChar within theFromIndex..theToIndex, 0 when absent.
  Standard_Integer Location(const Standard_Integer theN,
                            const Standard_Character theChar,
                            const Standard_Integer theFromIndex,
                            const Standard_Integer theToIndex) const;
  //! Index of the first character within the range that is (not) one of theSet's, 0 when none.
  Standard_Integer FirstLocationInSet(const TCollection_AsciiString& theSet,
                                      const Standard_Integer theFromIndex,
                                      const Standard_Integer theToIndex) const;
  Standard_Integer FirstLocationNotInSet(const TCollection_AsciiString& theSet,
                                         const Standard_Integer theFromIndex,
                                         const Standard_Integer theToIndex) const;

  //! Characters theFromIndex..theToIndex, which must satisfy
  //! 1 <= theFromIndex <= theToIndex <= Length().
  TCollection_AsciiString SubString(const Standard_Integer theFromIndex, const Standard_Integer theToIndex) const;
  //! The theWhichOne-th run of characters between separators; empty when
  //! there are fewer.
  TCollection_AsciiString Token(const Standard_CString theSeparators = " \t",
                                const Standard_Integer theWhichOne = 1) const;

  //! @name comparison
  Standard_Boolean IsEqual(const Standard_CString theOther) const;
  Standard_Boolean IsEqual(const TCollection_AsciiString& theOther) const { return myString == theOther.myString; }
  Standard_Boolean IsDifferent(const Standard_CString theOther) const { return !IsEqual(theOther); }
  Standard_Boolean IsDifferent(const TCollection_AsciiString& theOther) const { return !IsEqual(theOther); }
  //! Byte-wise ordering (unsigned bytes).
  Standard_Boolean IsLess(const Standard_CString theOther) const;
  Standard_Boolean IsLess(const TCollection_AsciiString& theOther) const { return myString < theOther.myString; }
  Standard_Boolean IsGreater(const Standard_CString theOther) const;
  Standard_Boolean IsGreater(const TCollection_AsciiString& theOther) const { return myString > theOther.myString; }
  Standard_Boolean StartsWith(const TCollection_AsciiString& theStartString) const;
  Standard_Boolean EndsWith(const TCollection_AsciiString& theEndString) const;

  bool operator==(const Standard_CString theOther) const { return IsEqual(theOther); }
  bool operator==(const TCollection_AsciiString& theOther) const { return IsEqual(theOther); }
  bool operator!=(const Standard_CString theOther) const { return !IsEqual(theOther); }
  bool operator!=(const TCollection_AsciiString& theOther) const { return !IsEqual(theOther); }
  bool operator<(const Standard_CString theOther) const { return IsLess(theOther); }
  bool operator<(const TCollection_AsciiString& theOther) const { return IsLess(theOther); }
  bool operator>(const Standard_CString theOther) const { return IsGreater(theOther); }
  bool operator>(const TCollection_AsciiString& theOther) const { return IsGreater(theOther); }

  //! @name numbers
  //! True when the text is a decimal integer that fits an int, with optional
  //! sign, leading blanks and trailing white space (blank, tab, CR, LF).
  Standard_Boolean IsIntegerValue() const;
  //! True when the text is a real number (C syntax, '.' as decimal mark
  //! whatever the locale) with optional leading blanks and trailing white
  //! space. With theToCheckFull false, any text after a leading number is
  //! accepted too.
  Standard_Boolean IsRealValue(const Standard_Boolean theToCheckFull = Standard_True) const;
  //! The leading integer of the text; Standard_NumericError when there is none.
  Standard_Integer IntegerValue() const;
  //! The leading real of the text; Standard_NumericError when there is none.
  Standard_Real RealValue() const;

  //! @name streams
  void Print(Standard_OStream& theStream) const { theStream << myString; }
  //! Reads one white-space delimited word.
  void Read(Standard_IStream& theStream);

  //! @name hashing (the kernel's hasher convention)
  static Standard_Integer HashCode(const TCollection_AsciiString& theString, const Standard_Integer theUpperBound);
  static Standard_Boolean IsEqual(const TCollection_AsciiString& theString1, const TCollection_AsciiString& theString2)
  {
    return theString1.myString == theString2.myString;
  }
  static Standard_Boolean IsEqual(const TCollection_AsciiString& theString1, const Standard_CString theString2)
  {
    return theString1.IsEqual(theString2);
  }
  //! Equality, ignoring ASCII case when theIsCaseSensitive is false.
  static Standard_Boolean IsSameString(const TCollection_AsciiString& theString1,
                                       const TCollection_AsciiString& theString2,
                                       const Standard_Boolean theIsCaseSensitive);

private:
  std::string myString;
};

inline Standard_OStream& operator<<(Standard_OStream& theStream, const TCollection_AsciiString& theString)
{
  theString.Print(theStream);
  return theStream;
}

inline Standard_IStream& operator>>(Standard_IStream& theStream, TCollection_AsciiString& theString)
{
  theString.Read(theStream);
  return theStream;
}

inline TCollection_AsciiString operator+(const Standard_CString theLeft, const TCollection_AsciiString& theRight)
{
  return TCollection_AsciiString(theLeft) + theRight;
}

inline Standard_Integer HashCode(const TCollection_AsciiString& theString, const Standard_Integer theUpperBound)
{
  return TCollection_AsciiString::HashCode(theString, theUpperBound);
}

inline Standard_Boolean IsEqual(const TCollection_AsciiString& theString1, const TCollection_AsciiString& theString2)
{
  return TCollection_AsciiString::IsEqual(theString1, theString2);
}

namespace std
{
  template <>
  struct hash<TCollection_AsciiString>
  {
    size_t operator()(const TCollection_AsciiString& theString) const noexcept
    {
      return std::hash<std::string>()(theString.ToStdString());
    }
  };
}

#endif
