#ifndef TDF_LabelIntegerMap_HeaderFile
#define TDF_LabelIntegerMap_HeaderFile

#include <NCollection_DataMap.hxx>
#include <TDF_LabelMapHasher.hxx>

//! Map from label to integer.
typedef NCollection_DataMap<TDF_Label, Standard_Integer, TDF_LabelMapHasher> TDF_LabelIntegerMap;

#endif
