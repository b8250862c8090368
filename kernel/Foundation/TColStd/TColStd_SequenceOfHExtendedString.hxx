#ifndef TColStd_SequenceOfHExtendedString_HeaderFile
#define TColStd_SequenceOfHExtendedString_HeaderFile

#include <NCollection_Sequence.hxx>
#include <TCollection_HExtendedString.hxx>

//! Sequence of HExtendedString items, indexed from 1.
typedef NCollection_Sequence<quorvane::handle<TCollection_HExtendedString>> TColStd_SequenceOfHExtendedString;

#endif
