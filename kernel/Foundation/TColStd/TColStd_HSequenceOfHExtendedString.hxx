#ifndef TColStd_HSequenceOfHExtendedString_HeaderFile
#define TColStd_HSequenceOfHExtendedString_HeaderFile

#include <NCollection_DefineHSequence.hxx>
#include <TColStd_SequenceOfHExtendedString.hxx>

//! Sequence of HExtendedString items shared by handle.
DEFINE_HSEQUENCE(TColStd_HSequenceOfHExtendedString, TColStd_SequenceOfHExtendedString)

#endif
