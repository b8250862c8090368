#ifndef TColgp_Array1OfXY_HeaderFile
#define TColgp_Array1OfXY_HeaderFile

#include <NCollection_Array1.hxx>
#include <gp_XY.hxx>

//! Array of gp_XY items with any lower bound.
typedef NCollection_Array1<gp_XY> TColgp_Array1OfXY;

#endif
