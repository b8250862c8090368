#ifndef TCollection_StringTools_HeaderFile
#define TCollection_StringTools_HeaderFile

#include <Standard_NegativeValue.hxx>
#include <Standard_OutOfRange.hxx>

#include <string>

//! Operations shared by the 8-bit and the 16-bit string classes, written
//! once over std::basic_string. Positions are 1-based as in those classes;
//! the exception texts are passed in so that each class names itself.
namespace TCollection_StringTools
{
  inline void CheckIndex(const Standard_Integer theIndex,
                         const Standard_Integer theLower,
                         const Standard_Integer theUpper,
                         const Standard_CString theMessage)
  {
    if (theIndex < theLower || theIndex > theUpper)
      throw Standard_OutOfRange(theMessage);
  }

  template <typename Char_T>
  inline bool IsSpace(const Char_T theChar)
  {
    return theChar == Char_T(' ') || theChar == Char_T('\t') || theChar == Char_T('\n')
        || theChar == Char_T('\r') || theChar == Char_T('\v') || theChar == Char_T('\f');
  }

  template <typename String_T>
  inline Standard_Integer Length(const String_T& theString)
  {
    return static_cast<Standard_Integer>(theString.size());
  }

  //! 1-based index of the first occurrence, -1 when absent or theWhat is empty.
  template <typename String_T>
  Standard_Integer Search(const String_T& theString, const String_T& theWhat)
  {
    if (theWhat.empty())
      return -1;
    const std::size_t aPos = theString.find(theWhat);
    return aPos == String_T::npos ? -1 : static_cast<Standard_Integer>(aPos) + 1;
  }

  //! 1-based index of the last occurrence, -1 when absent or theWhat is empty.
  template <typename String_T>
  Standard_Integer SearchFromEnd(const String_T& theString, const String_T& theWhat)
  {
    if (theWhat.empty())
      return -1;
    const std::size_t aPos = theString.rfind(theWhat);
    return aPos == String_T::npos ? -1 : static_cast<Standard_Integer>(aPos) + 1;
  }

  //! Characters theFrom..theTo; requires 1 <= theFrom <= theTo <= length.
  template <typename String_T>
  String_T SubString(const String_T& theString,
                     const Standard_Integer theFrom,
                     const Standard_Integer theTo,
                     const Standard_CString theMessage)
  {
    if (theTo > Length(theString) || theFrom <= 0 || theFrom > theTo)
      throw Standard_OutOfRange(theMessage);
    return theString.substr(static_cast<std::size_t>(theFrom - 1), static_cast<std::size_t>(theTo - theFrom + 1));
  }

  //! Keeps the first theWhere characters and returns the rest.
  template <typename String_T>
  String_T Split(String_T& theString, const Standard_Integer theWhere, const Standard_CString theMessage)
  {
    CheckIndex(theWhere, 0, Length(theString), theMessage);
    String_T aRest = theString.substr(static_cast<std::size_t>(theWhere));
    theString.resize(static_cast<std::size_t>(theWhere));
    return aRest;
  }

  template <typename String_T>
  void Trunc(String_T& theString, const Standard_Integer theHowMany, const Standard_CString theMessage)
  {
    CheckIndex(theHowMany, 0, Length(theString), theMessage);
    theString.resize(static_cast<std::size_t>(theHowMany));
  }

  //! Inserts theWhat so that it starts at theWhere (1..length + 1).
  //! theWhat is taken by value, so it may be theString itself.
  template <typename String_T>
  void Insert(String_T& theString, const Standard_Integer theWhere, const String_T theWhat, const Standard_CString theMessage)
  {
    CheckIndex(theWhere, 1, Length(theString) + 1, theMessage);
    theString.insert(static_cast<std::size_t>(theWhere - 1), theWhat);
  }

  //! Overwrites from theWhere (1..length + 1) on, growing the string if needed.
  template <typename String_T>
  void Overwrite(String_T& theString, const Standard_Integer theWhere, const String_T theWhat, const Standard_CString theMessage)
  {
    CheckIndex(theWhere, 1, Length(theString) + 1, theMessage);
    theString.replace(static_cast<std::size_t>(theWhere - 1), theWhat.size(), theWhat);
  }

  //! Removes theHowMany characters from theWhere on; all must exist.
  template <typename String_T>
  void Remove(String_T& theString,
              const Standard_Integer theWhere,
              const Standard_Integer theHowMany,
              const Standard_CString theMessage)
  {
    if (theHowMany < 0)
      throw Standard_NegativeValue(theMessage);
    CheckIndex(theWhere, 1, Length(theString), theMessage);
    if (theHowMany > Length(theString) - theWhere + 1)
      throw Standard_OutOfRange(theMessage);
    theString.erase(static_cast<std::size_t>(theWhere - 1), static_cast<std::size_t>(theHowMany));
  }

  //! Removes every character for which thePredicate holds.
  template <typename String_T, typename Predicate_T>
  void RemoveIf(String_T& theString, Predicate_T thePredicate)
  {
    std::size_t aDst = 0;
    for (std::size_t aSrc = 0; aSrc < theString.size(); ++aSrc)
    {
      if (!thePredicate(theString[aSrc]))
        theString[aDst++] = theString[aSrc];
    }
    theString.resize(aDst);
  }

  template <typename String_T>
  void LeftAdjust(String_T& theString)
  {
    std::size_t aFirst = 0;
    while (aFirst < theString.size() && IsSpace(theString[aFirst]))
      ++aFirst;
    theString.erase(0, aFirst);
  }

  template <typename String_T>
  void RightAdjust(String_T& theString)
  {
    std::size_t aLength = theString.size();
    while (aLength > 0 && IsSpace(theString[aLength - 1]))
      --aLength;
    theString.resize(aLength);
  }

  //! The theWhichOne-th run of characters that are not separators; empty
  //! when there are fewer runs.
  template <typename String_T>
  String_T Token(const String_T& theString, const String_T& theSeparators, const Standard_Integer theWhichOne)
  {
    if (theWhichOne < 1)
      return String_T();
    std::size_t aPos = 0;
    for (Standard_Integer aToken = 1; aPos < theString.size(); ++aToken)
    {
      aPos = theString.find_first_not_of(theSeparators, aPos);
      if (aPos == String_T::npos)
        break;
      std::size_t anEnd = theString.find_first_of(theSeparators, aPos);
      if (anEnd == String_T::npos)
        anEnd = theString.size();
      if (aToken == theWhichOne)
        return theString.substr(aPos, anEnd - aPos);
      aPos = anEnd;
    }
    return String_T();
  }

  template <typename String_T>
  bool StartsWith(const String_T& theString, const String_T& theStart)
  {
    return theString.size() >= theStart.size() && theString.compare(0, theStart.size(), theStart) == 0;
  }

  template <typename String_T>
  bool EndsWith(const String_T& theString, const String_T& theEnd)
  {
    return theString.size() >= theEnd.size()
        && theString.compare(theString.size() - theEnd.size(), String_T::npos, theEnd) == 0;
  }
}

#endif
