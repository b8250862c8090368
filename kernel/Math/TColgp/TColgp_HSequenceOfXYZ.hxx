#ifndef TColgp_HSequenceOfXYZ_HeaderFile
#define TColgp_HSequenceOfXYZ_HeaderFile

#include <NCollection_DefineHSequence.hxx>
#include <TColgp_SequenceOfXYZ.hxx>

//! Sequence of gp_XYZ items shared by handle.
DEFINE_HSEQUENCE(TColgp_HSequenceOfXYZ, TColgp_SequenceOfXYZ)

#endif
