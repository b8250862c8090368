#ifndef Standard_Integer_HeaderFile
#define Standard_Integer_HeaderFile

#include <Standard_TypeDef.hxx>

#include <climits>
#include <cstdlib>

// Numeric helpers on integers used throughout the kernel.

inline Standard_Integer IntegerFirst() { return INT_MIN; }
inline Standard_Integer IntegerLast()  { return INT_MAX; }
inline Standard_Integer IntegerSize()  { return static_cast<Standard_Integer>(sizeof(Standard_Integer) * CHAR_BIT - 1); }

inline Standard_Integer Abs(const Standard_Integer theValue) { return theValue < 0 ? -theValue : theValue; }
inline Standard_Integer Min(const Standard_Integer theA, const Standard_Integer theB) { return theA < theB ? theA : theB; }
inline Standard_Integer Max(const Standard_Integer theA, const Standard_Integer theB) { return theA > theB ? theA : theB; }
inline Standard_Integer Square(const Standard_Integer theValue) { return theValue * theValue; }
inline Standard_Boolean IsEven(const Standard_Integer theValue) { return theValue % 2 == 0; }
inline Standard_Boolean IsOdd(const Standard_Integer theValue) { return theValue % 2 != 0; }
inline Standard_Boolean IsEqual(const Standard_Integer theA, const Standard_Integer theB) { return theA == theB; }

//! Hash code of an integer in the range 1..theUpperBound.
inline Standard_Integer HashCode(const Standard_Integer theValue, const Standard_Integer theUpperBound)
{
  const unsigned int aKey = static_cast<unsigned int>(theValue) * 2654435761u;
  return static_cast<Standard_Integer>((aKey >> 3) % static_cast<unsigned int>(theUpperBound)) + 1;
}

//! Hash code of an unsigned 64-bit key in the range 1..theUpperBound.
inline Standard_Integer HashCode(const std::uint64_t theValue, const Standard_Integer theUpperBound)
{
  std::uint64_t aKey = theValue;
  aKey ^= aKey >> 33;
  aKey *= 0xff51afd7ed558ccdULL;
  aKey ^= aKey >> 33;
  return static_cast<Standard_Integer>(aKey % static_cast<std::uint64_t>(theUpperBound)) + 1;
}

#endif
