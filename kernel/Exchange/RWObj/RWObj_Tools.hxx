#ifndef RWObj_Tools_HeaderFile
#define RWObj_Tools_HeaderFile

#include <Standard_CString.hxx>
#include <gp_XYZ.hxx>

#include <array>
#include <vector>

#include <cstdint>

//! Number parsing of the OBJ and MTL readers: locale-free and without
//! copies of the text. Decimal numbers whose digits fit the exact range of
//! a double take a fast path that gives the correctly rounded value; any
//! other text is handed to Strtod.
namespace RWObj_Tools
{
  inline bool IsBlank(const char theChar) { return theChar == ' ' || theChar == '\t'; }

  inline const char* SkipBlanks(const char* thePos)
  {
    while (IsBlank(*thePos))
      ++thePos;
    return thePos;
  }

  //! Parses a real at thePos (leading blanks skipped); theNext is where
  //! parsing stopped, equal to thePos when no number was there.
  inline double ReadReal(const char* thePos, const char*& theNext)
  {
    static const double THE_POW10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                       1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const char* aStart = SkipBlanks(thePos);
    const char* aPos = aStart;
    const bool isNegative = *aPos == '-';
    if (*aPos == '-' || *aPos == '+')
      ++aPos;
    std::uint64_t aMantissa = 0;
    int aNbDigits = 0;
    int anExp = 0;
    const char* aDigits = aPos;
    for (; *aPos >= '0' && *aPos <= '9'; ++aPos, ++aNbDigits)
      aMantissa = aMantissa * 10 + std::uint64_t(*aPos - '0');
    bool hasDigits = aPos != aDigits;
    if (*aPos == '.')
    {
      ++aPos;
      const char* aFraction = aPos;
      for (; *aPos >= '0' && *aPos <= '9'; ++aPos, ++aNbDigits, --anExp)
        aMantissa = aMantissa * 10 + std::uint64_t(*aPos - '0');
      hasDigits = hasDigits || aPos != aFraction;
    }
    if (!hasDigits)
    {
      // "nan", "inf" and the like, or no number at all.
      char* anEnd = nullptr;
      const double aValue = Strtod(aStart, &anEnd);
      theNext = anEnd != aStart ? anEnd : thePos;
      return anEnd != aStart ? aValue : 0.0;
    }
    if (*aPos == 'e' || *aPos == 'E')
    {
      const char* anExpPos = aPos + 1;
      const bool isExpNegative = *anExpPos == '-';
      if (*anExpPos == '-' || *anExpPos == '+')
        ++anExpPos;
      if (*anExpPos >= '0' && *anExpPos <= '9')
      {
        int anExpValue = 0;
        for (; *anExpPos >= '0' && *anExpPos <= '9'; ++anExpPos)
        {
          if (anExpValue < 100000)
            anExpValue = anExpValue * 10 + (*anExpPos - '0');
        }
        anExp += isExpNegative ? -anExpValue : anExpValue;
        aPos = anExpPos;
      }
    }
    theNext = aPos;
    // Exact when the mantissa fits 53 bits and the power of ten is exact:
    // one rounding only (multiplication or division).
    if (aNbDigits <= 15 && anExp >= -22 && anExp <= 22)
    {
      const double aValue = anExp >= 0 ? double(aMantissa) * THE_POW10[anExp] : double(aMantissa) / THE_POW10[-anExp];
      return isNegative ? -aValue : aValue;
    }
    return Strtod(aStart, nullptr);
  }

  //! Parses an integer with optional sign; false when there is none or it
  //! does not fit 32 bits.
  inline bool ReadInt(const char* thePos, const char*& theNext, int& theValue)
  {
    const char* aPos = SkipBlanks(thePos);
    const bool isNegative = *aPos == '-';
    if (*aPos == '-' || *aPos == '+')
      ++aPos;
    if (*aPos < '0' || *aPos > '9')
    {
      theNext = thePos;
      return false;
    }
    std::int64_t aValue = 0;
    for (; *aPos >= '0' && *aPos <= '9'; ++aPos)
    {
      aValue = aValue * 10 + (*aPos - '0');
      if (aValue > 2147483647LL)
      {
        while (*aPos >= '0' && *aPos <= '9')
          ++aPos;
        theNext = aPos;
        return false;
      }
    }
    theNext = aPos;
    theValue = int(isNegative ? -aValue : aValue);
    return true;
  }

  //! Beyond this many corners a polygon is split as a fan: ear clipping
  //! costs quadratic time in the corner count.
  const int THE_MAX_EAR_CLIPPING = 128;

  //! Triangles (corner numbers from 0) covering the polygon of thePoints,
  //! by ear clipping in the plane of its Newell normal (a fan at once for a
  //! convex one); a fan from corner 0 when the polygon is degenerate,
  //! self-overlapping, too hard to clip within a quadratic budget, or larger
  //! than THE_MAX_EAR_CLIPPING (thePoints may then be null). Always theNbPoints - 2
  //! triangles for three points or more.
  void TriangulatePolygon(const gp_XYZ* thePoints, const int theNbPoints,
                          std::vector<std::array<int, 3>>& theTriangles);
}

#endif
