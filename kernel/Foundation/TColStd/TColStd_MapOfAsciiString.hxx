#ifndef TColStd_MapOfAsciiString_HeaderFile
#define TColStd_MapOfAsciiString_HeaderFile

#include <NCollection_Map.hxx>
#include <TCollection_AsciiString.hxx>

//! Set of AsciiString keys.
typedef NCollection_Map<TCollection_AsciiString> TColStd_MapOfAsciiString;

#endif
