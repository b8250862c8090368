#ifndef TDF_LabelIndexedMap_HeaderFile
#define TDF_LabelIndexedMap_HeaderFile

#include <NCollection_IndexedMap.hxx>
#include <TDF_LabelMapHasher.hxx>

//! Set of labels kept in insertion order (indices 1..n).
typedef NCollection_IndexedMap<TDF_Label, TDF_LabelMapHasher> TDF_LabelIndexedMap;

#endif
