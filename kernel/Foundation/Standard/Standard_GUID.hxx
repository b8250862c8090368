#ifndef Standard_GUID_HeaderFile
#define Standard_GUID_HeaderFile

#include <Standard_UUID.hxx>

#include <cstdint>

//! A 128-bit identifier with the text form
//! "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx" (36 hexadecimal digits and dashes,
//! either case on input, lower case on output). The default value is all
//! zeros. Constructing from a text that is not of that form raises
//! Standard_RangeError; CheckGUIDFormat() tests a text beforehand.
class Standard_GUID
{
public:
  //! Length of the text form, without the terminating zero.
  static const Standard_Integer THE_TEXT_LENGTH = 36;

  Standard_GUID();
  explicit Standard_GUID(const Standard_CString theGuid);
  explicit Standard_GUID(const Standard_ExtString theGuid);
  Standard_GUID(const Standard_Integer theData1,
                const Standard_ExtCharacter theData2,
                const Standard_ExtCharacter theData3,
                const Standard_ExtCharacter theData4,
                const Standard_Byte theData5,
                const Standard_Byte theData6,
                const Standard_Byte theData7,
                const Standard_Byte theData8,
                const Standard_Byte theData9,
                const Standard_Byte theData10);
  explicit Standard_GUID(const Standard_UUID& theUuid);

  Standard_UUID ToUUID() const;

  //! Writes the text form and a terminating zero into theBuffer, which must
  //! hold THE_TEXT_LENGTH + 1 characters.
  void ToCString(Standard_Character* theBuffer) const;
  void ToExtString(Standard_ExtCharacter* theBuffer) const;

  Standard_Boolean IsSame(const Standard_GUID& theOther) const;
  Standard_Boolean IsNotSame(const Standard_GUID& theOther) const { return !IsSame(theOther); }
  bool operator==(const Standard_GUID& theOther) const { return IsSame(theOther); }
  bool operator!=(const Standard_GUID& theOther) const { return !IsSame(theOther); }
  //! A total order (on the bytes), for sorted containers.
  bool operator<(const Standard_GUID& theOther) const;

  void Assign(const Standard_GUID& theOther) { *this = theOther; }
  void Assign(const Standard_UUID& theUuid) { *this = Standard_GUID(theUuid); }

  //! Writes the text form.
  void ShallowDump(Standard_OStream& theStream) const;

  //! True when theGuid is a text of the form above.
  static Standard_Boolean CheckGUIDFormat(const Standard_CString theGuid);

  Standard_Integer Hash(const Standard_Integer theUpperBound) const { return HashCode(*this, theUpperBound); }
  static Standard_Integer HashCode(const Standard_GUID& theGuid, const Standard_Integer theUpperBound);
  static Standard_Boolean IsEqual(const Standard_GUID& theGuid1, const Standard_GUID& theGuid2)
  {
    return theGuid1.IsSame(theGuid2);
  }

private:
  //! Parses the text form; false when it is malformed.
  static bool parse(const Standard_CString theGuid, std::uint8_t theBytes[16]);

private:
  std::uint8_t myBytes[16]; // Data1, Data2, Data3 big-endian, then Data4
};

inline Standard_OStream& operator<<(Standard_OStream& theStream, const Standard_GUID& theGuid)
{
  theGuid.ShallowDump(theStream);
  return theStream;
}

inline Standard_Integer HashCode(const Standard_GUID& theGuid, const Standard_Integer theUpperBound)
{
  return Standard_GUID::HashCode(theGuid, theUpperBound);
}

inline Standard_Boolean IsEqual(const Standard_GUID& theGuid1, const Standard_GUID& theGuid2)
{
  return Standard_GUID::IsEqual(theGuid1, theGuid2);
}

#endif
