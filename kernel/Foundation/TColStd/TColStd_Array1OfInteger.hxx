#ifndef TColStd_Array1OfInteger_HeaderFile
#define TColStd_Array1OfInteger_HeaderFile

#include <NCollection_Array1.hxx>
#include <Standard_TypeDef.hxx>

//! Array of Integer items with any lower bound.
typedef NCollection_Array1<Standard_Integer> TColStd_Array1OfInteger;

#endif
