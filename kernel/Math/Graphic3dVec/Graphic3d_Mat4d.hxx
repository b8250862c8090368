#ifndef Graphic3d_Mat4d_HeaderFile
#define Graphic3d_Mat4d_HeaderFile

#include <NCollection_Mat4.hxx>
#include <Standard_TypeDef.hxx>

typedef NCollection_Mat4<Standard_Real> Graphic3d_Mat4d;

#endif
