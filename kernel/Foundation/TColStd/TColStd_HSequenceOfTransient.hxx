#ifndef TColStd_HSequenceOfTransient_HeaderFile
#define TColStd_HSequenceOfTransient_HeaderFile

#include <NCollection_DefineHSequence.hxx>
#include <TColStd_SequenceOfTransient.hxx>

//! Sequence of Transient items shared by handle.
DEFINE_HSEQUENCE(TColStd_HSequenceOfTransient, TColStd_SequenceOfTransient)

#endif
