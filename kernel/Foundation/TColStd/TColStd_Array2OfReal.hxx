#ifndef TColStd_Array2OfReal_HeaderFile
#define TColStd_Array2OfReal_HeaderFile

#include <NCollection_Array2.hxx>
#include <Standard_TypeDef.hxx>

//! Two-dimensional array of Real items.
typedef NCollection_Array2<Standard_Real> TColStd_Array2OfReal;

#endif
