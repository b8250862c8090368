#ifndef TColStd_Array1OfByte_HeaderFile
#define TColStd_Array1OfByte_HeaderFile

#include <NCollection_Array1.hxx>
#include <Standard_TypeDef.hxx>

//! Array of Byte items with any lower bound.
typedef NCollection_Array1<Standard_Byte> TColStd_Array1OfByte;

#endif
