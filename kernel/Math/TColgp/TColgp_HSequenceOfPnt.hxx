#ifndef TColgp_HSequenceOfPnt_HeaderFile
#define TColgp_HSequenceOfPnt_HeaderFile

#include <NCollection_DefineHSequence.hxx>
#include <TColgp_SequenceOfPnt.hxx>

//! Sequence of gp_Pnt items shared by handle.
DEFINE_HSEQUENCE(TColgp_HSequenceOfPnt, TColgp_SequenceOfPnt)

#endif
