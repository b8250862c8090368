#ifndef TColStd_HSequenceOfHAsciiString_HeaderFile
#define TColStd_HSequenceOfHAsciiString_HeaderFile

#include <NCollection_DefineHSequence.hxx>
#include <TColStd_SequenceOfHAsciiString.hxx>

//! Sequence of HAsciiString items shared by handle.
DEFINE_HSEQUENCE(TColStd_HSequenceOfHAsciiString, TColStd_SequenceOfHAsciiString)

#endif
