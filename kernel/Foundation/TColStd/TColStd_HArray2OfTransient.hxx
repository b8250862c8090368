#ifndef TColStd_HArray2OfTransient_HeaderFile
#define TColStd_HArray2OfTransient_HeaderFile

#include <NCollection_DefineHArray2.hxx>
#include <TColStd_Array2OfTransient.hxx>

//! Two-dimensional array of Transient items shared by handle.
DEFINE_HARRAY2(TColStd_HArray2OfTransient, TColStd_Array2OfTransient)

#endif
