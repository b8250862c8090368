#ifndef TColStd_DataMapOfAsciiStringInteger_HeaderFile
#define TColStd_DataMapOfAsciiStringInteger_HeaderFile

#include <NCollection_DataMap.hxx>
#include <TCollection_AsciiString.hxx>

//! Map from AsciiString keys to Integer values.
typedef NCollection_DataMap<TCollection_AsciiString, Standard_Integer> TColStd_DataMapOfAsciiStringInteger;

#endif
