#ifndef TColStd_SequenceOfTransient_HeaderFile
#define TColStd_SequenceOfTransient_HeaderFile

#include <NCollection_Sequence.hxx>
#include <Standard_Transient.hxx>

//! Sequence of Transient items, indexed from 1.
typedef NCollection_Sequence<quorvane::handle<Standard_Transient>> TColStd_SequenceOfTransient;

#endif
