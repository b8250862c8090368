#ifndef TColStd_Array1OfExtendedString_HeaderFile
#define TColStd_Array1OfExtendedString_HeaderFile

#include <NCollection_Array1.hxx>
#include <TCollection_ExtendedString.hxx>

//! Array of ExtendedString items with any lower bound.
typedef NCollection_Array1<TCollection_ExtendedString> TColStd_Array1OfExtendedString;

#endif
