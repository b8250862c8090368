#ifndef TColgp_Array1OfDir2d_HeaderFile
#define TColgp_Array1OfDir2d_HeaderFile

#include <NCollection_Array1.hxx>
#include <gp_Dir2d.hxx>

//! Array of gp_Dir2d items with any lower bound.
typedef NCollection_Array1<gp_Dir2d> TColgp_Array1OfDir2d;

#endif
