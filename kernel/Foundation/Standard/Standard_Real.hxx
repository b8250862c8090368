#ifndef Standard_Real_HeaderFile
#define Standard_Real_HeaderFile

#include <Standard_TypeDef.hxx>

#include <cfloat>
#include <cmath>

// Numeric helpers on reals used throughout the kernel.

inline Standard_Real RealSmall()     { return DBL_MIN; }
inline Standard_Real RealFirst()     { return -DBL_MAX; }
inline Standard_Real RealLast()      { return DBL_MAX; }
inline Standard_Real RealEpsilon()   { return DBL_EPSILON; }
inline Standard_Integer RealDigits() { return DBL_DIG; }
inline Standard_ShortReal ShortRealLast()  { return FLT_MAX; }
inline Standard_ShortReal ShortRealFirst() { return -FLT_MAX; }
inline Standard_ShortReal ShortRealEpsilon() { return FLT_EPSILON; }

inline Standard_Real Abs(const Standard_Real theValue) { return std::fabs(theValue); }
inline Standard_Real Square(const Standard_Real theValue) { return theValue * theValue; }
inline Standard_Real Sqrt(const Standard_Real theValue) { return std::sqrt(theValue); }
inline Standard_Real Min(const Standard_Real theA, const Standard_Real theB) { return theA < theB ? theA : theB; }
inline Standard_Real Max(const Standard_Real theA, const Standard_Real theB) { return theA > theB ? theA : theB; }
inline Standard_Real Sign(const Standard_Real theA, const Standard_Real theB) { return theB < 0.0 ? -std::fabs(theA) : std::fabs(theA); }
inline Standard_Boolean IsEqual(const Standard_Real theA, const Standard_Real theB) { return theA == theB; }
inline Standard_Real ATan2(const Standard_Real theY, const Standard_Real theX) { return std::atan2(theY, theX); }
inline Standard_Real ACos(const Standard_Real theValue)
{
  return std::acos(theValue > 1.0 ? 1.0 : (theValue < -1.0 ? -1.0 : theValue));
}
inline Standard_Real ASin(const Standard_Real theValue)
{
  return std::asin(theValue > 1.0 ? 1.0 : (theValue < -1.0 ? -1.0 : theValue));
}
inline Standard_Real Cos(const Standard_Real theValue) { return std::cos(theValue); }
inline Standard_Real Sin(const Standard_Real theValue) { return std::sin(theValue); }
inline Standard_Real Tan(const Standard_Real theValue) { return std::tan(theValue); }
inline Standard_Real Log(const Standard_Real theValue) { return std::log(theValue); }
inline Standard_Real Exp(const Standard_Real theValue) { return std::exp(theValue); }
inline Standard_Real Pow(const Standard_Real theValue, const Standard_Real theExp) { return std::pow(theValue, theExp); }
inline Standard_Integer RealToInt(const Standard_Real theValue) { return static_cast<Standard_Integer>(theValue); }

//! Hash code of a real in the range 1..theUpperBound.
Standard_Integer HashCode(const Standard_Real theValue, const Standard_Integer theUpperBound);

#endif
