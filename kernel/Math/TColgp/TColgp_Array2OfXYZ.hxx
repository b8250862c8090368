#ifndef TColgp_Array2OfXYZ_HeaderFile
#define TColgp_Array2OfXYZ_HeaderFile

#include <NCollection_Array2.hxx>
#include <gp_XYZ.hxx>

//! Two-dimensional array of gp_XYZ items.
typedef NCollection_Array2<gp_XYZ> TColgp_Array2OfXYZ;

#endif
