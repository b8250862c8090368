#ifndef TDF_LabelSequence_HeaderFile
#define TDF_LabelSequence_HeaderFile

#include <NCollection_Sequence.hxx>
#include <TDF_Label.hxx>

//! Sequence of labels.
typedef NCollection_Sequence<TDF_Label> TDF_LabelSequence;

#endif
