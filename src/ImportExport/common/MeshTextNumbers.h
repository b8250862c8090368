#ifndef MeshTextNumbers_HeaderFile
#define MeshTextNumbers_HeaderFile

#include <Standard_CString.hxx>

#include <cctype>
#include <charconv>
#include <cstring>

//! Number conversion for the text mesh readers. Reals give exactly what
//! the kernel's Strtod gives (both round correctly), but the common
//! decimal forms take the fast std::from_chars path; anything it would
//! read differently (hex, a sign after '+', a word right after the digits)
//! goes through Strtod.
namespace MeshTextNumbers
{
  //! Reads a real from theStr (leading white space skipped) up to theEnd (or
  //! the terminating NUL); theNext receives where the number ended, theStr
  //! itself when nothing was read (the value is then 0).
  inline double ReadReal(const char* theStr, const char* theEnd, const char*& theNext)
  {
    const char* aPos = theStr;
    while (aPos < theEnd && std::isspace((unsigned char)*aPos))
      ++aPos;
    // from_chars takes no '+': skip one, but leave "+-1" and "++1" to Strtod.
    const char* aDigits = aPos;
    const bool hasPlus = aDigits < theEnd && *aDigits == '+';
    if (hasPlus)
      ++aDigits;
    if (aDigits < theEnd && !(hasPlus && (*aDigits == '+' || *aDigits == '-')))
    {
      double aValue = 0.0;
      const std::from_chars_result aRes = std::from_chars(aDigits, theEnd, aValue);
      if (aRes.ec == std::errc() && (aRes.ptr == theEnd || !(std::isalnum((unsigned char)*aRes.ptr) || *aRes.ptr == '.')))
      {
        theNext = aRes.ptr;
        return aValue;
      }
    }
    // Out of range values, hex, "+-1" and other odd forms: the reference conversion.
    char* aNext = nullptr;
    const double aValue = Strtod(theStr, &aNext);
    theNext = aNext;
    return aValue;
  }

  //! Same as ReadReal for a NUL-terminated text.
  inline double ReadReal(const char* theStr, const char*& theNext)
  {
    return ReadReal(theStr, theStr + std::strlen(theStr), theNext);
  }

  //! Reads a base-10 integer like strtol (leading white space, sign), with
  //! the value clamped to the int range; theNext as for ReadReal.
  inline long long ReadInteger(const char* theStr, const char*& theNext)
  {
    const char* aPos = theStr;
    while (std::isspace((unsigned char)*aPos))
      ++aPos;
    bool isNegative = false;
    if (*aPos == '+' || *aPos == '-')
    {
      isNegative = *aPos == '-';
      ++aPos;
    }
    if (!std::isdigit((unsigned char)*aPos))
    {
      theNext = theStr;
      return 0;
    }
    long long aValue = 0;
    for (; std::isdigit((unsigned char)*aPos); ++aPos)
    {
      if (aValue < (1LL << 40))
        aValue = aValue * 10 + (*aPos - '0');
    }
    theNext = aPos;
    return isNegative ? -aValue : aValue;
  }
}

#endif
