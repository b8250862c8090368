#ifndef TColStd_SequenceOfAddress_HeaderFile
#define TColStd_SequenceOfAddress_HeaderFile

#include <NCollection_Sequence.hxx>
#include <Standard_TypeDef.hxx>

//! Sequence of Address items, indexed from 1.
typedef NCollection_Sequence<Standard_Address> TColStd_SequenceOfAddress;

#endif
