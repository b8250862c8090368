#ifndef TDF_LabelList_HeaderFile
#define TDF_LabelList_HeaderFile

#include <NCollection_List.hxx>
#include <TDF_Label.hxx>

//! List of labels.
typedef NCollection_List<TDF_Label> TDF_LabelList;

#endif
