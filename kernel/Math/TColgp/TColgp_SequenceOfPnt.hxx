#ifndef TColgp_SequenceOfPnt_HeaderFile
#define TColgp_SequenceOfPnt_HeaderFile

#include <NCollection_Sequence.hxx>
#include <gp_Pnt.hxx>

//! Sequence of gp_Pnt items, indexed from 1.
typedef NCollection_Sequence<gp_Pnt> TColgp_SequenceOfPnt;

#endif
