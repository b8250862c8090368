#ifndef TColStd_SequenceOfHAsciiString_HeaderFile
#define TColStd_SequenceOfHAsciiString_HeaderFile

#include <NCollection_Sequence.hxx>
#include <TCollection_HAsciiString.hxx>

//! Sequence of HAsciiString items, indexed from 1.
typedef NCollection_Sequence<quorvane::handle<TCollection_HAsciiString>> TColStd_SequenceOfHAsciiString;

#endif
