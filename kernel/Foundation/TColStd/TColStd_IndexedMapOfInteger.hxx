#ifndef TColStd_IndexedMapOfInteger_HeaderFile
#define TColStd_IndexedMapOfInteger_HeaderFile

#include <NCollection_IndexedMap.hxx>
#include <Standard_TypeDef.hxx>

//! Set of Integer keys numbered in insertion order.
typedef NCollection_IndexedMap<Standard_Integer> TColStd_IndexedMapOfInteger;

#endif
