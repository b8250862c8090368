#ifndef TColStd_DataMapOfTransientInteger_HeaderFile
#define TColStd_DataMapOfTransientInteger_HeaderFile

#include <NCollection_DataMap.hxx>
#include <Standard_Transient.hxx>

//! Map from Transient keys to Integer values.
typedef NCollection_DataMap<quorvane::handle<Standard_Transient>, Standard_Integer> TColStd_DataMapOfTransientInteger;

#endif
