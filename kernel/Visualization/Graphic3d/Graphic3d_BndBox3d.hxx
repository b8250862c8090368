#ifndef Graphic3d_BndBox3d_HeaderFile
#define Graphic3d_BndBox3d_HeaderFile

#include <BVH_Box.hxx>

//! Axis-aligned box in double precision: bounds of structures and views.
typedef BVH_Box<Standard_Real, 3> Graphic3d_BndBox3d;

#endif
