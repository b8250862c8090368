#ifndef TShort_HSequenceOfShortReal_HeaderFile
#define TShort_HSequenceOfShortReal_HeaderFile

#include <NCollection_DefineHSequence.hxx>
#include <TShort_SequenceOfShortReal.hxx>

//! Sequence of single-precision reals shared by handle.
DEFINE_HSEQUENCE(TShort_HSequenceOfShortReal, TShort_SequenceOfShortReal)

#endif
