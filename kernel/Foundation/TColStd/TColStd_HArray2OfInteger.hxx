#ifndef TColStd_HArray2OfInteger_HeaderFile
#define TColStd_HArray2OfInteger_HeaderFile

#include <NCollection_DefineHArray2.hxx>
#include <TColStd_Array2OfInteger.hxx>

//! Two-dimensional array of Integer items shared by handle.
DEFINE_HARRAY2(TColStd_HArray2OfInteger, TColStd_Array2OfInteger)

#endif
