#ifndef TColgp_HArray1OfVec2d_HeaderFile
#define TColgp_HArray1OfVec2d_HeaderFile

#include <NCollection_DefineHArray1.hxx>
#include <TColgp_Array1OfVec2d.hxx>

//! Array of gp_Vec2d items shared by handle.
DEFINE_HARRAY1(TColgp_HArray1OfVec2d, TColgp_Array1OfVec2d)

#endif
