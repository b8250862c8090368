#ifndef TColStd_HArray1OfExtendedString_HeaderFile
#define TColStd_HArray1OfExtendedString_HeaderFile

#include <NCollection_DefineHArray1.hxx>
#include <TColStd_Array1OfExtendedString.hxx>

//! Array of ExtendedString items shared by handle.
DEFINE_HARRAY1(TColStd_HArray1OfExtendedString, TColStd_Array1OfExtendedString)

#endif
