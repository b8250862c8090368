#ifndef TDF_DeltaList_HeaderFile
#define TDF_DeltaList_HeaderFile

#include <NCollection_List.hxx>
#include <TDF_Delta.hxx>

//! List of deltas.
typedef NCollection_List<quorvane::handle<TDF_Delta>> TDF_DeltaList;

#endif
