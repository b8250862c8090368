#ifndef TColStd_HArray1OfTransient_HeaderFile
#define TColStd_HArray1OfTransient_HeaderFile

#include <NCollection_DefineHArray1.hxx>
#include <TColStd_Array1OfTransient.hxx>

//! Array of Transient items shared by handle.
DEFINE_HARRAY1(TColStd_HArray1OfTransient, TColStd_Array1OfTransient)

#endif
