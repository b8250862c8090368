#ifndef TColStd_SequenceOfExtendedString_HeaderFile
#define TColStd_SequenceOfExtendedString_HeaderFile

#include <NCollection_Sequence.hxx>
#include <TCollection_ExtendedString.hxx>

//! Sequence of ExtendedString items, indexed from 1.
typedef NCollection_Sequence<TCollection_ExtendedString> TColStd_SequenceOfExtendedString;

#endif
