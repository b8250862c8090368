#ifndef TColgp_HArray2OfXYZ_HeaderFile
#define TColgp_HArray2OfXYZ_HeaderFile

#include <NCollection_DefineHArray2.hxx>
#include <TColgp_Array2OfXYZ.hxx>

//! Two-dimensional array of gp_XYZ items shared by handle.
DEFINE_HARRAY2(TColgp_HArray2OfXYZ, TColgp_Array2OfXYZ)

#endif
