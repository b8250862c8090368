#ifndef TColStd_Array1OfHAsciiString_HeaderFile
#define TColStd_Array1OfHAsciiString_HeaderFile

#include <NCollection_Array1.hxx>
#include <TCollection_HAsciiString.hxx>

//! Array of HAsciiString items with any lower bound.
typedef NCollection_Array1<quorvane::handle<TCollection_HAsciiString>> TColStd_Array1OfHAsciiString;

#endif
