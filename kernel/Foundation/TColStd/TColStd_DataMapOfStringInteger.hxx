#ifndef TColStd_DataMapOfStringInteger_HeaderFile
#define TColStd_DataMapOfStringInteger_HeaderFile

#include <NCollection_DataMap.hxx>
#include <TCollection_ExtendedString.hxx>

//! Map from extended-string keys to integers.
typedef NCollection_DataMap<TCollection_ExtendedString, Standard_Integer> TColStd_DataMapOfStringInteger;

#endif
