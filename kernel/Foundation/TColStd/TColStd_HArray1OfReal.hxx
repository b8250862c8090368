#ifndef TColStd_HArray1OfReal_HeaderFile
#define TColStd_HArray1OfReal_HeaderFile

#include <NCollection_DefineHArray1.hxx>
#include <TColStd_Array1OfReal.hxx>

//! Array of Real items shared by handle.
DEFINE_HARRAY1(TColStd_HArray1OfReal, TColStd_Array1OfReal)

#endif
