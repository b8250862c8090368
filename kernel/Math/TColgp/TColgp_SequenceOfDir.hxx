#ifndef TColgp_SequenceOfDir_HeaderFile
#define TColgp_SequenceOfDir_HeaderFile

#include <NCollection_Sequence.hxx>
#include <gp_Dir.hxx>

//! Sequence of gp_Dir items, indexed from 1.
typedef NCollection_Sequence<gp_Dir> TColgp_SequenceOfDir;

#endif
