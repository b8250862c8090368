#ifndef BinTools_ByteWriter_HeaderFile
#define BinTools_ByteWriter_HeaderFile

#include <Standard_TypeDef.hxx>
#include <TCollection_AsciiString.hxx>
#include <TCollection_ExtendedString.hxx>

#include <cstdint>
#include <ostream>
#include <string>

//! Writes the values of the kernel's binary files to a stream: integers
//! and reals little-endian, flags and enumerations as one byte, strings as
//! a length and their UTF-8 bytes. Output is buffered; large arrays go to
//! the stream directly.
class BinTools_ByteWriter
{
public:
  explicit BinTools_ByteWriter(Standard_OStream& theStream);
  ~BinTools_ByteWriter() { Flush(); }

  BinTools_ByteWriter(const BinTools_ByteWriter&) = delete;
  BinTools_ByteWriter& operator=(const BinTools_ByteWriter&) = delete;

  //! A section name: its bytes and a line feed, so sections show in a dump.
  void Keyword(const char* theName);
  void Int(const Standard_Integer theValue);
  void Int64(const std::int64_t theValue);
  void Real(const Standard_Real theValue);
  void Float(const Standard_ShortReal theValue);
  void Byte(const Standard_Byte theValue);
  void Flag(const Standard_Boolean theValue) { Byte(theValue ? 1 : 0); }
  //! theValue in 0..255 as one byte; the names are for text formats only.
  void Enum(const Standard_Integer theValue, const char* const*) { Byte(static_cast<Standard_Byte>(theValue)); }

  void Ints(const Standard_Integer* theValues, const Standard_Size theCount, const int = 0);
  void Reals(const Standard_Real* theValues, const Standard_Size theCount, const int = 0);
  void Floats(const Standard_ShortReal* theValues, const Standard_Size theCount, const int = 0);
  void Bytes(const void* theData, const Standard_Size theSize);

  void String(const TCollection_AsciiString& theValue);
  //! The string as UTF-8.
  void String(const TCollection_ExtendedString& theValue);

  //! Records end implicitly in binary files.
  void EndRecord() {}

  //! Bytes written so far, buffered ones included.
  std::uint64_t Position() const { return myWritten + myBuffer.size(); }

  //! Sends the buffered bytes to the stream.
  void Flush();

  //! False once the stream failed.
  Standard_Boolean IsGood() const { return myStream.good(); }

private:
  template <class T>
  void scalar(const T theValue);
  template <class T>
  void array(const T* theValues, const Standard_Size theCount);

private:
  Standard_OStream& myStream;
  std::string myBuffer;
  std::uint64_t myWritten;
};

#endif
