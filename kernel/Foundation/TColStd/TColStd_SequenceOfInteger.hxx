#ifndef TColStd_SequenceOfInteger_HeaderFile
#define TColStd_SequenceOfInteger_HeaderFile

#include <NCollection_Sequence.hxx>
#include <Standard_TypeDef.hxx>

//! Sequence of Integer items, indexed from 1.
typedef NCollection_Sequence<Standard_Integer> TColStd_SequenceOfInteger;

#endif
