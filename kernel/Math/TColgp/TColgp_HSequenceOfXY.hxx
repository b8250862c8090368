#ifndef TColgp_HSequenceOfXY_HeaderFile
#define TColgp_HSequenceOfXY_HeaderFile

#include <NCollection_DefineHSequence.hxx>
#include <TColgp_SequenceOfXY.hxx>

//! Sequence of gp_XY items shared by handle.
DEFINE_HSEQUENCE(TColgp_HSequenceOfXY, TColgp_SequenceOfXY)

#endif
