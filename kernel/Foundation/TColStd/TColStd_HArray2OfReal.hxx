#ifndef TColStd_HArray2OfReal_HeaderFile
#define TColStd_HArray2OfReal_HeaderFile

#include <NCollection_DefineHArray2.hxx>
#include <TColStd_Array2OfReal.hxx>

//! Two-dimensional array of Real items shared by handle.
DEFINE_HARRAY2(TColStd_HArray2OfReal, TColStd_Array2OfReal)

#endif
