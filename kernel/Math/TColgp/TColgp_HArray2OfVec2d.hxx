#ifndef TColgp_HArray2OfVec2d_HeaderFile
#define TColgp_HArray2OfVec2d_HeaderFile

#include <NCollection_DefineHArray2.hxx>
#include <TColgp_Array2OfVec2d.hxx>

//! Two-dimensional array of gp_Vec2d items shared by handle.
DEFINE_HARRAY2(TColgp_HArray2OfVec2d, TColgp_Array2OfVec2d)

#endif
