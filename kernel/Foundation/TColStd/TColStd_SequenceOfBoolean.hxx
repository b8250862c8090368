#ifndef TColStd_SequenceOfBoolean_HeaderFile
#define TColStd_SequenceOfBoolean_HeaderFile

#include <NCollection_Sequence.hxx>
#include <Standard_TypeDef.hxx>

//! Sequence of Boolean items, indexed from 1.
typedef NCollection_Sequence<Standard_Boolean> TColStd_SequenceOfBoolean;

#endif
