#ifndef TColStd_HSequenceOfReal_HeaderFile
#define TColStd_HSequenceOfReal_HeaderFile

#include <NCollection_DefineHSequence.hxx>
#include <TColStd_SequenceOfReal.hxx>

//! Sequence of Real items shared by handle.
DEFINE_HSEQUENCE(TColStd_HSequenceOfReal, TColStd_SequenceOfReal)

#endif
