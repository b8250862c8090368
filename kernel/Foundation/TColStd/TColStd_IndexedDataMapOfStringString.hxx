#ifndef TColStd_IndexedDataMapOfStringString_HeaderFile
#define TColStd_IndexedDataMapOfStringString_HeaderFile

#include <NCollection_IndexedDataMap.hxx>
#include <TCollection_ExtendedString.hxx>

//! Map between extended strings, keys numbered in insertion order.
typedef NCollection_IndexedDataMap<TCollection_ExtendedString, TCollection_ExtendedString> TColStd_IndexedDataMapOfStringString;

#endif
