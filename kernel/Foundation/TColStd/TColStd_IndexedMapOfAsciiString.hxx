#ifndef TColStd_IndexedMapOfAsciiString_HeaderFile
#define TColStd_IndexedMapOfAsciiString_HeaderFile

#include <NCollection_IndexedMap.hxx>
#include <TCollection_AsciiString.hxx>

//! Set of AsciiString keys numbered in insertion order.
typedef NCollection_IndexedMap<TCollection_AsciiString> TColStd_IndexedMapOfAsciiString;

#endif
