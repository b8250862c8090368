#ifndef TColStd_DataMapOfAsciiStringAsciiString_HeaderFile
#define TColStd_DataMapOfAsciiStringAsciiString_HeaderFile

#include <NCollection_DataMap.hxx>
#include <TCollection_AsciiString.hxx>

//! Map from AsciiString keys to AsciiString values.
typedef NCollection_DataMap<TCollection_AsciiString, TCollection_AsciiString> TColStd_DataMapOfAsciiStringAsciiString;

#endif
