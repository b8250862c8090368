#ifndef TColStd_DataMapOfTransientTransient_HeaderFile
#define TColStd_DataMapOfTransientTransient_HeaderFile

#include <NCollection_DataMap.hxx>
#include <Standard_Transient.hxx>

//! Map from Transient keys to Transient values.
typedef NCollection_DataMap<quorvane::handle<Standard_Transient>, quorvane::handle<Standard_Transient>> TColStd_DataMapOfTransientTransient;

#endif
