#ifndef TColgp_SequenceOfXYZ_HeaderFile
#define TColgp_SequenceOfXYZ_HeaderFile

#include <NCollection_Sequence.hxx>
#include <gp_XYZ.hxx>

//! Sequence of gp_XYZ items, indexed from 1.
typedef NCollection_Sequence<gp_XYZ> TColgp_SequenceOfXYZ;

#endif
