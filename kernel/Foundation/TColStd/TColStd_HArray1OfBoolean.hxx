#ifndef TColStd_HArray1OfBoolean_HeaderFile
#define TColStd_HArray1OfBoolean_HeaderFile

#include <NCollection_DefineHArray1.hxx>
#include <TColStd_Array1OfBoolean.hxx>

//! Array of Boolean items shared by handle.
DEFINE_HARRAY1(TColStd_HArray1OfBoolean, TColStd_Array1OfBoolean)

#endif
