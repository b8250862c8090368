#ifndef TDF_LabelDataMap_HeaderFile
#define TDF_LabelDataMap_HeaderFile

#include <NCollection_DataMap.hxx>
#include <TDF_LabelMapHasher.hxx>

//! Map from label to label.
typedef NCollection_DataMap<TDF_Label, TDF_Label, TDF_LabelMapHasher> TDF_LabelDataMap;

#endif
