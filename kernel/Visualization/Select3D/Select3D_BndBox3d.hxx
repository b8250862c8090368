#ifndef Select3D_BndBox3d_HeaderFile
#define Select3D_BndBox3d_HeaderFile

#include <BVH_Box.hxx>
#include <NCollection_Vec3.hxx>

typedef NCollection_Vec3<Standard_Real> Select3D_Vec3;
//! Box of a sensitive entity, in the coordinates of its selectable object.
typedef BVH_Box<Standard_Real, 3> Select3D_BndBox3d;

#endif
