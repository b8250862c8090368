#ifndef TColgp_Array2OfVec_HeaderFile
#define TColgp_Array2OfVec_HeaderFile

#include <NCollection_Array2.hxx>
#include <gp_Vec.hxx>

//! Two-dimensional array of gp_Vec items.
typedef NCollection_Array2<gp_Vec> TColgp_Array2OfVec;

#endif
