#ifndef TColgp_SequenceOfPnt2d_HeaderFile
#define TColgp_SequenceOfPnt2d_HeaderFile

#include <NCollection_Sequence.hxx>
#include <gp_Pnt2d.hxx>

//! Sequence of gp_Pnt2d items, indexed from 1.
typedef NCollection_Sequence<gp_Pnt2d> TColgp_SequenceOfPnt2d;

#endif
