#ifndef TColgp_HSequenceOfDir_HeaderFile
#define TColgp_HSequenceOfDir_HeaderFile

#include <NCollection_DefineHSequence.hxx>
#include <TColgp_SequenceOfDir.hxx>

//! Sequence of gp_Dir items shared by handle.
DEFINE_HSEQUENCE(TColgp_HSequenceOfDir, TColgp_SequenceOfDir)

#endif
