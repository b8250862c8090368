#ifndef TColgp_Array2OfXY_HeaderFile
#define TColgp_Array2OfXY_HeaderFile

#include <NCollection_Array2.hxx>
#include <gp_XY.hxx>

//! Two-dimensional array of gp_XY items.
typedef NCollection_Array2<gp_XY> TColgp_Array2OfXY;

#endif
