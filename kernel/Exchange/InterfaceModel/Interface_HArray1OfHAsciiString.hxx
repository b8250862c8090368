#ifndef Interface_HArray1OfHAsciiString_HeaderFile
#define Interface_HArray1OfHAsciiString_HeaderFile

#include <NCollection_DefineHArray1.hxx>
#include <TCollection_HAsciiString.hxx>

//! Array of shared texts, as the exchange headers (authors, organisations,
//! descriptions) hold them.
typedef NCollection_Array1<quorvane::handle<TCollection_HAsciiString>> Interface_Array1OfHAsciiString;
DEFINE_HARRAY1(Interface_HArray1OfHAsciiString, Interface_Array1OfHAsciiString)

#endif
