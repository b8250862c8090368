#ifndef TColgp_SequenceOfVec_HeaderFile
#define TColgp_SequenceOfVec_HeaderFile

#include <NCollection_Sequence.hxx>
#include <gp_Vec.hxx>

//! Sequence of gp_Vec items, indexed from 1.
typedef NCollection_Sequence<gp_Vec> TColgp_SequenceOfVec;

#endif
