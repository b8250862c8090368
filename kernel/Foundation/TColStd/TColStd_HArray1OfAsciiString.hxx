#ifndef TColStd_HArray1OfAsciiString_HeaderFile
#define TColStd_HArray1OfAsciiString_HeaderFile

#include <NCollection_DefineHArray1.hxx>
#include <TColStd_Array1OfAsciiString.hxx>

//! Array of AsciiString items shared by handle.
DEFINE_HARRAY1(TColStd_HArray1OfAsciiString, TColStd_Array1OfAsciiString)

#endif
