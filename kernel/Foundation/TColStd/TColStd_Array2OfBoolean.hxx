#ifndef TColStd_Array2OfBoolean_HeaderFile
#define TColStd_Array2OfBoolean_HeaderFile

#include <NCollection_Array2.hxx>
#include <Standard_TypeDef.hxx>

//! Two-dimensional array of Boolean items.
typedef NCollection_Array2<Standard_Boolean> TColStd_Array2OfBoolean;

#endif
