#ifndef TColgp_SequenceOfDir2d_HeaderFile
#define TColgp_SequenceOfDir2d_HeaderFile

#include <NCollection_Sequence.hxx>
#include <gp_Dir2d.hxx>

//! Sequence of gp_Dir2d items, indexed from 1.
typedef NCollection_Sequence<gp_Dir2d> TColgp_SequenceOfDir2d;

#endif
