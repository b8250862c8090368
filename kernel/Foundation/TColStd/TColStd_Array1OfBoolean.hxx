#ifndef TColStd_Array1OfBoolean_HeaderFile
#define TColStd_Array1OfBoolean_HeaderFile

#include <NCollection_Array1.hxx>
#include <Standard_TypeDef.hxx>

//! Array of Boolean items with any lower bound.
typedef NCollection_Array1<Standard_Boolean> TColStd_Array1OfBoolean;

#endif
