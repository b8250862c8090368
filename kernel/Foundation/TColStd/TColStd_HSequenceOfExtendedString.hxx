#ifndef TColStd_HSequenceOfExtendedString_HeaderFile
#define TColStd_HSequenceOfExtendedString_HeaderFile

#include <NCollection_DefineHSequence.hxx>
#include <TColStd_SequenceOfExtendedString.hxx>

//! Sequence of ExtendedString items shared by handle.
DEFINE_HSEQUENCE(TColStd_HSequenceOfExtendedString, TColStd_SequenceOfExtendedString)

#endif
