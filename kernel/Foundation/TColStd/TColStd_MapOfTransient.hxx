#ifndef TColStd_MapOfTransient_HeaderFile
#define TColStd_MapOfTransient_HeaderFile

#include <NCollection_Map.hxx>
#include <Standard_Transient.hxx>

//! Set of Transient keys.
typedef NCollection_Map<quorvane::handle<Standard_Transient>> TColStd_MapOfTransient;

#endif
