#ifndef TColgp_SequenceOfVec2d_HeaderFile
#define TColgp_SequenceOfVec2d_HeaderFile

#include <NCollection_Sequence.hxx>
#include <gp_Vec2d.hxx>

//! Sequence of gp_Vec2d items, indexed from 1.
typedef NCollection_Sequence<gp_Vec2d> TColgp_SequenceOfVec2d;

#endif
