#ifndef Select3D_BVHBuilder3d_HeaderFile
#define Select3D_BVHBuilder3d_HeaderFile

#include <BVH_Builder.hxx>

//! Builder of the hierarchies of sensitive sets and of the selector's sets.
typedef BVH_Builder<Standard_Real, 3> Select3D_BVHBuilder3d;

#endif
