#ifndef TColStd_HArray2OfBoolean_HeaderFile
#define TColStd_HArray2OfBoolean_HeaderFile

#include <NCollection_DefineHArray2.hxx>
#include <TColStd_Array2OfBoolean.hxx>

//! Two-dimensional array of Boolean items shared by handle.
DEFINE_HARRAY2(TColStd_HArray2OfBoolean, TColStd_Array2OfBoolean)

#endif
