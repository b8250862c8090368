#ifndef TColStd_IndexedMapOfTransient_HeaderFile
#define TColStd_IndexedMapOfTransient_HeaderFile

#include <NCollection_IndexedMap.hxx>
#include <Standard_Transient.hxx>

//! Set of Transient keys numbered in insertion order.
typedef NCollection_IndexedMap<quorvane::handle<Standard_Transient>> TColStd_IndexedMapOfTransient;

#endif
