#ifndef TColStd_IndexedDataMapOfTransientTransient_HeaderFile
#define TColStd_IndexedDataMapOfTransientTransient_HeaderFile

#include <NCollection_IndexedDataMap.hxx>
#include <Standard_Transient.hxx>

//! Map between transient objects, keys numbered in insertion order.
typedef NCollection_IndexedDataMap<quorvane::handle<Standard_Transient>, quorvane::handle<Standard_Transient>> TColStd_IndexedDataMapOfTransientTransient;

#endif
