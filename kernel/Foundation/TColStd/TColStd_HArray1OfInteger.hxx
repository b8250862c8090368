#ifndef TColStd_HArray1OfInteger_HeaderFile
#define TColStd_HArray1OfInteger_HeaderFile

#include <NCollection_DefineHArray1.hxx>
#include <TColStd_Array1OfInteger.hxx>

//! Array of Integer items shared by handle.
DEFINE_HARRAY1(TColStd_HArray1OfInteger, TColStd_Array1OfInteger)

#endif
