#ifndef TColgp_SequenceOfXY_HeaderFile
#define TColgp_SequenceOfXY_HeaderFile

#include <NCollection_Sequence.hxx>
#include <gp_XY.hxx>

//! Sequence of gp_XY items, indexed from 1.
typedef NCollection_Sequence<gp_XY> TColgp_SequenceOfXY;

#endif
