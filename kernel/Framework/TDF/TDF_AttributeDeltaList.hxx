#ifndef TDF_AttributeDeltaList_HeaderFile
#define TDF_AttributeDeltaList_HeaderFile

#include <NCollection_List.hxx>
#include <TDF_AttributeDelta.hxx>

//! List of attribute deltas.
typedef NCollection_List<quorvane::handle<TDF_AttributeDelta>> TDF_AttributeDeltaList;

#endif
