#ifndef TColgp_Array1OfVec_HeaderFile
#define TColgp_Array1OfVec_HeaderFile

#include <NCollection_Array1.hxx>
#include <gp_Vec.hxx>

//! Array of gp_Vec items with any lower bound.
typedef NCollection_Array1<gp_Vec> TColgp_Array1OfVec;

#endif
