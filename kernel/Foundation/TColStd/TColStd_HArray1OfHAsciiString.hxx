#ifndef TColStd_HArray1OfHAsciiString_HeaderFile
#define TColStd_HArray1OfHAsciiString_HeaderFile

#include <NCollection_DefineHArray1.hxx>
#include <TColStd_Array1OfHAsciiString.hxx>

//! Array of HAsciiString items shared by handle.
DEFINE_HARRAY1(TColStd_HArray1OfHAsciiString, TColStd_Array1OfHAsciiString)

#endif
