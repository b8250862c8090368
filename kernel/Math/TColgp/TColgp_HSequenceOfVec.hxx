#ifndef TColgp_HSequenceOfVec_HeaderFile
#define TColgp_HSequenceOfVec_HeaderFile

#include <NCollection_DefineHSequence.hxx>
#include <TColgp_SequenceOfVec.hxx>

//! Sequence of gp_Vec items shared by handle.
DEFINE_HSEQUENCE(TColgp_HSequenceOfVec, TColgp_SequenceOfVec)

#endif
