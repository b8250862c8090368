#ifndef TColgp_Array2OfVec2d_HeaderFile
#define TColgp_Array2OfVec2d_HeaderFile

#include <NCollection_Array2.hxx>
#include <gp_Vec2d.hxx>

//! Two-dimensional array of gp_Vec2d items.
typedef NCollection_Array2<gp_Vec2d> TColgp_Array2OfVec2d;

#endif
