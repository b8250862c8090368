#ifndef TColStd_HSequenceOfAsciiString_HeaderFile
#define TColStd_HSequenceOfAsciiString_HeaderFile

#include <NCollection_DefineHSequence.hxx>
#include <TColStd_SequenceOfAsciiString.hxx>

//! Sequence of AsciiString items shared by handle.
DEFINE_HSEQUENCE(TColStd_HSequenceOfAsciiString, TColStd_SequenceOfAsciiString)

#endif
