#ifndef TColStd_Array1OfHExtendedString_HeaderFile
#define TColStd_Array1OfHExtendedString_HeaderFile

#include <NCollection_Array1.hxx>
#include <TCollection_HExtendedString.hxx>

//! Array of HExtendedString items with any lower bound.
typedef NCollection_Array1<quorvane::handle<TCollection_HExtendedString>> TColStd_Array1OfHExtendedString;

#endif
