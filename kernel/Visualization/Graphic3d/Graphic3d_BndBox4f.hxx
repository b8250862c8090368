#ifndef Graphic3d_BndBox4f_HeaderFile
#define Graphic3d_BndBox4f_HeaderFile

#include <BVH_Box.hxx>

//! Axis-aligned box in single precision, padded to four components so that
//! it maps onto the driver's vectors: bounds of groups.
typedef BVH_Box<Standard_ShortReal, 4> Graphic3d_BndBox4f;

#endif
