#include <BinTools_ByteWriter.hxx>

#include <cstring>

namespace
{
  //! Arrays larger than this skip the buffer.
  constexpr std::size_t THE_DIRECT_SIZE = 1 << 16;
  constexpr std::size_t THE_BUFFER_SIZE = 1 << 17;

  inline bool isLittleEndian()
  {
    const std::uint16_t aProbe = 1;
    unsigned char aByte = 0;
    std::memcpy(&aByte, &aProbe, 1);
    return aByte == 1;
  }

  template <class T>
  T swapped(const T theValue)
  {
    unsigned char aBytes[sizeof(T)];
    std::memcpy(aBytes, &theValue, sizeof(T));
    for (std::size_t i = 0; i < sizeof(T) / 2; ++i)
      std::swap(aBytes[i], aBytes[sizeof(T) - 1 - i]);
    T aResult;
    std::memcpy(&aResult, aBytes, sizeof(T));
    return aResult;
  }
}

BinTools_ByteWriter::BinTools_ByteWriter(Standard_OStream& theStream)
: myStream(theStream), myWritten(0)
{
  myBuffer.reserve(THE_BUFFER_SIZE);
}

void BinTools_ByteWriter::Flush()
{
  if (myBuffer.empty())
    return;
  myStream.write(myBuffer.data(), static_cast<std::streamsize>(myBuffer.size()));
  myWritten += myBuffer.size();
  myBuffer.clear();
}

void BinTools_ByteWriter::Bytes(const void* theData, const Standard_Size theSize)
{
  if (theSize == 0)
    return;
  if (theSize >= THE_DIRECT_SIZE)
  {
    Flush();
    myStream.write(static_cast<const char*>(theData), static_cast<std::streamsize>(theSize));
    myWritten += theSize;
    return;
  }
  if (myBuffer.size() + theSize > THE_BUFFER_SIZE)
    Flush();
  myBuffer.append(static_cast<const char*>(theData), theSize);
}

template <class T>
void BinTools_ByteWriter::scalar(const T theValue)
{
  const T aValue = isLittleEndian() ? theValue : swapped(theValue);
  Bytes(&aValue, sizeof(T));
}

template <class T>
void BinTools_ByteWriter::array(const T* theValues, const Standard_Size theCount)
{
  if (isLittleEndian())
  {
    Bytes(theValues, theCount * sizeof(T));
    return;
  }
  for (Standard_Size i = 0; i < theCount; ++i)
    scalar(theValues[i]);
}

void BinTools_ByteWriter::Keyword(const char* theName)
{
  Bytes(theName, std::strlen(theName));
  Byte('\n');
}

void BinTools_ByteWriter::Int(const Standard_Integer theValue) { scalar<std::int32_t>(theValue); }
void BinTools_ByteWriter::Int64(const std::int64_t theValue) { scalar(theValue); }
void BinTools_ByteWriter::Real(const Standard_Real theValue) { scalar(theValue); }
void BinTools_ByteWriter::Float(const Standard_ShortReal theValue) { scalar(theValue); }

void BinTools_ByteWriter::Byte(const Standard_Byte theValue)
{
  if (myBuffer.size() + 1 > THE_BUFFER_SIZE)
    Flush();
  myBuffer.push_back(static_cast<char>(theValue));
}

void BinTools_ByteWriter::Ints(const Standard_Integer* theValues, const Standard_Size theCount, const int)
{
  array(theValues, theCount);
}

void BinTools_ByteWriter::Reals(const Standard_Real* theValues, const Standard_Size theCount, const int)
{
  array(theValues, theCount);
}

void BinTools_ByteWriter::Floats(const Standard_ShortReal* theValues, const Standard_Size theCount, const int)
{
  array(theValues, theCount);
}

void BinTools_ByteWriter::String(const TCollection_AsciiString& theValue)
{
  Int(theValue.Length());
  Bytes(theValue.ToCString(), static_cast<Standard_Size>(theValue.Length()));
}

void BinTools_ByteWriter::String(const TCollection_ExtendedString& theValue)
{
  const std::string aUtf8 = theValue.ToUtf8();
  Int(static_cast<Standard_Integer>(aUtf8.size()));
  Bytes(aUtf8.data(), aUtf8.size());
}
