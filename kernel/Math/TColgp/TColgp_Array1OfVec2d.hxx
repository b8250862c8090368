#ifndef TColgp_Array1OfVec2d_HeaderFile
#define TColgp_Array1OfVec2d_HeaderFile

#include <NCollection_Array1.hxx>
#include <gp_Vec2d.hxx>

//! Array of gp_Vec2d items with any lower bound.
typedef NCollection_Array1<gp_Vec2d> TColgp_Array1OfVec2d;

#endif
