#ifndef TDF_LabelMap_HeaderFile
#define TDF_LabelMap_HeaderFile

#include <NCollection_Map.hxx>
#include <TDF_LabelMapHasher.hxx>

//! Set of labels.
typedef NCollection_Map<TDF_Label, TDF_LabelMapHasher> TDF_LabelMap;

#endif
