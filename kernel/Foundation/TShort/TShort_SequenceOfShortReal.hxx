#ifndef TShort_SequenceOfShortReal_HeaderFile
#define TShort_SequenceOfShortReal_HeaderFile

#include <NCollection_Sequence.hxx>
#include <Standard_TypeDef.hxx>

//! Sequence of single-precision reals, indexed from 1.
typedef NCollection_Sequence<Standard_ShortReal> TShort_SequenceOfShortReal;

#endif
