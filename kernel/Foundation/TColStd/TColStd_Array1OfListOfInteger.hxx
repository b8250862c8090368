#ifndef TColStd_Array1OfListOfInteger_HeaderFile
#define TColStd_Array1OfListOfInteger_HeaderFile

#include <NCollection_Array1.hxx>
#include <TColStd_ListOfInteger.hxx>

//! Array of integer lists.
typedef NCollection_Array1<TColStd_ListOfInteger> TColStd_Array1OfListOfInteger;

#endif
