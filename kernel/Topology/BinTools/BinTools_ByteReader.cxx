#include <BinTools_ByteReader.hxx>

#include <cmath>
#include <cstring>

namespace
{
  inline bool isLittleEndian()
  {
    const std::uint16_t aProbe = 1;
    unsigned char aByte = 0;
    std::memcpy(&aByte, &aProbe, 1);
    return aByte == 1;
  }

  template <class T>
  void swapBytes(T& theValue)
  {
    unsigned char aBytes[sizeof(T)];
    std::memcpy(aBytes, &theValue, sizeof(T));
    for (std::size_t i = 0; i < sizeof(T) / 2; ++i)
      std::swap(aBytes[i], aBytes[sizeof(T) - 1 - i]);
    std::memcpy(&theValue, aBytes, sizeof(T));
  }

  template <class T>
  bool isFinite(const T* theValues, const std::size_t theCount)
  {
    // One pass without early exit keeps the loop vectorisable.
    bool isOk = true;
    for (std::size_t i = 0; i < theCount; ++i)
      isOk &= std::isfinite(theValues[i]);
    return isOk;
  }
}

BinTools_ByteReader::BinTools_ByteReader(const char* theData, const Standard_Size theSize, const char* theFormat)
: myBegin(theData), myPos(theData), myEnd(theData + (theData != nullptr ? theSize : 0)), myFormat(theFormat)
{
}

Standard_Boolean BinTools_ByteReader::Fail(const char* theWhat)
{
  if (myError.IsEmpty())
  {
    if (myFormat != nullptr && *myFormat != '\0')
      myError = TCollection_AsciiString(myFormat) + ": ";
    myError += TCollection_AsciiString(theWhat) + " at byte "
             + TCollection_AsciiString(static_cast<Standard_Integer>(Position()));
  }
  return Standard_False;
}

template <class T>
Standard_Boolean BinTools_ByteReader::scalar(T& theValue, const char* theWhat)
{
  if (!IsOk())
    return Standard_False;
  if (Remaining() < sizeof(T))
    return Fail(theWhat);
  std::memcpy(&theValue, myPos, sizeof(T));
  if (!isLittleEndian())
    swapBytes(theValue);
  myPos += sizeof(T);
  return Standard_True;
}

template <class T>
Standard_Boolean BinTools_ByteReader::array(T* theValues, const Standard_Size theCount, const char* theWhat)
{
  if (!IsOk())
    return Standard_False;
  if (theCount > Remaining() / sizeof(T))
    return Fail(theWhat);
  if (theCount == 0)
    return Standard_True;
  std::memcpy(theValues, myPos, theCount * sizeof(T));
  if (!isLittleEndian())
  {
    for (Standard_Size i = 0; i < theCount; ++i)
      swapBytes(theValues[i]);
  }
  myPos += theCount * sizeof(T);
  return Standard_True;
}

Standard_Boolean BinTools_ByteReader::Keyword(const char* theName)
{
  if (!IsOk())
    return Standard_False;
  const std::size_t aLength = std::strlen(theName);
  if (Remaining() < aLength + 1 || std::memcmp(myPos, theName, aLength) != 0 || myPos[aLength] != '\n')
    return Fail((std::string("section \"") + theName + "\" expected").c_str());
  myPos += aLength + 1;
  return Standard_True;
}

Standard_Boolean BinTools_ByteReader::Int(Standard_Integer& theValue)
{
  std::int32_t aValue = 0;
  if (!scalar(aValue, "integer truncated"))
    return Standard_False;
  theValue = aValue;
  return Standard_True;
}

Standard_Boolean BinTools_ByteReader::Int64(std::int64_t& theValue) { return scalar(theValue, "integer truncated"); }

Standard_Boolean BinTools_ByteReader::Real(Standard_Real& theValue)
{
  if (!scalar(theValue, "real truncated"))
    return Standard_False;
  return std::isfinite(theValue) ? Standard_True : Fail("real not finite");
}

