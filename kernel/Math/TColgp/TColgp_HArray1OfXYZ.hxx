#ifndef TColgp_HArray1OfXYZ_HeaderFile
#define TColgp_HArray1OfXYZ_HeaderFile

#include <NCollection_DefineHArray1.hxx>
#include <TColgp_Array1OfXYZ.hxx>

//! Array of gp_XYZ items shared by handle.
DEFINE_HARRAY1(TColgp_HArray1OfXYZ, TColgp_Array1OfXYZ)

#endif
