#ifndef TColStd_Array2OfInteger_HeaderFile
#define TColStd_Array2OfInteger_HeaderFile

#include <NCollection_Array2.hxx>
#include <Standard_TypeDef.hxx>

//! Two-dimensional array of Integer items.
typedef NCollection_Array2<Standard_Integer> TColStd_Array2OfInteger;

#endif
