#ifndef Jt_GUID_HeaderFile
#define Jt_GUID_HeaderFile

#include <Standard_TypeDef.hxx>

#include <cstdint>

//! The 16-byte type and segment identifier of JT files: one 32-bit part, two
//! 16-bit parts and eight single bytes. A plain value; it is its own hasher
//! for the kernel maps.
class Jt_GUID
{
public:
  Jt_GUID() = default;

  Jt_GUID(uint32_t theU32, uint16_t theU16a, uint16_t theU16b, uint8_t theB0, uint8_t theB1, uint8_t theB2,
          uint8_t theB3, uint8_t theB4, uint8_t theB5, uint8_t theB6, uint8_t theB7);

  //! Parses eleven hexadecimal fields separated by '-'; each is cut to the
  //! width of its part and missing fields read as zero.
  explicit Jt_GUID(const char* theText);

  //! Writes the 42-character lower-case text form into theBuffer (43 bytes);
  //! true when exactly 42 characters were written.
  bool ToString(char* theBuffer) const;

  uint32_t U32() const { return myU32; }
  uint16_t U16(int theIndex) const { return myU16[theIndex]; }
  uint8_t Byte(int theIndex) const { return myBytes[theIndex]; }

  uint32_t& ChangeU32() { return myU32; }
  uint16_t& ChangeU16(int theIndex) { return myU16[theIndex]; }
  uint8_t* ChangeBytes() { return myBytes; }

  bool operator==(const Jt_GUID& theOther) const { return IsEqual(*this, theOther); }
  bool operator!=(const Jt_GUID& theOther) const { return !IsEqual(*this, theOther); }

  //! Exclusive-or of the four 32-bit words, in 1..theUpper.
  static Standard_Integer HashCode(const Jt_GUID& theGuid, const Standard_Integer theUpper);
  static Standard_Boolean IsEqual(const Jt_GUID& theFirst, const Jt_GUID& theSecond);

  //! The process-wide counter GUID: reset to zero when theReset is true,
  //! otherwise incremented (the eight bytes as a little-endian counter, then
  //! the 16-bit parts, then the 32-bit part); returns a copy.
  static Jt_GUID Value(bool theReset);

private:
  uint32_t myU32 = 0;
  uint16_t myU16[2] = {0, 0};
  uint8_t myBytes[8] = {0, 0, 0, 0, 0, 0, 0, 0};
};

#endif
