#ifndef TColStd_Array1OfAsciiString_HeaderFile
#define TColStd_Array1OfAsciiString_HeaderFile

#include <NCollection_Array1.hxx>
#include <TCollection_AsciiString.hxx>

//! Array of AsciiString items with any lower bound.
typedef NCollection_Array1<TCollection_AsciiString> TColStd_Array1OfAsciiString;

#endif
