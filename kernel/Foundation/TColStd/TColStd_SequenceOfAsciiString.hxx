#ifndef TColStd_SequenceOfAsciiString_HeaderFile
#define TColStd_SequenceOfAsciiString_HeaderFile

#include <NCollection_Sequence.hxx>
#include <TCollection_AsciiString.hxx>

//! Sequence of AsciiString items, indexed from 1.
typedef NCollection_Sequence<TCollection_AsciiString> TColStd_SequenceOfAsciiString;

#endif
