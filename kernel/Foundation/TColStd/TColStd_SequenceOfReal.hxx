#ifndef TColStd_SequenceOfReal_HeaderFile
#define TColStd_SequenceOfReal_HeaderFile

#include <NCollection_Sequence.hxx>
#include <Standard_TypeDef.hxx>

//! Sequence of Real items, indexed from 1.
typedef NCollection_Sequence<Standard_Real> TColStd_SequenceOfReal;

#endif
