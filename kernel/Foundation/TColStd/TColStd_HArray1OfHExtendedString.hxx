#ifndef TColStd_HArray1OfHExtendedString_HeaderFile
#define TColStd_HArray1OfHExtendedString_HeaderFile

#include <NCollection_DefineHArray1.hxx>
#include <TColStd_Array1OfHExtendedString.hxx>

//! Array of HExtendedString items shared by handle.
DEFINE_HARRAY1(TColStd_HArray1OfHExtendedString, TColStd_Array1OfHExtendedString)

#endif
