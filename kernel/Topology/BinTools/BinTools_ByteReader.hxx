#ifndef BinTools_ByteReader_HeaderFile
#define BinTools_ByteReader_HeaderFile

#include <Standard_TypeDef.hxx>
#include <TCollection_AsciiString.hxx>
#include <TCollection_ExtendedString.hxx>

#include <cstdint>
#include <string>

//! Reads the values written by BinTools_ByteWriter from bytes in memory,
//! never past their end. Every read returns false on failure; the first
//! failure is kept with the offset where it happened and later reads fail
//! at once, so a caller may chain reads and check once.
//!
//! Counts are checked against the bytes left (Count) before anything is
//! allocated for them: a corrupted count cannot ask for more memory than
//! the input could fill.
class BinTools_ByteReader
{
public:
  //! Least bytes a value takes; used to bound counts.
  static constexpr Standard_Size IntSize = 4;
  static constexpr Standard_Size RealSize = 8;
  static constexpr Standard_Size FloatSize = 4;
  static constexpr Standard_Size FlagSize = 1;
  static constexpr Standard_Size EnumSize = 1;

  BinTools_ByteReader(const char* theData, const Standard_Size theSize, const char* theFormat = "");

  Standard_Size Position() const { return static_cast<Standard_Size>(myPos - myBegin); }
  Standard_Size Remaining() const { return static_cast<Standard_Size>(myEnd - myPos); }
  const char* Current() const { return myPos; }

  Standard_Boolean Keyword(const char* theName);
  Standard_Boolean Int(Standard_Integer& theValue);
  Standard_Boolean Int64(std::int64_t& theValue);
  //! Fails on NaN and infinities: no stored real may be non-finite.
  Standard_Boolean Real(Standard_Real& theValue);
  Standard_Boolean Float(Standard_ShortReal& theValue);
  Standard_Boolean Byte(Standard_Byte& theValue);
  //! Only 0 and 1 are flags.
  Standard_Boolean Flag(Standard_Boolean& theValue);
  //! One byte below theNbValues.
  Standard_Boolean Enum(Standard_Integer& theValue, const char* const*, const Standard_Integer theNbValues);

  Standard_Boolean Ints(Standard_Integer* theValues, const Standard_Size theCount);
  Standard_Boolean Reals(Standard_Real* theValues, const Standard_Size theCount);
  Standard_Boolean Floats(Standard_ShortReal* theValues, const Standard_Size theCount);
  Standard_Boolean Bytes(void* theData, const Standard_Size theSize);
  Standard_Boolean Skip(const Standard_Size theSize);

  Standard_Boolean String(TCollection_AsciiString& theValue);
  //! A UTF-8 string; malformed sequences become U+FFFD.
  Standard_Boolean String(TCollection_ExtendedString& theValue);

  //! Reads a count: fails unless it is in 0..theMax and theCount items of at
  //! least theItemSize bytes each fit in the bytes left.
  Standard_Boolean Count(Standard_Integer& theCount, const Standard_Size theItemSize,
                         const Standard_Integer theMax = 0x7FFFFFFF);
  //! The same check for a count known otherwise.
  Standard_Boolean Fits(const Standard_Size theCount, const Standard_Size theItemSize);

  void EndRecord() {}

  //! Records the failure theWhat (the first one only); returns false.
  Standard_Boolean Fail(const char* theWhat);
  Standard_Boolean IsOk() const { return myError.IsEmpty(); }
  //! "<format>: <what> at byte <offset>" for the first failure (without the
  //! format when none was given); empty when none.
  const TCollection_AsciiString& Error() const { return myError; }

private:
  template <class T>
  Standard_Boolean scalar(T& theValue, const char* theWhat);
  template <class T>
  Standard_Boolean array(T* theValues, const Standard_Size theCount, const char* theWhat);

private:
  const char* myBegin;
  const char* myPos;
  const char* myEnd;
  const char* myFormat;
  TCollection_AsciiString myError;
};

#endif
