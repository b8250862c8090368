#ifndef TColStd_Array1OfReal_HeaderFile
#define TColStd_Array1OfReal_HeaderFile

#include <NCollection_Array1.hxx>
#include <Standard_TypeDef.hxx>

//! Array of Real items with any lower bound.
typedef NCollection_Array1<Standard_Real> TColStd_Array1OfReal;

#endif
