#ifndef TColgp_HSequenceOfPnt2d_HeaderFile
#define TColgp_HSequenceOfPnt2d_HeaderFile

#include <NCollection_DefineHSequence.hxx>
#include <TColgp_SequenceOfPnt2d.hxx>

//! Sequence of gp_Pnt2d items shared by handle.
DEFINE_HSEQUENCE(TColgp_HSequenceOfPnt2d, TColgp_SequenceOfPnt2d)

#endif
