#ifndef TColgp_Array1OfXYZ_HeaderFile
#define TColgp_Array1OfXYZ_HeaderFile

#include <NCollection_Array1.hxx>
#include <gp_XYZ.hxx>

//! Array of gp_XYZ items with any lower bound.
typedef NCollection_Array1<gp_XYZ> TColgp_Array1OfXYZ;

#endif
