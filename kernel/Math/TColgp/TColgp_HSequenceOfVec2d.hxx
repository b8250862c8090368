#ifndef TColgp_HSequenceOfVec2d_HeaderFile
#define TColgp_HSequenceOfVec2d_HeaderFile

#include <NCollection_DefineHSequence.hxx>
#include <TColgp_SequenceOfVec2d.hxx>

//! Sequence of gp_Vec2d items shared by handle.
DEFINE_HSEQUENCE(TColgp_HSequenceOfVec2d, TColgp_SequenceOfVec2d)

#endif