Standard_Boolean BinTools_ByteReader::Float(Standard_ShortReal& theValue)
{
  if (!scalar(theValue, "real truncated"))
    return Standard_False;
  return std::isfinite(theValue) ? Standard_True : Fail("real not finite");
}

Standard_Boolean BinTools_ByteReader::Byte(Standard_Byte& theValue) { return scalar(theValue, "byte truncated"); }

Standard_Boolean BinTools_ByteReader::Flag(Standard_Boolean& theValue)
{
  Standard_Byte aByte = 0;
  if (!Byte(aByte))
    return Standard_False;
  if (aByte > 1)
    return Fail("flag other than 0 or 1");
  theValue = aByte == 1;
  return Standard_True;
}

Standard_Boolean BinTools_ByteReader::Enum(Standard_Integer& theValue, const char* const*,
                                           const Standard_Integer theNbValues)
{
  Standard_Byte aByte = 0;
  if (!Byte(aByte))
    return Standard_False;
  if (aByte >= theNbValues)
    return Fail("unknown code");
  theValue = aByte;
  return Standard_True;
}

Standard_Boolean BinTools_ByteReader::Ints(Standard_Integer* theValues, const Standard_Size theCount)
{
  static_assert(sizeof(Standard_Integer) == 4, "integers are stored on 4 bytes");
  return array(theValues, theCount, "integers truncated");
}

Standard_Boolean BinTools_ByteReader::Reals(Standard_Real* theValues, const Standard_Size theCount)
{
  if (!array(theValues, theCount, "reals truncated"))
    return Standard_False;
  return isFinite(theValues, theCount) ? Standard_True : Fail("real not finite");
}

Standard_Boolean BinTools_ByteReader::Floats(Standard_ShortReal* theValues, const Standard_Size theCount)
{
  if (!array(theValues, theCount, "reals truncated"))
    return Standard_False;
  return isFinite(theValues, theCount) ? Standard_True : Fail("real not finite");
}

Standard_Boolean BinTools_ByteReader::Bytes(void* theData, const Standard_Size theSize)
{
  return array(static_cast<char*>(theData), theSize, "data truncated");
}

Standard_Boolean BinTools_ByteReader::Skip(const Standard_Size theSize)
{
  if (!IsOk())
    return Standard_False;
  if (theSize > Remaining())
    return Fail("data truncated");
  myPos += theSize;
  return Standard_True;
}

Standard_Boolean BinTools_ByteReader::String(TCollection_AsciiString& theValue)
{
  Standard_Integer aLength = 0;
  if (!Count(aLength, 1))
    return Standard_False;
  theValue = TCollection_AsciiString(std::string(myPos, static_cast<std::size_t>(aLength)));
  myPos += aLength;
  return Standard_True;
}

Standard_Boolean BinTools_ByteReader::String(TCollection_ExtendedString& theValue)
{
  Standard_Integer aLength = 0;
  if (!Count(aLength, 1))
    return Standard_False;
  const std::string aUtf8(myPos, static_cast<std::size_t>(aLength));
  theValue = TCollection_ExtendedString(aUtf8.c_str(), Standard_True);
  myPos += aLength;
  return Standard_True;
}

Standard_Boolean BinTools_ByteReader::Count(Standard_Integer& theCount, const Standard_Size theItemSize,
                                            const Standard_Integer theMax)
{
  Standard_Integer aCount = 0;
  if (!Int(aCount))
    return Standard_False;
  if (aCount < 0 || aCount > theMax)
    return Fail("count out of range");
  if (!Fits(static_cast<Standard_Size>(aCount), theItemSize))
    return Standard_False;
  theCount = aCount;
  return Standard_True;
}

Standard_Boolean BinTools_ByteReader::Fits(const Standard_Size theCount, const Standard_Size theItemSize)
{
  if (!IsOk())
    return Standard_False;
  if (theItemSize != 0 && theCount > Remaining() / theItemSize)
    return Fail("count larger than the data left");
  return Standard_True;
}
