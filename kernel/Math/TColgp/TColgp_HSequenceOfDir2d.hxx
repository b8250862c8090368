#ifndef TColgp_HSequenceOfDir2d_HeaderFile
#define TColgp_HSequenceOfDir2d_HeaderFile

#include <NCollection_DefineHSequence.hxx>
#include <TColgp_SequenceOfDir2d.hxx>

//! Sequence of gp_Dir2d items shared by handle.
DEFINE_HSEQUENCE(TColgp_HSequenceOfDir2d, TColgp_SequenceOfDir2d)

#endif
