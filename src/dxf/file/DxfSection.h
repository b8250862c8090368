#ifndef DxfSection_HeaderFile
#define DxfSection_HeaderFile

#include <TCollection_HAsciiString.hxx>

//! Handles of DXF records as hexadecimal text and back.
class DxfSection
{
public:
  //! The 32 bits of theValue as an unsigned upper-case hexadecimal number
  //! without leading zeros ("%X").
  static quorvane::handle<TCollection_HAsciiString> HexToString(const int theValue);

  //! The hexadecimal number at the start of theText (blanks skipped, an
  //! optional sign and "0x" prefix accepted) as 32 bits; -1 when the text
  //! starts with no hexadecimal number.
  static int StringToHex(const char* theText);
};

#endif
