#ifndef TDF_IDList_HeaderFile
#define TDF_IDList_HeaderFile

#include <NCollection_List.hxx>
#include <Standard_GUID.hxx>

//! List of attribute IDs.
typedef NCollection_List<Standard_GUID> TDF_IDList;

#endif
