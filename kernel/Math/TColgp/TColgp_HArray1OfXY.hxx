#ifndef TColgp_HArray1OfXY_HeaderFile
#define TColgp_HArray1OfXY_HeaderFile

#include <NCollection_DefineHArray1.hxx>
#include <TColgp_Array1OfXY.hxx>

//! Array of gp_XY items shared by handle.
DEFINE_HARRAY1(TColgp_HArray1OfXY, TColgp_Array1OfXY)

#endif
