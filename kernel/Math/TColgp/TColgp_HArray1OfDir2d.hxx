#ifndef TColgp_HArray1OfDir2d_HeaderFile
#define TColgp_HArray1OfDir2d_HeaderFile

#include <NCollection_DefineHArray1.hxx>
#include <TColgp_Array1OfDir2d.hxx>

//! Array of gp_Dir2d items shared by handle.
DEFINE_HARRAY1(TColgp_HArray1OfDir2d, TColgp_Array1OfDir2d)

#endif
