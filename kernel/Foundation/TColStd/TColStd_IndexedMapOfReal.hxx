#ifndef TColStd_IndexedMapOfReal_HeaderFile
#define TColStd_IndexedMapOfReal_HeaderFile

#include <NCollection_IndexedMap.hxx>
#include <Standard_TypeDef.hxx>

//! Set of Real keys numbered in insertion order.
typedef NCollection_IndexedMap<Standard_Real> TColStd_IndexedMapOfReal;

#endif
