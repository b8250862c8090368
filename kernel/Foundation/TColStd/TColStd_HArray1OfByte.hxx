#ifndef TColStd_HArray1OfByte_HeaderFile
#define TColStd_HArray1OfByte_HeaderFile

#include <NCollection_DefineHArray1.hxx>
#include <TColStd_Array1OfByte.hxx>

//! Array of Byte items shared by handle.
DEFINE_HARRAY1(TColStd_HArray1OfByte, TColStd_Array1OfByte)

#endif
