#ifndef TColgp_HArray2OfXY_HeaderFile
#define TColgp_HArray2OfXY_HeaderFile

#include <NCollection_DefineHArray2.hxx>
#include <TColgp_Array2OfXY.hxx>

//! Two-dimensional array of gp_XY items shared by handle.
DEFINE_HARRAY2(TColgp_HArray2OfXY, TColgp_Array2OfXY)

#endif
