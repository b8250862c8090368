#ifndef TDF_IDMap_HeaderFile
#define TDF_IDMap_HeaderFile

#include <NCollection_Map.hxx>
#include <Standard_GUID.hxx>

//! Set of attribute IDs.
typedef NCollection_Map<Standard_GUID> TDF_IDMap;

#endif
