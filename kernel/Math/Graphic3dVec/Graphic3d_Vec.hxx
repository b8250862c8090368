#ifndef Graphic3d_Vec_HeaderFile
#define Graphic3d_Vec_HeaderFile

#include <Graphic3d_Vec2.hxx>
#include <Graphic3d_Vec3.hxx>
#include <Graphic3d_Vec4.hxx>
#include <Graphic3d_Mat4.hxx>
#include <Graphic3d_Mat4d.hxx>

#endif
