#ifndef TColStd_HSequenceOfInteger_HeaderFile
#define TColStd_HSequenceOfInteger_HeaderFile

#include <NCollection_DefineHSequence.hxx>
#include <TColStd_SequenceOfInteger.hxx>

//! Sequence of Integer items shared by handle.
DEFINE_HSEQUENCE(TColStd_HSequenceOfInteger, TColStd_SequenceOfInteger)

#endif
